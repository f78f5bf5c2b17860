/*
 * Plays a strike whose fall is in the skeleton's animation, so the node stays at its start and the
 * missile ends with the animation. Each step finds the hit point, tests what is in the air or in
 * the way, and strikes the ground on the step that crosses `impact_time`. Without a skeleton the
 * missile is flagged on its first step and damages nothing.
 */
#include "battle/missiles/MissileDropMeteor.h"

#include "battle/effects/BattleEffects.h"
#include "battle/machine/HumanTank.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "foundation/UtilGame.h"
#include "rig/RigAniNode.h"

using namespace engine;
using namespace missile;

namespace {

// Detail types
constexpr int kSleipnir = 10;
constexpr int kWizardIce = 25;
constexpr int kIce = 37;
constexpr int kDragonFire = 48;
constexpr int kFlame = 65;
constexpr int kEinherjar = 71;

}  // namespace

void MissileDropMeteor::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                             bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSkeletonRow()) createSkeleton(faceRight && !row().isHeidrunDropStone());
    setPosition(m_startPos);
}

void MissileDropMeteor::update(float dt) {
    beginStep(dt);
    if (!m_skeleton || isAnimationOver()) return setDelete(true);

    const Vec2 hitPoint = getHitPoint();
    if (isHumanTeam()) {
        checkDamageByFlyCharacters(hitPoint);
        hitTower();
    } else if (!checkDamageByHumanTank(hitPoint)) {
        checkDamageByFlyCharacters(hitPoint);
    }
    const float impact = row().impact_time;
    // True on one step of a playthrough: with an impact at 0.5, a step from 0.49 to 0.51 strikes
    // and the next does not. A step that ends exactly on 0.5 leaves the strike to the following
    // one.
    if (m_skeleton->getPreAniTime() <= impact && impact < m_skeleton->getAniTime()) strikeGround(hitPoint.x);
}

// Reads the skeleton unchecked, so call it only after `update` has made sure there is one.
Vec2 MissileDropMeteor::getHitPoint() const {
    if (row().isHeidrunDropStone()) return getPosition() + m_skeleton->getBonePos("stone_big_1");
    const int detail = getDetailType();
    const bool followsBone = detail == kSleipnir || detail == kWizardIce || detail == kDragonFire;
    return followsBone ? getPosition() + m_skeleton->getBonePos("meteor") : getPosition();
}

bool MissileDropMeteor::checkDamageByHumanTank(Vec2 hitPoint) {
    HumanTank* tank = tankReachedAt(hitPoint.x);
    if (!tank) return false;
    setDelete(true);
    playGroundEffect({hitPoint.x, tank->getPositionY()});
    // Unlike the shared `damageTank`, which deals the plain attack power, this adds the buff
    // damage worked out from the tank's health.
    const float power = calculateAttackPowerPlusAddBuffDamage(getAttackPower(), tank->getHPMax(), tank->getHP());
    tank->doDamage(power, getHitKind(), {tank->getFrontX(), hitPoint.y});
    return true;
}

void MissileDropMeteor::checkDamageByFlyCharacters(Vec2 hitPoint) {
    for (CharacterBase* unit : flyingUnits(opponentOf(isHumanTeam()))) {
        if (m_hitUnits.contains(unit) || !touches(unit)) continue;
        if (!isHumanTeam()) playGroundEffect(hitPoint);
        // The roll sets the bonus of the next hit, so it must come before `damage` and be made
        // anew for each unit.
        rollAddDamage(unit);
        damage(unit);
        addPlainBuffs(unit);
        m_hitUnits.add(unit);
        if (countHit()) break;
    }
}

void MissileDropMeteor::strikeGround(float x) {
    Vec2 at{x, drawLandingY()};
    if (getDetailType() == kWizardIce) at.y = UtilGame::getLineHeightByDrawOrder(m_owner.drawOrder);
    playGroundEffect(at);

    const Span window = Span::around(x, m_scope);
    for (CharacterBase* unit : groundUnits(opponentOf(isHumanTeam()))) {
        if (!window.contains(unit->getPositionX())) continue;
        rollAddDamage(unit);
        damage(unit, row().knockback_big);
        knockBack(unit);
        addPlainBuffs(unit);
        // The flyer test reads this list, so a unit struck here is passed over if it is in the air
        // on a later step.
        if (!isHumanTeam()) m_hitUnits.add(unit);
        if (countHit()) break;
    }
}

// More than a picture: two kinds also launch their linked missile here, so each call leaves
// another, and none is launched when there is no `BattleEffects`.
void MissileDropMeteor::playGroundEffect(Vec2 at) const {
    auto* effects = BattleEffects::current();
    if (!effects) return;
    effects->startShake(ShakeKind::SceneJitter, 2, 0.2f);
    if (row().isHeidrunDropStone()) return;
    switch (getDetailType()) {
        case kSleipnir: return effects->playSleipnirDropMeteorGroundEffect(at, 1, kSmallEffectZ);
        case kWizardIce: return effects->playWizardIceMeteorGroundEffect(at, 1, m_owner.drawOrder);
        case kIce: return effects->playIceMeteorGroundEffect(at, 1, m_owner.drawOrder);
        case kDragonFire:
            playBlast({"fefnir_meteor_bomb", "attack"}, at - Vec2{0, 10});
            // Uses the ground line rather than `at.y`, so a burst up at a flyer still leaves its
            // linked missile on the ground.
            return createLinkMissile({at.x, kGroundY}, battlefield::kMissileZ);
        case kFlame:
            playBlast({"flame_meteor_bomb", "attack"}, at);
            return createLinkMissile({at.x, kGroundY}, battlefield::kMissileZ);
        case kEinherjar: return playBlast({"ein_bomb_01", "bomb"}, at, !isHumanTeam());
        default: return effects->playMeteorGroundEffect(at);
    }
}
