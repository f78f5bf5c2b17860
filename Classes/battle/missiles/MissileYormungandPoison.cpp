/*
 * Drops a glob along a curve and strikes either one unit in its way or all opposing ground units
 * near its landing point. update changes the velocity before it moves, then lands or looks for a
 * unit. Both ways of hitting go through strike, so they deal the same damage, buff and push.
 */
#include "battle/missiles/MissileYormungandPoison.h"

#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using namespace missile;

namespace {

constexpr int kWarlordBombDetail = 52;
constexpr float kDrag = 100;
constexpr float kGravity = 700;
constexpr float kLandingY = 75;

/// Facing right. The globs of a volley fan out.
Vec2 startVelocityOf(int volleyIndex) {
    // The first glob dives steeply. Later ones go farther and flatter: index 1 starts at 425, -125
    // and index 2 at 450, -100.
    if (volleyIndex == 0) return {300, -200};
    return {400 + 25 * volleyIndex, 25 * volleyIndex - 150};
}

}  // namespace

void MissileYormungandPoison::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                                   bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    // This replaces the velocity that the base init may have set, and the next line mirrors it for
    // a shot to the left.
    m_velocity = startVelocityOf(owner.volleyIndex);
    if (!faceRight) m_velocity.x = -m_velocity.x;

    if (hasSpriteRow()) {
        createGlobSprite();
        setSpriteRotation(m_angle);
        if (m_sprite) m_sprite->setScale(1.5f);
    } else if (hasSkeletonRow()) {
        createSkeleton(faceRight);
        applyRowBlend();
    }
    setPosition(m_startPos);
}

void MissileYormungandPoison::update(float dt) {
    m_velocity = {slowed(m_velocity.x, kDrag * dt), m_velocity.y - kGravity * dt};
    fly(dt);
    // Landing ends the step, so a glob that comes down is not tested against towers or bases.
    if (Util::isBelow(getPositionY(), kLandingY)) return land();

    CharacterBase* unit = findUnitInTheWay();
    if (unit) {
        setDelete(true);
        strike(unit);
    }
    // Only the player's tower test waits on a miss: the bases are tested in every step.
    if (!isHumanTeam() || !unit) hitTower();
    hitOpposingBase();
}

CharacterBase* MissileYormungandPoison::findUnitInTheWay() const {
    if (isHumanTeam()) {
        for (CharacterBase* unit : flyingUnits(Side::Undead)) {
            if (touches(unit)) return unit;
        }
    }
    for (CharacterBase* unit : groundUnits(opponentOf(isHumanTeam()))) {
        // Low units that do not stand out are passed over in flight; only the splash can reach
        // them.
        const bool standsOut = isHumanTeam() ? isTall(unit) || unit->isDefending() : isBossOrBigHuman(unit);
        if (standsOut && touches(unit)) return unit;
    }
    return nullptr;
}

void MissileYormungandPoison::land() {
    setDelete(true);
    playPoisonBreak({getPositionX(), kGroundY});
    for (CharacterBase* unit : groundUnits(opponentOf(isHumanTeam()))) {
        // The splash tests the unit's position, not its width, so a wide unit whose edge alone is
        // inside goes unhurt.
        if (Span::around(getPositionX(), m_scope).contains(unit->getPositionX())) strike(unit);
    }
}

void MissileYormungandPoison::strike(CharacterBase* unit) {
    rollAddDamage(unit);
    damage(unit);
    addFirstBuff(unit);
    knockBack(unit);
}

void MissileYormungandPoison::playPoisonBreak(Vec2 at) const {
    // The base's playImpactEffect calls this override too, so the bomb keeps its own blast there.
    if (getDetailType() == kWarlordBombDetail) return playBlast({"d_warlord_bomb", "bomb"}, at);
    PoisonGlob::playPoisonBreak(at);
}
