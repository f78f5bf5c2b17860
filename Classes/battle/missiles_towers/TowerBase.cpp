/*
 * Defines two plain getters of the tower, neither of which reads stored state.
 */
#include "battle/missiles_towers/TowerBase.h"

#include "foundation/NotBuiltYet.h"

float TowerBase::getWidthHalfFront() const {
    NOT_BUILT_YET();
    return 0;
}

std::string TowerBase::getUniqueId() const {
    NOT_BUILT_YET();
    return {};
}
