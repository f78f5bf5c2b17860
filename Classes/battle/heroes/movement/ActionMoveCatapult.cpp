#include "battle/heroes/movement/ActionMoveCatapult.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

namespace {
constexpr float kBeyondEdge = 50;
}  // namespace

void ActionMoveCatapult::enter(int) {
    if (!m_owner) return;
    m_owner->playAni(AniType::Move);
}

void ActionMoveCatapult::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (!game().isPlaying()) {
        m_owner->playAction(ActionType::Stand);
        return;
    }
    updateMove(dt);

    const CharacterBase* first = units().getFirstHumanCharacter();
    const bool inPlace = Util::isBelow(m_owner->getPositionX(), scrollWidth() - m_owner->getAttackRange2());
    if (inPlace || (first && Util::isCollisionRect(first->getRect(), m_owner->getRect()))) {
        m_owner->playAction(ActionType::Attack);
    }
}

void ActionMoveCatapult::updateMove(float dt) {
    const float x = m_owner->getPositionX() + facing(*m_owner) * m_owner->calculateSpeed() * dt;
    if (m_owner->isFaceRight() ? Util::isAbove(x, scrollWidth() + kBeyondEdge) : Util::isBelow(x, -kBeyondEdge)) {
        unitRules::leaveField(*m_owner);
    }
    m_owner->setPositionX(x);
}
