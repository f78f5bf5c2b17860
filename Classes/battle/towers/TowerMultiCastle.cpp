#include "battle/towers/TowerMultiCastle.h"

#include "foundation/NotBuiltYet.h"

void TowerMultiCastle::destroy() {
    NOT_BUILT_YET();
}
