#include "scenes/lobby/SceneTitle.h"

#include "foundation/NotBuiltYet.h"

void SceneTitle::setloadingString(const std::string&) {
    NOT_BUILT_YET();
}
