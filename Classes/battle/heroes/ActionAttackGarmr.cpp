#include "battle/heroes/ActionAttackGarmr.h"

#include "battle/actions/ActionRules.h"

void ActionAttackGarmr::fireImpact(int /*impact*/) {
    if (typeOf(*m_skill) == SkillType::Missile) {
        createMissile(m_skill->missile_id, m_owner->getPosition());
    } else {
        checkDamageSkill(1);  // Every blow counts as the second, whichever it is.
    }
}
