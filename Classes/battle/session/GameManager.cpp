#include "battle/session/GameManager.h"

GameManager* GameManager::sharedGameManager() {
    static GameManager instance;
    return &instance;
}
