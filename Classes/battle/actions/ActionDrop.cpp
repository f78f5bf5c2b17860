/*
 * Lets a unit fall at a speed that grows with gravity, then sends it moving on landing.
 */
#include "battle/actions/ActionDrop.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

void ActionDrop::enter(int) {
    if (!m_owner) return;
    constexpr float kStartSpeed = 50;
    m_speed = kStartSpeed;
    m_owner->playAni(AniType::Stand);
}

void ActionDrop::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    m_speed += dt * kGravity;
    float y = m_owner->getPositionY() - dt * m_speed;
    if (Util::isBelow(y, battlefield::kGroundY)) {
        // Clamping keeps a long frame from leaving the unit below the ground.
        y = battlefield::kGroundY;
        m_owner->playAction(ActionType::Move);
    }
    m_owner->setPositionY(y);
}
