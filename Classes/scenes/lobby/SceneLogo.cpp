#include "scenes/lobby/SceneLogo.h"

#include "foundation/NotBuiltYet.h"

void SceneLogo::logoqrn() {
    NOT_BUILT_YET();
}
