#include "scenes/lobby/SceneTitle.h"

#include "foundation/NotBuiltYet.h"

void SceneTitle::setloadingString(const std::string&) {
    NOT_BUILT_YET();
}

void SceneTitle::checkResourcePatch() {
    NOT_BUILT_YET();
}

void SceneTitle::requestServerList() {
    NOT_BUILT_YET();
}

void SceneTitle::changeScene() {
    NOT_BUILT_YET();
}
