/*
 * Loops the stun animation with its effect until the time given to setGroggyTime has run down,
 * then moves on to Totem or Stand; exit removes the effect.
 */
#include "battle/actions/ActionGroggy.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

void ActionGroggy::enter(int) {
    if (!m_owner) return;
    m_owner->playAni(AniType::GroggyLoop);
    m_owner->createStunEffect();
}

void ActionGroggy::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (!countDown(m_timeLeft, dt)) return;
    const bool totem = isTotemWarrior(*m_owner) && m_owner->IsUseTotemSkill();
    m_owner->playAction(totem ? ActionType::Totem : ActionType::Stand);
}

void ActionGroggy::exit() {
    if (m_owner) m_owner->releaseStunEffect();
}
