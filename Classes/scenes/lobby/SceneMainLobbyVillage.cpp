/*
 * Holds two village button and tree switches, each just the NOT_BUILT_YET marker.
 */
#include "scenes/lobby/SceneMainLobbyVillage.h"

#include "foundation/NotBuiltYet.h"

void SceneMainLobbyVillage::enableBonusResourceBtn() {
    NOT_BUILT_YET();
}

void SceneMainLobbyVillage::setEnableTree(bool) {
    NOT_BUILT_YET();
}
