/*
 * Takes the unit through three phases, one step per update: it climbs and hangs above the screen
 * until the hold time is over, falls to the height at which enter found it, and takes its damage
 * in the update after touching down. The super state set by enter lasts through the flight and is
 * cleared just before the damage.
 */
#include "battle/actions/ActionLevitation.h"

#include "battle/actions/ActionRules.h"
#include "engine/core/Director.h"

using namespace actions;
using namespace engine;

namespace {
constexpr float kHoldTime = 1.8f;
constexpr float kRiseSpeed = 500;
constexpr float kFallSpeed = 1000;
constexpr float kHeightAboveScreen = 50;
}  // namespace

void ActionLevitation::enter(int) {
    if (!m_owner) return;
    m_owner->setSuper(true);
    m_phase = Phase::Rising;
    m_holdTime = kHoldTime;
    m_speed = kRiseSpeed;
    m_startPos = m_owner->getPosition();
    m_owner->playAni(AniType::GroggyLoop);
}

void ActionLevitation::update(float dt) {
    if (!m_owner) return;
    switch (m_phase) {
        case Phase::Rising: return rise(dt);
        case Phase::Falling: return fall(dt);
        case Phase::Landed: return land();
    }
}

void ActionLevitation::rise(float dt) {
    // Gravity speeds up the climb too. Unchecked, 1.8 seconds would carry the unit some 4140 up,
    // so the min pins it 50 above the screen.
    m_speed += dt * kGravity;
    m_owner->setPositionY(std::min(m_owner->getPositionY() + dt * m_speed, winSize().height + kHeightAboveScreen));
    if (!countDown(m_holdTime, dt)) return;
    m_phase = Phase::Falling;
    m_speed = kFallSpeed;
    m_owner->playAni(AniType::KnockbackSmall);
}

void ActionLevitation::fall(float dt) {
    m_speed += dt * kGravity;
    float y = m_owner->getPositionY() - dt * m_speed;
    if (Util::isBelow(y, m_startPos.y)) {
        y = m_startPos.y;
        m_phase = Phase::Landed;
    }
    m_owner->setPositionY(y);
}

void ActionLevitation::land() {
    m_owner->setSuper(false);
    m_owner->minusDamage(static_cast<float>(m_damage), HitKind::Critical, true, m_owner->getPosition(),
                         !m_owner->isHumanTeam());
    if (!m_owner->isDie()) m_owner->playAction(ActionType::Damage, ActionArgument::kKnockbackBig);
}
