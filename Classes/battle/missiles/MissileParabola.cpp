/*
 * Carries a missile along a jump to a landing point on the ground and lets its detail type decide
 * what happens there. setParabola has to come after init and before the first update, since it
 * starts the jump from the position that init sets. Each update steps the jump, turns the picture,
 * tests for hits in flight and, if nothing was hit, tests the ground. Landing either deletes the
 * missile or keeps it waiting: m_shotsLeft makes it fire linked missiles, and the die flag holds a
 * time bomb until it goes off.
 */
#include "battle/missiles/MissileParabola.h"

#include <fmt/format.h>

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "battle/session/GameEventManager.h"
#include "battle/units/CharacterManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "templates/TemplateManager.h"

using namespace engine;
using namespace missile;

namespace {

// Detail types
constexpr int kQuake = 3;
constexpr int kMeteor = 12;
constexpr int kFireBomb = 20;
constexpr int kBoulder = 26;
constexpr int kQuickMeteor = 31;
constexpr int kPoisonCloud = 34;
constexpr int kWeb = 35;
constexpr int kSporeEgg = 40;
constexpr int kSpiderEgg = 41;
constexpr int kLinked = 53;
constexpr int kCluster = 54;
constexpr int kBombWave = 55;
constexpr int kPlantWave = 56;
constexpr int kTimeBomb = 57;
constexpr int kCannon = 58;
constexpr int kOrcBomb = 60;
constexpr int kBeastWeb = 63;
constexpr int kGolemBomb = 70;
constexpr int kQuietWave = 73;

constexpr int kFigureResource = 3;
constexpr int kPointedBullet = 1;
constexpr int kSporeClass = 15;
constexpr int kSpiderClass = 12;
constexpr int kHatchlingVariants = 2;

constexpr int kClusterShots = 3;
constexpr float kShotPeriod = 0.25f;
constexpr float kShotSpacing = 60;
constexpr float kCannonY = 70;
constexpr float kTimeBombY = 80;

}  // namespace

void MissileParabola::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                           bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSpriteRow()) createSprite(getDetailType() == kMeteor && isHumanTeam());
    // A pointed bullet is built facing right whichever way it flies, because updateOrientation
    // then turns it to its heading, which covers both directions.
    if (hasSkeletonRow()) createSkeleton(faceRight || row().bullet_type == kPointedBullet);
    if (row().resource_type == kFigureResource) {
        createSkeleton(faceRight, fmt::format("cha/{}.plist", row().resource_name));
    }
    setPosition(m_startPos);
}

// Only the x of the target is used for the landing; its y is replaced by the ground. With a target
// 400 away and an arc of 50, the raised arc is 50 + 0.1 * 400 = 90, and a golem bomb flies for 400
// / 1000 = 0.4 instead of the usual 0.5.
void MissileParabola::setParabola(Vec2 target, float arc) {
    const float distance = getPosition().distance(target);
    const Vec2 landing{target.x, kGroundY};
    const float raisedArc = arc + 0.1f * distance;
    m_prePos = getPosition();
    switch (getDetailType()) {
        case kQuake:
        case kMeteor: return m_jump.init(this, 0.6f, landing, arc);
        case kQuickMeteor: return m_jump.init(this, 0.2f, landing, arc);
        case kGolemBomb: return m_jump.init(this, distance / 1000, landing, raisedArc);
        default: return m_jump.init(this, 0.5f, landing, raisedArc);
    }
}

void MissileParabola::update(float dt) {
    // A landed missile that still has shots to fire skips the jump and all hit tests, or it would
    // land again in every step.
    if (m_shotsLeft > 0) {
        m_prePos = getPosition();
        return updateLingering(dt);
    }
    beginStep(dt);
    if (getDetailType() == kTimeBomb) {
        // Once landed, the bomb waits here for its animation to end. Without a skeleton there is
        // nothing to wait for, so it goes off in the step after landing.
        if (isAnimationOver() || (isDie() && !m_skeleton)) return detonate();
        if (isDie()) return;
    }
    m_jump.step(dt);
    updateOrientation(dt);
    if (!updateCheckDamage()) checkGround();
}

void MissileParabola::updateLingering(float dt) {
    // Of the kinds that stay to fire, only the cannon is still animated.
    if (getDetailType() == kCannon && m_skeleton) m_skeleton->update(dt);
    if (!timers::repeats(m_shotTimer, dt, kShotPeriod)) return;
    createLinkMissile(m_shotPoint);
    // The shots march to the left: a cluster that lands at x = 500 fires at 500, 440 and 380, and
    // the third brings m_shotsLeft to 0 and deletes it. A cannon has a single shot, so it fires
    // only at the landing point.
    m_shotPoint.x -= kShotSpacing;
    if (--m_shotsLeft == 0) setDelete(true);
}

void MissileParabola::updateOrientation(float dt) {
    if (row().bullet_type == kPointedBullet) {
        setPictureRotation(headingOf(getPosition() - m_prePos));
    } else if (getDetailType() != kCannon && row().angle_accel > 0) {
        // Despite its name, angle_accel is applied as a speed: 360 with a dt of 0.05 turns the
        // picture by 18 in that step, and the rate does not grow.
        turnPicture(static_cast<float>(row().angle_accel) * dt);
    }
}

void MissileParabola::detonate() {
    // The blast is centred on the "cannon" bone of the skeleton, or on the missile's own position
    // when it has none.
    const Vec2 at = getPosition() + (m_skeleton ? m_skeleton->getBonePos("cannon") : Vec2{});
    damageArea(at.x);
    playStoneBurst(at);
    setDelete(true);
}

// The first target that reports a hit ends the chain, so the later ones are not tested in that
// step. A player's missile that checks only the ground passes over everything, while an enemy's
// can still be stopped by the tank, unless it is a quick meteor.
bool MissileParabola::updateCheckDamage() {
    if (isHumanTeam()) {
        if (isOnlyCheckGround()) return false;
        return hitCastle() || (getDetailType() != kPoisonCloud && hitTower()) || checkDamageByUndeadCharacter();
    }
    if (getDetailType() == kQuickMeteor) return false;
    if (isOnlyCheckGround()) return hitTank();
    if (getDetailType() == kBoulder) return hitTank() || checkDamageByBigHumanCharacter();
    return hitTank() || checkDamageByHumanCharacter();
}

bool MissileParabola::checkDamageByCharacters(Side side, bool onlyBigUnits) {
    const int detail = getDetailType();
    if (detail == kQuake || detail == kQuickMeteor || detail == kPoisonCloud) return false;
    for (CharacterBase* unit : groundUnits(side)) {
        if ((onlyBigUnits && !isBossOrBigHuman(unit)) || !touches(unit)) continue;
        // With an att_count of 1 the touched unit alone is struck. From 2 on, the area is damaged
        // instead, and the touched unit gets no separate strike of its own.
        row().att_count < 2 ? strike(unit) : damageArea(getPositionX());
        if (onlyBigUnits) {
            playImpactEffectSky(getPosition());
        } else {
            playImpactEffect();
        }
        setDelete(true);
        return true;
    }
    return false;
}

void MissileParabola::strike(CharacterBase* unit) {
    rollAddDamage(unit);
    damage(unit);
    knockBack(unit);
    addPlainBuffs(unit);
}

void MissileParabola::damageArea(float x) {
    const Side side = opponentOf(isHumanTeam());
    const Span window = Span::around(x, m_scope);
    // The count starts afresh for each burst, so a time bomb that struck units on landing has its
    // full number again when it detonates.
    m_hitCount = 0;
    for (CharacterBase* unit : groundUnits(side)) {
        if (isCountFull()) break;
        // The body has to overlap the window, not the unit's position, so a unit standing just
        // outside can still be struck.
        if (!window.overlaps(bodyOf(unit, side))) continue;
        strike(unit);
        ++m_hitCount;
    }
}

// Does nothing while the missile is above the ground. The kinds that turn into something else have
// their own case and do no area damage; the default case strikes units, tower and base, each
// regardless of the others.
void MissileParabola::checkGround() {
    const Vec2 at = getPosition();
    if (Util::isOver(at.y, kGroundY)) return;
    switch (getDetailType()) {
        case kPoisonCloud: leaveTower(at.x); break;
        case kSporeEgg: hatchUnit(kSporeClass); break;
        case kSpiderEgg: hatchUnit(kSpiderClass); break;
        case kBombWave:
        case kPlantWave:
        case kQuietWave: summonWave(); break;
        case kCluster:
            // The missile must stay alive to fire its shots, so its picture is hidden here rather
            // than removed with it.
            if (m_sprite) m_sprite->setVisible(false);
            return startLingering(kClusterShots, 0);
        case kCannon: return becomeCannon();
        default:
            damageArea(at.x);
            hitTower();
            hitOpposingBase();
            // A player's missile is finished here, a time bomb included. An enemy's time bomb has
            // now done its landing damage and stays standing to strike a second time when it
            // detonates.
            if (isHumanTeam()) break;
            if (getDetailType() == kLinked) createLinkMissile(at);
            if (getDetailType() == kTimeBomb) return standAndWait();
    }
    playEffect(getDetailType() == kWeb ? at + Vec2{0, 10} : at);
    setDelete(true);
}

void MissileParabola::hatchUnit(int undeadClass) {
    // The variants must have consecutive ids: a first id of 200 hatches either 200 or 201.
    const int firstId = TemplateManager::sharedTemplateManager()->getCharacterUndeadID(undeadClass, 1);
    const int id = firstId + Util::getRandom(kHatchlingVariants);
    const Vec2 at{getPositionX(), kGroundY};
    const int lane = battlefield::kNearestLane;
    CharacterManager::sharedCharacterManager()->createCharacterAtLine(
        {.templateId = id, .level = getOwnerLevel(), .humanTeam = isHumanTeam(), .reserve = true},
        {.position = at, .lane = lane, .drawOrder = UtilGame::getDrawOrderUnit(lane)});
    playImpactEffectSky(at);
}

void MissileParabola::summonWave() {
    const std::array waves{row().summon_wave_id, row().summon_wave_id_2, row().summon_wave_id_3};
    const int wave = waves[Util::getRandom(static_cast<int>(waves.size()))];
    // An id below 1 marks an empty slot and falls back to the first one. With 7, 9 and 0, two of
    // the three draws give wave 7 and one gives wave 9. The wave joins the enemy side whichever
    // team the missile has.
    GameEventManager::getInstance()->addWave({.waveId = wave < 1 ? waves.front() : wave,
                                              .placement = WavePlacement::ScatteredBehind,
                                              .humanTeam = false,
                                              .position = getPosition(),
                                              .level = getOwnerLevel()});
}

void MissileParabola::startLingering(int shots, float delay) {
    m_shotsLeft = shots;
    m_shotTimer = delay;
    m_shotPoint = getPosition();
}

void MissileParabola::becomeCannon() {
    // This has to come before the move to kCannonY, so that m_shotPoint keeps the landing position
    // and not the raised one. The shot rests on this call alone, so a cannon without a skeleton
    // fires as well.
    startLingering(1, row().impact_time);
    setDie(true);
    if (!m_skeleton) return;
    setPositionY(kCannonY);
    m_skeleton->playAni("cannon", true);
}

void MissileParabola::standAndWait() {
    // This flag is what update reads to stop the jump and hold the bomb in place.
    setDie(true);
    if (!m_skeleton) return;
    setPositionY(kTimeBombY);
    m_skeleton->setRotation(0);
    // Unlike the cannon's, this animation is not looped, because its end is what sets off the
    // bomb.
    m_skeleton->playAni("stand", false);
}

void MissileParabola::playEffect(Vec2 at) const {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    switch (getDetailType()) {
        case kQuake:
            for (const int dx : {-30, 0, 30}) effects->playHumanBottomEffect(at + Vec2{dx, 0}, 1, 1, kSmallEffectZ);
            return;
        case kMeteor:
        case kQuickMeteor: return effects->playSleipnirDropMeteorGroundEffect(at, 1, kSmallEffectZ);
        case kFireBomb: return playBlast({"fire_explosion", "damage"}, at);
        case kBoulder: return effects->playStoneCannonGroundEffect(at, !isHumanTeam());
        case kPoisonCloud: return effects->playAlfBulletPoison(at, 1, kSmallEffectZ);
        case kWeb: return effects->playSpiderWeb(at, false, 1, kSmallEffectZ);
        case kBombWave: return effects->playEffectMusBombExplosion(at, 1, kSmallEffectZ);
        case kPlantWave: return effects->playEffectPlantExplosion(at, 1, kSmallEffectZ);
        case kOrcBomb: return playBlast({"orc_ar_bomb", "attack"}, {at.x, kGroundY});
        case kBeastWeb: return effects->playBeastSpiderWeb(at, true, 1, kSmallEffectZ);
        case kGolemBomb: return playBlast({"ein_bomb_01", "golem_bomb"}, at, !isHumanTeam());
        // On landing, the eggs come here with nothing left to show, as hatchUnit has already
        // played their effect.
        default: return;
    }
}

// Shows a hit in flight. A golem bomb has a different burst here than on the ground, and a quake
// shows nothing and returns false.
bool MissileParabola::playImpactEffect() {
    if (getDetailType() == kQuake) return false;
    getDetailType() == kGolemBomb ? playBlast({"ein_bomb_02", "golem_bomb"}, getPosition()) : playEffect(getPosition());
    return true;
}

// Serves two cases: a boulder stopped by a tall unit, and an egg that hatches on the ground.
void MissileParabola::playImpactEffectSky(Vec2 hitPoint) {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    switch (getDetailType()) {
        case kBoulder: return effects->playStoneCannonSkyEffect(hitPoint);
        case kSporeEgg: return effects->playEffectMusSporeBomb(hitPoint, 1, kSmallEffectZ);
        case kSpiderEgg: return effects->playEffectPlantExplosion(hitPoint, 1, kSmallEffectZ);
        default: return;
    }
}
