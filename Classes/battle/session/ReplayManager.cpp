#include "battle/session/ReplayManager.h"

ReplayManager* ReplayManager::sharedInstance() {
    static ReplayManager instance;
    return &instance;
}
