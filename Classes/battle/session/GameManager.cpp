#include "battle/session/GameManager.h"

#include "foundation/NotBuiltYet.h"

GameManager* GameManager::sharedGameManager() {
    static GameManager instance;
    return &instance;
}

void GameManager::setCheatText(const std::string&) {
    NOT_BUILT_YET();
}
