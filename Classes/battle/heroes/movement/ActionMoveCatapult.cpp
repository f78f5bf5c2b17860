/*
 * Each tick moves the catapult one step ahead, then switches it to its attack once it stands far
 * enough from the right end of the field or its rect touches that of the first human unit.
 */
#include "battle/heroes/movement/ActionMoveCatapult.h"

#include "battle/actions/ActionRules.h"

using namespace actions;

void ActionMoveCatapult::enter(int) {
    if (!m_owner) return;
    m_owner->playAni(AniType::Move);
}

void ActionMoveCatapult::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (standOutOfPlay(*m_owner)) return;
    updateMove(dt);

    const CharacterBase* first = units().getFirstHumanCharacter();
    // In a field 1000 wide, a range of 300 puts it in place at any x under 700.
    const bool inPlace = Util::isBelow(m_owner->getPositionX(), scrollWidth() - m_owner->getAttackRange2());
    if (inPlace || (first && Util::isCollisionRect(first->getRect(), m_owner->getRect()))) {
        m_owner->playAction(ActionType::Attack);
    }
}

void ActionMoveCatapult::updateMove(float dt) {
    const float x = stepAheadX(*m_owner, dt);
    if (isPastFieldEnd(*m_owner, x, kOffFieldMargin)) unitRules::leaveField(*m_owner);
    m_owner->setPositionX(x);
}
