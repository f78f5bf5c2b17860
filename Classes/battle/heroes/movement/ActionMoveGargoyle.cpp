/*
 * Flies the owner ahead and, if its row is a gargoyle's, holds it at attack range from the human
 * front line. When the line is out of range, a turning point is stored and the owner faced towards
 * it. The flight then ends that return near the point and asks for an action.
 */
#include "battle/heroes/movement/ActionMoveGargoyle.h"

#include <cmath>

#include "battle/actions/ActionRules.h"
#include "foundation/UtilGame.h"

using namespace actions;

namespace {
constexpr float kTurnSlack = 10;
}  // namespace

void ActionMoveGargoyle::enter(int) {
    if (!m_owner) return;
    m_owner->playAni(AniType::Move);
}

void ActionMoveGargoyle::update(float dt) {
    if (!m_owner) return;
    ActionBase::update(dt);
    if (standOutOfPlay(*m_owner)) return;
    updateMove(dt);
    // The flight may have found a target, or taken the gargoyle off the field.
    if (m_owner->getNowAction() != this || m_owner->isDelete()) return;
    if (m_owner->row().isGargoyle()) keepAtRange();
}

void ActionMoveGargoyle::keepAtRange() {
    const float tankX = UtilGame::getHumanTankAttackX();
    float lineX = UtilGame::getFirstHumanTargetX(false, false);
    // The line is never taken to lie behind the war machine.
    if (Util::isBelow(lineX, tankX)) lineX = tankX;
    const float x = m_owner->getPositionX();
    const float range = m_owner->calculateAttackRange();
    if (Util::isBelow(std::abs(lineX - x), range)) {
        chooseAction();
        return;
    }

    m_returning = true;
    if (m_owner->isFaceRight()) {
        // With the line at 400 and a range of 150 the point is 540: from x 600 it turns left, from
        // x 200 it flies on to the right.
        m_returnX = lineX + range - kTurnSlack;
        face(!Util::isUnder(m_returnX, x));
    } else {
        m_returnX = lineX - range - kTurnSlack;
        // With the war machine at 100 and a range of 150, the point is never left of 240.
        if (Util::isBelow(m_returnX, tankX + range - kTurnSlack)) m_returnX = tankX + range - kTurnSlack;
        face(Util::isOver(m_returnX, x));
    }
}

void ActionMoveGargoyle::face(bool right) {
    if (m_owner->isFaceRight() != right) m_owner->setFaceRight(right);
}

void ActionMoveGargoyle::updateMove(float dt) {
    float x = stepAheadX(*m_owner, dt);
    if (isPastFieldEnd(*m_owner, x, kOffFieldMargin)) {
        // A boss that flies off on the right comes round again from the left.
        if (m_owner->isFaceRight() && m_owner->row().isBossType()) {
            x = -kOffFieldMargin;
        } else {
            unitRules::leaveField(*m_owner);
        }
    }
    m_owner->setPositionX(x);

    // The flight moves in steps and could jump over the exact point, so coming within the slack
    // counts as arriving.
    if (!m_returning || !Util::isBelow(std::abs(x - m_returnX), kTurnSlack)) return;
    face(Util::isBelow(x, m_returnX));
    m_returning = false;
    m_returnX = 0;
    if (!m_owner->isDelete()) chooseAction();
}
