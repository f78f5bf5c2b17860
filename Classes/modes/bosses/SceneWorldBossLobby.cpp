#include "modes/bosses/SceneWorldBossLobby.h"

#include "foundation/NotBuiltYet.h"

void SceneWorldBossLobby::refreshLayer() {
    NOT_BUILT_YET();
}

void SceneWorldBossLobby::responseStart(int) {
    NOT_BUILT_YET();
}

void SceneWorldBossLobby::enableStartMenu() {
    NOT_BUILT_YET();
}
