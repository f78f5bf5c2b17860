/*
 * Sends an orb to a ground point and hurts the human units it touches on the way. init() must come
 * before playAction(), which measures the flight from the current position; from then on the move
 * action carries the orb while update() tests for hits.
 */
#include "battle/missiles/MissileTowerOrb.h"

#include "battle/missiles/MissileField.h"
#include "engine/actions/Actions.h"

using namespace engine;
using namespace missile;

namespace {
constexpr float kSpeed = 800;
constexpr float kShortestFlight = 0.4f;
constexpr float kLongestFlight = 0.7f;
}  // namespace

void MissileTowerOrb::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                           bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    createSprite();
    glowAndPulse();
    setPosition(m_startPos);
}

void MissileTowerOrb::playAction(float targetX) {
    const Vec2 target{targetX, kGroundY};
    // The flight is held between 0.4 and 0.7 seconds: 400 units take 0.5, 200 take 0.4 instead of
    // 0.25, and 800 take 0.7 instead of 1, so far targets are reached at a higher speed.
    float duration = getPosition().distance(target) / kSpeed;
    if (Util::isUnder(duration, kShortestFlight)) duration = kShortestFlight;
    if (Util::isOver(duration, kLongestFlight)) duration = kLongestFlight;
    runAction(act::moveTo(duration, target));
}

HitKind MissileTowerOrb::getHitType() const {
    switch (getType()) {
        case MissileType::AllianceOrb: return HitKind::AllianceOrb;
        case MissileType::SilentOrb: return HitKind::SilentOrb;
        case MissileType::UndeadOrb: return HitKind::UndeadOrb;
        default: return HitKind::None;
    }
}

void MissileTowerOrb::update(float dt) {
    beginStep(dt);
    // The count is reset at each step but m_hitUnits is kept, so the limit applies to one step's
    // hits while a unit is hurt only once in the whole flight.
    m_hitCount = 0;
    if (!stopAtTank(getHitType())) checkDamageByHumanCharacters();
    if (Util::isBelow(getPositionY(), kGroundY)) setDelete(true);
}

void MissileTowerOrb::checkDamageByHumanCharacters() {
    if (isCountFull()) return;
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        if (m_hitUnits.contains(unit) || !touches(unit)) continue;
        damage(unit, getHitType(), row().knockback_big);
        addPlainBuffs(unit);
        m_hitUnits.add(unit);
        knockBack(unit, kHeavyGrade);
        // A defending einherjar ends the orb even with hits to spare.
        if (unit->isEinherjarDefending() || countHit()) return setDelete(true);
    }
}
