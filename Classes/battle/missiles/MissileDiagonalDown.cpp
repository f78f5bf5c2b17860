/*
 * Flies a shot down a slope and settles what its landing does. `update` moves it and tries the
 * base, towers and flyers first; a hit on one of them skips the ground test. `checkGround` then
 * hatches a wave, or damages the area and either flags the missile or leaves it burning. Once
 * `m_burning` is set, each step goes to `updateFire`, and the missile no longer moves.
 */
#include "battle/missiles/MissileDiagonalDown.h"

#include "battle/effects/BattleEffects.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "battle/session/GameEventManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/Timers.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"
#include "ui/kit/Skeleton.h"

using namespace engine;
using namespace missile;

namespace {

// Detail types
constexpr int kHammer = 1;
constexpr int kUnmirrored = 2;
constexpr int kSpark = 16;
constexpr int kWitchFireball = 17;
constexpr int kSteam = 19;
constexpr int kDeepSpark = 22;
constexpr int kHotSteam = 28;
constexpr int kFirePot = 29;
constexpr int kLinked = 66;

constexpr float kUsualGroundY = 70;
constexpr float kDeepGroundY = 45;
constexpr Blast kSummonBlast{"witch_warp_001_01", "attack"};

}  // namespace

void MissileDiagonalDown::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                               bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    setPosition(m_startPos);
    if (hasSkeletonRow()) {
        createSkeleton(false);
        // Without its art the missile still flies, lands and damages.
        if (!m_skeleton) return;
        m_skeleton->setScale(1);
        m_skeleton->playAni(row().resource_ani, true);
        return;
    }
    createSprite(getDetailType() == kHammer && faceRight);
    // A shot facing left takes the negated angle, so 30 becomes -30; `kUnmirrored` keeps 30 both
    // ways.
    setSpriteRotation(faceRight || getDetailType() == kUnmirrored ? m_angle : -m_angle);
    if (m_sprite && getDetailType() == kWitchFireball) {
        m_sprite->runAction(
            act::repeatForever(act::animate(AnimationResourceManager::sharedInstance()->getFireBall())));
    }
}

void MissileDiagonalDown::update(float dt) {
    beginStep(dt);
    if (m_burning) return updateFire(dt);

    if (row().accel_y > 0) m_velocity.y += static_cast<float>(row().accel_y) * dt;
    setPosition(m_prePos + m_velocity * dt);
    if (hitOpposingBase() || hitTower() || (isHumanTeam() && hitOpposingFlyer())) return;
    checkGround();
}

void MissileDiagonalDown::updateFire(float dt) {
    if (timers::countDownToZero(m_fireTimeLeft, dt)) return setDelete(true);
    // The damage comes before the test of `m_fire`, so a fire without a picture still burns units.
    if (timers::repeats(m_fireTickTimer, dt, row().impact_time)) damageArea(true);
    if (!m_fire) return;
    // Full opacity until 1 is left on the timer, then a fade: at 0.25 left it is a quarter of
    // `kOpaque`.
    m_fire->setOpacity(static_cast<int>(std::min(m_fireTimeLeft, 1.0f) * kOpaque));
    m_fire->update(dt);
}

float MissileDiagonalDown::getGroundY() const {
    switch (getDetailType()) {
        case kLinked: return UtilGame::getLineHeightByDrawOrder(m_owner.drawOrder);
        case kSteam:
        case kDeepSpark:
        case kHotSteam: return kDeepGroundY;
        default: return kUsualGroundY;
    }
}

void MissileDiagonalDown::checkGround() {
    const Vec2 landing{getPositionX(), getGroundY()};
    // The lower edge decides, not the centre: with a height of 40 and ground at 70, it lands at a
    // y of about 90.
    if (Util::isOver(getPositionY() - getHeight() / 2, landing.y)) return;
    if (row().isGoldGargoyleEgg()) return hatch(landing);

    damageArea(false);
    // These two are not flagged here. The node must outlive the landing, because it carries the
    // fire and its position centres the burning area; `updateFire` flags it when the time runs
    // out.
    if (getDetailType() == kWitchFireball || getDetailType() == kFirePot) return createWitchFireEffect();
    playGroundEffect(landing);
    if (getDetailType() == kLinked) createLinkMissile(landing);
    setDelete(true);
}

// Stands in for the landing damage: the egg hurts nobody itself, and the wave joins the missile's
// own side.
void MissileDiagonalDown::hatch(Vec2 at) {
    setDelete(true);
    if (auto* effects = BattleEffects::current()) effects->playHumanBottomEffect(at, 2, 1, kSmallEffectZ);
    playBlast(kSummonBlast, at);
    GameEventManager::getInstance()->addWave({.waveId = row().summon_wave_id,
                                              .placement = WavePlacement::ScatteredBehind,
                                              .humanTeam = isHumanTeam(),
                                              .position = at});
}

// The landing stops at the row's count: with `att_count` 3, the third victim ends the loop. Fire
// ticks pass `unlimited`, so they reach everyone in the span and neither read nor raise the count.
void MissileDiagonalDown::damageArea(bool unlimited) {
    // `countHit` answers only after a hit, so without this test a full count would still let one
    // more unit be struck.
    if (!unlimited && isCountFull()) return;
    const Side side = opponentOf(isHumanTeam());
    const Span window = Span::around(getPositionX(), m_scope);
    for (CharacterBase* unit : groundUnits(side)) {
        if (!window.overlaps(bodyOf(unit, side))) continue;
        damage(unit);
        knockBack(unit);
        side == Side::Human ? addBuff(unit) : addPlainBuffs(unit);
        if (!unlimited && countHit()) break;
    }
}

void MissileDiagonalDown::createWitchFireEffect() {
    if (m_sprite) m_sprite->setVisible(false);
    m_burning = true;
    m_fireTimeLeft = row().duration;
    m_fireTickTimer = row().impact_time;
    m_fire = kit::skeleton(this, "fire_002_01", {.animation = "fire", .loop = true, .skin = "002_01"});
    if (m_fire) m_fire->setBlendFunc(blend::kAdditive);
}

void MissileDiagonalDown::playGroundEffect(Vec2 at) const {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    switch (getDetailType()) {
        case kHammer: return effects->playHumanBottomEffect(at, 2.5f, 1, kSmallEffectZ);
        case kSpark: return effects->playSparkBomb(at, 1);
        case kDeepSpark: return effects->playSparkBomb(at + Vec2{0, 25}, 1);
        case kSteam:
        case kHotSteam: return effects->playSteamEffect(at, 1);
        default: return effects->playArrowGroundEffect(at, false);
    }
}
