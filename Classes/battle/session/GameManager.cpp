#include "battle/session/GameManager.h"

#include <json/value.h>

#include "foundation/NotBuiltYet.h"

GameManager* GameManager::sharedGameManager() {
    static GameManager instance;
    return &instance;
}

void GameManager::setCheatText(const std::string&) {
    NOT_BUILT_YET();
}

Json::Value GameManager::getLogInGame() const {
    NOT_BUILT_YET();
    return Json::objectValue;
}
