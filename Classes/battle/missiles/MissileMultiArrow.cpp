/*
 * Each step turns the picture, moves the arrow along its trajectory and then tests the stretch
 * just covered against the tank, the human ground units and the ground, in that order, stopping at
 * the first that reports a hit.
 */
#include "battle/missiles/MissileMultiArrow.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileField.h"

using namespace engine;
using namespace missile;

namespace {
constexpr int kSparesTankDetail = 36;
}

void MissileMultiArrow::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                             bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSpriteRow()) createSprite();
    setPosition(m_startPos);
    m_prePos = {};
}

void MissileMultiArrow::update(float dt) {
    // A zero m_prePos, left by init, marks the first step, when there is no move yet to take a
    // heading from.
    if (m_prePos == Vec2{}) {
        setSpriteRotation(m_angle);
    } else if (m_prePos != getPosition()) {
        setSpriteRotation(headingOf(m_prePos - getPosition()));
    }
    beginStep(dt);
    followTrajectory(dt);

    m_hitCount = 0;
    if (getDetailType() != kSparesTankDetail && stopAtTank(getHitKind())) return;
    if (!checkDamageByHumanCharacters()) checkDamageByGround();
}

bool MissileMultiArrow::checkDamageByHumanCharacters() {
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        // The whole path of the step is tested, not just its end, so a fast arrow cannot skip over
        // a unit between two steps.
        if (!crossesEdge(m_prePos, getPosition(), unit->getRect(), {Edge::Right, Edge::Top})) continue;
        damage(unit);
        if (unit->isEinherjarDefending() || countHit()) {
            setDelete(true);
            return true;
        }
    }
    return false;
}

void MissileMultiArrow::checkDamageByGround() {
    const auto landing = groundCrossing(m_prePos, getPosition());
    if (!landing) return;
    setDelete(true);
    if (auto* effects = BattleEffects::current()) effects->playArrowGroundEffect(*landing, true);
}
