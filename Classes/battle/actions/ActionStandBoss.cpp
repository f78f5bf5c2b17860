/*
 * Runs a boss's wait between actions: enter() picks the animation and the delay, and update()
 * carries the groggy animations back round to Stand, the only animation in which the delay counts
 * and the next action is chosen.
 */
#include "battle/actions/ActionStandBoss.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

void ActionStandBoss::enter(int argument) {
    if (!m_owner) return;
    if (argument <= 0) {
        m_owner->playAni(AniType::Stand);
        const float delay = m_owner->calculateFinalAttackDelay();
        startWaiting(m_owner->hasPassiveFrantic() ? delay / 2 : delay);
        return;
    }
    if (argument == ActionArgument::kGroggy) m_groggyTime = m_owner->getGroggyTime();
    m_owner->playAni(AniType{argument});
    startWaiting(0);
}

void ActionStandBoss::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (!m_owner->isInGame() || m_owner->isForceStand() || !game().isPlaying()) return;

    updateGroggy(dt);
    // Read once, before the switches below, so a boss put back into Stand in this step starts
    // counting on the next one.
    const AniType animation = m_owner->getNowAniType();
    if (animation == AniType::GroggyEnd && m_owner->isEndAni()) m_owner->playAni(AniType::Stand);
    if (animation == AniType::GroggyStart && m_owner->isEndAni()) m_owner->playAni(AniType::GroggyLoop);
    if (animation == AniType::Stand && wait(dt)) chooseAction();
}
