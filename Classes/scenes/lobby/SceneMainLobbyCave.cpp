/*
 * Holds the cave's team, level and experience methods, whose bodies are each just the
 * NOT_BUILT_YET marker.
 */
#include "scenes/lobby/SceneMainLobbyCave.h"

#include "foundation/NotBuiltYet.h"

void SceneMainLobbyCave::releaseTeam() {
    NOT_BUILT_YET();
}

void SceneMainLobbyCave::initTeam() {
    NOT_BUILT_YET();
}

void SceneMainLobbyCave::refreshLevel() {
    NOT_BUILT_YET();
}

void SceneMainLobbyCave::refreshExp() {
    NOT_BUILT_YET();
}
