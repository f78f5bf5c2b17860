/*
 * Each query passes NOT_BUILT_YET first; the returns after it are null rows and a zero width.
 */
#include "battle/session/HumanTank.h"

#include "foundation/NotBuiltYet.h"

const TankTemplate* HumanTank::getTankTemplate() const {
    NOT_BUILT_YET();
    return nullptr;
}

const SkillTemplate* HumanTank::getSkillTemplate(int) const {
    NOT_BUILT_YET();
    return nullptr;
}

float HumanTank::getWidthHalfFront() const {
    NOT_BUILT_YET();
    return 0;
}
