/*
 * Moves a wheel along x, strikes the human ground units it passes over, and removes it once it has
 * rolled its distance. init starts the shake and the end of fade stops it. Each update moves the
 * wheel first, so the tests that follow use its new place.
 */
#include "battle/missiles/MissileUndeadCastleWheel.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileField.h"
#include "foundation/Timers.h"
#include "rig/RigAniNode.h"

using namespace engine;
using namespace missile;

namespace {
constexpr float kRollDistance = 1000;
constexpr float kFadeSpeed = 8;
constexpr float kShakeAmplitude = 3;
constexpr float kLongestShake = 10;
}  // namespace

void MissileUndeadCastleWheel::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                                    bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSkeletonRow()) createSkeleton(faceRight);
    setPosition(m_startPos);
    playShake();
}

void MissileUndeadCastleWheel::playShake() {
    if (auto* effects = BattleEffects::current()) {
        effects->startShake(ShakeKind::GroundSway, kShakeAmplitude, kLongestShake);
    }
}

void MissileUndeadCastleWheel::stopShake() {
    if (auto* effects = BattleEffects::current()) effects->endShake();
}

void MissileUndeadCastleWheel::update(float dt) {
    beginStep(dt);
    setPositionX(getPositionX() + dt * m_velocity.x);
    if (Util::isAbove(m_fadeAlpha, 1.0f)) checkDamageByHumanCharacter();
    if (Util::isBelow(getPositionX(), m_startPos.x - kRollDistance)) fade(dt);
}

void MissileUndeadCastleWheel::checkDamageByHumanCharacter() {
    const float x = getPositionX();
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        const float unitX = unit->getPositionX();
        // The wheel's left edge has passed the unit's front while its middle is still to the right
        // of the unit. At x 500 and width 100, a unit at 480 with a front half of 20 counts: 450
        // is below 460, and 500 is above 480.
        const bool under =
            Util::isBelow(x - getWidth() / 2, unitX - unit->getWidthHalfFront()) && Util::isAbove(x, unitX);
        if (!under || m_hitUnits.contains(unit)) continue;
        m_hitUnits.add(unit);
        damage(unit);
        knockBack(unit);
    }
}

void MissileUndeadCastleWheel::fade(float dt) {
    // At 8 per second the alpha falls from 1 to 0 in an eighth of a second.
    if (timers::countDownToZero(m_fadeAlpha, kFadeSpeed * dt)) {
        setDelete(true);
        stopShake();
    }
    if (m_skeleton) m_skeleton->setOpacity(static_cast<int>(m_fadeAlpha * kOpaque));
}
