/*
 * Does all its work on entering: the air argument selects its own skill slot, others slot 0, and a
 * missing skill row costs the missile, not the move.
 */
#include "battle/actions/ActionAttackBeastEagle.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

void ActionAttackBeastEagle::enter(int argument) {
    if (!m_owner) return;
    const int slot = argument == ActionArgument::kAirSkill ? argument - ActionArgument::kFirstSkill : 0;
    m_skill = tables().findSkillTemplate(m_owner->getSkillID(slot));
    if (m_skill) createMissile(m_skill->missile_id, m_owner->getPosition() + m_owner->getParentPos());
    m_owner->playAction(ActionType::Move);
    m_owner->hideSummonCharacter();
}
