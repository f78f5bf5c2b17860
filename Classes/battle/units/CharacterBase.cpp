#include "battle/units/CharacterBase.h"

#include "foundation/NotBuiltYet.h"

bool CharacterBase::canAttackable() const {
    NOT_BUILT_YET();
    return false;
}
