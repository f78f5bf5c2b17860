/*
 * Drags the unit along x toward a set centre, and stands it up again when the timer runs out.
 * setInfo() supplies the time, centre and speeds, which enter() leaves untouched.
 */
#include "battle/actions/ActionBlackHole.h"

#include "battle/actions/ActionRules.h"

using namespace actions;
using namespace engine;

void ActionBlackHole::setInfo(float seconds, Vec2 center, float speed, float acceleration) {
    m_timeLeft = seconds;
    m_center = center;
    m_speed = speed;
    m_acceleration = acceleration;
}

void ActionBlackHole::enter(int) {
    if (!m_owner) return;
    m_owner->releaseRusalkaWave();
    m_owner->setSuper(false);
    m_owner->playAni(AniType::GroggyLoop);
}

void ActionBlackHole::update(float dt) {
    if (!m_owner) return;
    if (countDown(m_timeLeft, dt)) {
        m_timeLeft = 0;
        m_owner->playAction(ActionType::Stand);
        return;
    }

    const float x = m_owner->getPositionX();
    if (Util::isEqual(x, m_center.x)) return;
    m_speed += dt * m_acceleration;
    const float step = dt * m_speed;
    // The clamp prevents overshooting: from 95 with a step of 10 and a centre of 100, x becomes
    // 100.
    m_owner->setPositionX(x < m_center.x ? std::min(x + step, m_center.x) : std::max(x - step, m_center.x));
}
