#include "battle/machine/UndeadPortal.h"

#include "foundation/NotBuiltYet.h"

float UndeadPortal::getWidthHalfFront() const {
    NOT_BUILT_YET();
    return 0;
}
