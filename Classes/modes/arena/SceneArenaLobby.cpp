#include "modes/arena/SceneArenaLobby.h"

#include "foundation/NotBuiltYet.h"

void SceneArenaLobby::ResponseRankingData(const Json::Value&) {
    NOT_BUILT_YET();
}

void SceneArenaLobby::setEnemyInfo(const Json::Value&) {
    NOT_BUILT_YET();
}

void SceneArenaLobby::showNotFoundMatchUser() {
    NOT_BUILT_YET();
}
