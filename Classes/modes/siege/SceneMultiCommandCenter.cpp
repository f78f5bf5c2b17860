#include "modes/siege/SceneMultiCommandCenter.h"

#include "foundation/NotBuiltYet.h"

void SceneMultiCommandCenter::startMulti() {
    NOT_BUILT_YET();
}
