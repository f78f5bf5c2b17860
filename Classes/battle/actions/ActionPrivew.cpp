/*
 * Draws up to ten random slots for a skill with a library animation, falls back on slot 0, and
 * goes to Stand if that fails too or once the animation has ended.
 */
#include "battle/actions/ActionPrivew.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

void ActionPrivew::enter(int) {
    if (!m_owner) return;
    constexpr int kTries = 10;
    for (int attempt = 0; attempt < kTries && m_owner->getCharacterTemplate(); ++attempt) {
        if (showSkill(Util::getRandom(ActionArgument::kSkillSlotCount))) return;
    }
    if (!showSkill(0)) m_owner->playAction(ActionType::Stand);
}

void ActionPrivew::update(float dt) {
    ActionBase::update(dt);
    if (m_owner && m_owner->isEndAni()) m_owner->playAction(ActionType::Stand);
}

// False means that nothing was played, which lets enter draw again.
bool ActionPrivew::showSkill(int slot) {
    const SkillTemplate* skill = tables().findSkillTemplate(m_owner->getSkillID(slot));
    if (!skill || skill->library_ani == 0) return false;
    m_owner->playAni(AniType::Skill, skill->library_ani);
    return true;
}
