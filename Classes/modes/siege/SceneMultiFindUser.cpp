#include "modes/siege/SceneMultiFindUser.h"

#include "foundation/NotBuiltYet.h"

void SceneMultiFindUser::endMatch() {
    NOT_BUILT_YET();
}
