#include "battle/heroes/movement/ActionMoveProtectGod.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

namespace {

constexpr float kPatrolSpeedFactor = 0.5f;
// It keeps nearer its post on the side of the base than on the side of the field.
constexpr float kPatrolAhead = 50;
constexpr float kPatrolBehind = 100;

}  // namespace

void ActionMoveProtectGod::enter(int) {
    if (!m_owner) return;
    m_owner->playAni(AniType::Move);
}

void ActionMoveProtectGod::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    m_owner->isProtectGodIdle() ? patrol(dt) : sally(dt);
}

void ActionMoveProtectGod::patrol(float dt) {
    const float x = m_owner->getPositionX() + facing(*m_owner) * m_owner->calculateSpeed() * kPatrolSpeedFactor * dt;
    const float centre = m_owner->getProtectGodCenterPos().x;
    if (m_owner->isFaceRight() && Util::isOver(x, centre + kPatrolAhead)) {
        m_owner->setFaceRight(false);
    } else if (!m_owner->isFaceRight() && Util::isUnder(x, centre - kPatrolBehind)) {
        m_owner->setFaceRight(true);
    }
    m_owner->setPositionX(x);
}

void ActionMoveProtectGod::sally(float dt) {
    const float x = m_owner->getPositionX() - m_owner->calculateSpeed() * dt;
    // Gone from the field, its hit points leave the team's bar too, or a bar that counts them could never empty.
    if (Util::isBelow(x, -kOffFieldMargin)) unitRules::leaveField(*m_owner);
    m_owner->setPositionX(x);
    chooseAction();
}
