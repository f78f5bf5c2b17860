#include "battle/missiles_towers/TowerBase.h"

#include "foundation/NotBuiltYet.h"

float TowerBase::getWidthHalfFront() const {
    NOT_BUILT_YET();
    return 0;
}
