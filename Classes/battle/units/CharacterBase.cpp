#include "battle/units/CharacterBase.h"

#include "foundation/NotBuiltYet.h"

bool CharacterBase::isHumanTeam() const {
    NOT_BUILT_YET();
    return false;
}

bool CharacterBase::canAttackable() const {
    NOT_BUILT_YET();
    return false;
}

bool CharacterBase::canAttackAir() const {
    NOT_BUILT_YET();
    return false;
}

float CharacterBase::getWidthHalfFront() const {
    NOT_BUILT_YET();
    return 0;
}
