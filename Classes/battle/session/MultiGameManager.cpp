#include "battle/session/MultiGameManager.h"

#include "foundation/NotBuiltYet.h"

MultiGameManager* MultiGameManager::sharedInstance() {
    static MultiGameManager instance;
    return &instance;
}

bool MultiGameManager::isMultiMode() const {
    NOT_BUILT_YET();
    return false;
}

bool MultiGameManager::isReplayMode() const {
    NOT_BUILT_YET();
    return false;
}

void MultiGameManager::setStandby(bool) {
    NOT_BUILT_YET();
}
