/*
 * Crawls ahead only while the animation's time lies between its two beats, but asks for an action
 * on every tick in play, moved or not.
 */
#include "battle/heroes/movement/ActionMoveJormungand.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

void ActionMoveJormungand::enter(int) {
    if (!m_owner) return;
    m_owner->playAni(AniType::Move);
}

void ActionMoveJormungand::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (standOutOfPlay(*m_owner)) return;
    updateMove(dt);
    chooseAction();
}

void ActionMoveJormungand::updateMove(float dt) {
    const AniTemplate* crawl = m_owner->getAniTemplate();
    // A crawl without exactly two beats never advances.
    if (!crawl || crawl->m_impactTimes.size() != 2) return;
    if (!Util::isInMinMax(m_owner->getAniTime(), crawl->m_impactTimes[0], crawl->m_impactTimes[1])) return;
    // Frantic doubles the step: a speed of 30 over 0.1 seconds gives 6 instead of 3.
    const float pace = m_owner->hasPassiveFrantic() ? 2.0f : 1.0f;
    moveX(*m_owner, facing(*m_owner) * m_owner->calculateSpeed() * pace * dt);
}
