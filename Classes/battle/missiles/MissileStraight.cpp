/*
 * Flies a missile in a straight line, level unless setAirTargetPos has aimed it, and deletes it at
 * the ceiling, the floor or the end of its range. update moves it first and then runs one chain of
 * hit tests, for the ground or for the air. A unit that is hit goes through strike, which records
 * it in m_hitUnits, and may set off an impact effect and a splash. The count and the record last
 * for the flight, except that a whirlwind clears its count at each interval and ignores the
 * record.
 */
#include "battle/missiles/MissileStraight.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"

using namespace engine;
using namespace missile;

namespace {

// Detail types
constexpr int kSpinning = 15;
constexpr int kEluneBomb = 33;
constexpr int kBursting = 49;
constexpr int kWhirlwind = 59;  // Flies on, and hits the same units at every interval.
constexpr int kEinherjarArrow = 67;
constexpr int kLinkedArrow = 68;
constexpr int kEinherjarShell = 74;

constexpr int kSplashHitType = 1;
constexpr int kSpriteZ = 2;
constexpr float kFloorY = 60;
constexpr float kSpinSpeed = 2000;
constexpr std::array<std::string_view, 3> kShellBursts{"bomb1", "bomb2", "bomb3"};

}  // namespace

void MissileStraight::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                           bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSpriteRow() && getDetailType() != kSpinning) {
        createTrailingSprite();
    } else {
        createPicture(faceRight);
    }
    if (m_sprite) m_sprite->setZOrder(kSpriteZ);
    applyRowBlend();
    setPosition(m_startPos);
    m_intervalTimer = row().impact_time;
}

void MissileStraight::setAirTargetPos(Vec2 target) {
    m_airTarget = true;
    flyToward(target, getOwnerType() == MissileOwnerType::Character);
}

Rect MissileStraight::getRectLocal() const {
    // This has to make the same choice as init: a trailing picture lies behind the position, while
    // the others are centred on it.
    return hasSpriteRow() && getDetailType() != kSpinning ? getTrailingRect() : getAnchoredRect(0.5f);
}

void MissileStraight::update(float dt) {
    if (isDie()) return;
    beginStep(dt);
    // The vertical velocity counts only with an air target. A velocity of (600, -200) and a dt of
    // 0.05 move the missile by (30, -10) in the air, but by (30, 0) otherwise.
    setPosition(m_prePos + Vec2{m_velocity.x, m_airTarget ? m_velocity.y : 0} * dt);
    if (getDetailType() == kSpinning && m_sprite) m_sprite->setRotation(m_sprite->getRotation() + kSpinSpeed * dt);

    if (Util::isAbove(getPositionY(), kCeilingY) || Util::isBelow(getPositionY(), kFloorY) || isOutOfRange()) {
        setDelete(true);
    } else if (m_airTarget) {
        checkDamageInAir(dt);
    } else {
        checkDamageOnGround(dt);
    }
}

bool MissileStraight::isWhirlwindDue(float dt) {
    if (!timers::repeats(m_intervalTimer, dt, row().impact_time)) return false;
    // Its count is of the units struck at one impact, or it would stop striking all but the first for good.
    m_hitCount = 0;
    return true;
}

void MissileStraight::checkDamageOnGround(float dt) {
    // A whirlwind is not stopped by base or tower, so at each interval it strikes them and then
    // the units too. Any other missile is done with this step once base or tower is hit.
    if (getDetailType() == kWhirlwind) {
        if (!isWhirlwindDue(dt)) return;
        hitOpposingBase();
        hitTower();
    } else if (hitOpposingBase() || hitTower()) {
        return;
    }
    isHumanTeam() ? checkDamageByUndeadCharacter() : checkDamageByHumanCharacter();
}

bool MissileStraight::checkDamageInAir(float dt) {
    if (!isHumanTeam()) return hitTank() || checkDamageByHumanCharacter() || hitOpposingFlyer();
    if (getDetailType() == kLinkedArrow) {
        return hitCastle() || hitTower() || checkDamageUndeadFlyCharactersByMissile() || checkDamageByUndeadCharacter();
    }
    // isWhirlwindDue advances the timer and clears the count, so it must run for the whirlwind
    // alone and once in a step.
    if (getDetailType() == kWhirlwind && !isWhirlwindDue(dt)) return false;
    return hitTower() || checkDamageUndeadFlyCharactersByMissile();
}

bool MissileStraight::checkDamageUndeadFlyCharactersByMissile() {
    if (!hitOpposingFlyer()) return false;
    playImpactEffect();
    return true;
}

bool MissileStraight::checkDamageByUndeadCharacter() {
    const bool einherjar = getDetailType() == kEinherjarArrow;
    bool hit = false;
    for (CharacterBase* unit : groundUnits(Side::Undead)) {
        // The second test drops units that the missile has wholly passed, since the position test
        // below has no far limit. For a body from 500 and a rect that ends at 560, a missile at
        // 510 with its left edge at 470 hits, but one with its left edge at 570 does not.
        if (isDamageCharacter(unit) || Util::isAbove(getRect().minX(), unit->getRect().maxX())) continue;
        const bool reached = getCollisionType() == MissileCollisionType::Rect
                                 ? touches(unit)
                                 : Util::isAbove(getPositionX(), bodyOf(unit, Side::Undead).from);
        if (!reached) continue;

        hit = true;
        strike(unit, einherjar && isCritical() ? HitKind::EinherjarCritical : getHitKind());
        // Counted before the effect is played, because the Einherjar shell picks its burst by
        // m_hitCount.
        const bool full = countHit();
        playImpactEffect();
        const bool splashes = row().hit_type == kSplashHitType;
        if (splashes) splash();

        // A splash ends the flight of other missiles, but an Einherjar arrow flies on after it
        // until its count is full or a defending Einherjar stops it.
        const bool stopped = (splashes && !einherjar) || unit->isEinherjarDefending();
        if (stopped || (full && getDetailType() != kWhirlwind)) setDelete(true);
        if (stopped || full) break;
    }
    return hit;
}

bool MissileStraight::checkDamageByHumanCharacter() {
    bool hit = false;
    for (CharacterBase* unit : groundUnits(Side::Human)) {
        if (isDamageCharacter(unit)) continue;
        if (!(m_airTarget ? touches(unit) : isEntering(unit, Side::Human, getPositionX(), row().offset.x))) continue;

        hit = true;
        strike(unit, getHitKind());
        // A critical golden arrow's impact has set off its follow-up already; a second would strike twice.
        playImpactEffect();
        if (getDetailType() == kEinherjarArrow && isCritical()) playStoneBurst(getPosition());
        const bool splashes = row().hit_type == kSplashHitType;
        if (splashes) splash();
        if (splashes || unit->isEinherjarDefending()) {
            setDelete(true);
            break;
        }
        if (countHit()) {
            // A whirlwind with a full count ends only this round of strikes and stays in flight
            // for the next interval.
            if (getDetailType() != kWhirlwind) setDelete(true);
            break;
        }
    }
    return hit;
}

void MissileStraight::strike(CharacterBase* unit, HitKind kind) {
    damage(unit, kind, false);
    knockBack(unit);
    // Recorded before splash runs, so that the unit just struck is not damaged again by the splash
    // or in a later step. A whirlwind is exempt from both.
    m_hitUnits.add(unit);
    addBuff(unit);
}

void MissileStraight::splash() {
    const Side side = opponentOf(isHumanTeam());
    const Span window = Span::around(getPositionX(), m_scope);
    // Splash victims have a count of their own, so they do not use up m_hitCount. They are not
    // recorded either, and the missile can still strike them directly if it flies on.
    int victims = 0;
    for (CharacterBase* unit : groundUnits(side)) {
        if (victims >= row().att_count) break;
        if (isDamageCharacter(unit) || !window.overlaps(bodyOf(unit, side))) continue;
        damage(unit);
        ++victims;
    }
}

// Whether the unit is to be skipped as already struck. For a whirlwind this is never so, as it has
// to hit the same units again.
bool MissileStraight::isDamageCharacter(const CharacterBase* unit) const {
    return getDetailType() != kWhirlwind && m_hitUnits.contains(unit);
}

bool MissileStraight::playImpactEffect() {
    const Vec2 at = getPosition();
    switch (getDetailType()) {
        case kEluneBomb:
            if (auto* effects = BattleEffects::current()) effects->playEffectEluneBomb(at, 1, kSmallEffectZ);
            return true;
        case kBursting: playStoneBurst(at); return true;
        case kEinherjarArrow:
            if (!isCritical()) return false;
            playBlast(kEinherjarBurst, at);
            // The follow-up missile is made here, so each call for a critical arrow makes another
            // one.
            createLinkMissile(at);
            return true;
        case kLinkedArrow: createLinkMissile(at); return false;
        case kEinherjarShell:
            // Hits 1 to 3 play the entries 0 to 2. The test keeps the index inside the array, and
            // a fourth hit shows no burst.
            if (m_hitCount < 1 || m_hitCount > std::ssize(kShellBursts)) return false;
            playBlast({"einherjar_bomb", kShellBursts[m_hitCount - 1], battlefield::kLargeEffectZ}, at);
            return true;
        default: return false;
    }
}
