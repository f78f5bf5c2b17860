#include "battle/session/GameEventManager.h"

GameEventManager* GameEventManager::getInstance() {
    static GameEventManager instance;
    return &instance;
}
