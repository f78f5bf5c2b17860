#include "battle/machine/HumanTank.h"

#include "foundation/NotBuiltYet.h"

float HumanTank::getWidthHalfFront() const {
    NOT_BUILT_YET();
    return 0;
}
