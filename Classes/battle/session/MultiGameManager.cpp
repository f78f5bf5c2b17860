#include "battle/session/MultiGameManager.h"

MultiGameManager* MultiGameManager::sharedInstance() {
    static MultiGameManager instance;
    return &instance;
}
