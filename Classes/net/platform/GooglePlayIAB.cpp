#include "net/platform/GooglePlayIAB.h"

GooglePlayIAB* GooglePlayIAB::sharedInstance() {
    static GooglePlayIAB instance;
    return &instance;
}
