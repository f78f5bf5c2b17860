#include "net/platform/PurchaseManager.h"

PurchaseManager* PurchaseManager::sharedPurchaseManager() {
    static PurchaseManager instance;
    return &instance;
}
