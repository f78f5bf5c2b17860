/*
 * Gives the world map's refreshMain its body, the NOT_BUILT_YET macro.
 */
#include "scenes/lobby/SceneWorldMap.h"

#include "foundation/NotBuiltYet.h"

void SceneWorldMap::refreshMain() {
    NOT_BUILT_YET();
}
