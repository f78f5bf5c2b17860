/*
 * Holds a unit in its Stand2 pose and fights from there: enter() settles which skill to use, and
 * update() strikes with it at the pose's impacts until the battle is won.
 */
#include "battle/actions/ActionTotem.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

void ActionTotem::enter(int argument) {
    if (!m_owner) return;
    m_owner->setSuper(false);
    m_owner->setUseTotemSkill(true);

    const int openerId = m_owner->row().isEinherjarWarrior() ? m_owner->getSkillID(0) : m_owner->getSkillAppearanceID();
    if (const SkillTemplate* opener = tables().findSkillTemplate(openerId)) {
        // The opener only leads to the striking skill through link_skill_id. If either lookup
        // fails, m_skill is left as it was.
        if (const SkillTemplate* linked = tables().findSkillTemplate(opener->link_skill_id)) m_skill = linked;
    }
    m_owner->playAni(AniType::Stand2);
    rollItemBuffs(argument == ActionArgument::kAppearance);
}

void ActionTotem::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (!isBattleScene()) return;
    if (hasWon(*m_owner)) {
        cheer(*m_owner);
        return;
    }
    if (!m_skill) return;
    for (const int impact : passedImpacts(*m_owner)) {
        // Rolled before each impact's damage, so two impacts passed in one step are rolled
        // separately.
        rollCritical();
        checkDamage(impact);
    }
}
