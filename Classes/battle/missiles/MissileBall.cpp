/*
 * Moves a ball along the ground until something ends its way. Each step advances the animation,
 * tests the range, moves, and then looks for the opposing castle or war machine, which ends the
 * step, before it turns to towers and units. The endings go through `deleteEffect`, which explodes
 * the ball, or for the braking kind starts an animation that `updateBrake` sees to its end.
 */
#include "battle/missiles/MissileBall.h"

#include "battle/effects/BattleEffects.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileField.h"
#include "battle/towers/TowerBase.h"
#include "rig/RigAniNode.h"

using namespace engine;
using namespace missile;

namespace {

constexpr int kBrakingDetail = 46;
constexpr std::string_view kBrakeAnimation = "brake";
constexpr float kTowerMoment = 0.53f;  // Of that animation.
constexpr float kSpeedGainPerStep = 0.1f;
constexpr std::array<Vec2, 3> kExplosionOffsets{{{0, 0}, {-40, 30}, {-15, 48}}};

}  // namespace

void MissileBall::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                       bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    if (hasSkeletonRow()) createSkeleton(faceRight);
    setPosition(m_startPos);
    m_endX = m_startPos.x + (faceRight ? row().att_distance : -row().att_distance);
}

void MissileBall::update(float dt) {
    beginStep(dt);
    // Comes before the check below, because a braking ball is already marked as dead but still has
    // to leave its tower and finish its animation.
    if (getDetailType() == kBrakingDetail && m_skeleton) updateBrake();
    if (isDelete() || isDie()) return;

    const float ahead = battlefield::forward(isHumanTeam());
    // The forward sign lets one comparison serve both directions: rolling left to an end at 200, a
    // ball at 199 compares -199 with -200 and is past it.
    if (Util::isOver(ahead * getPositionX(), ahead * m_endX)) return deleteEffect(getPosition());

    // Grows by the step, not by time: a tenth of the speed in the first step, full speed after
    // about ten.
    m_speedFactor = std::min(m_speedFactor + kSpeedGainPerStep, 1.0f);
    setPositionX(getPositionX() + dt * m_velocity.x * m_speedFactor);
    if (isHumanTeam() ? checkDamageUndeadPortal() : checkDamageHumanTank()) return;
    if (isHumanTeam()) hitTower();
    checkDamageByCharacters();
}

void MissileBall::updateBrake() {
    if (!m_towerMade && m_skeleton->getAniName() == kBrakeAnimation && m_skeleton->getAniTime() > kTowerMoment) {
        // Set before the tower is made, so a failed attempt isn't repeated in the steps that
        // follow.
        m_towerMade = true;
        if (TowerBase* tower = leaveTower(getPositionX())) tower->setHumanTeam(isHumanTeam());
    }
    if (isAnimationOver()) setDelete(true);
}

bool MissileBall::checkDamageUndeadPortal() {
    UndeadPortal* castle = castleReachedAt(getPositionX());
    if (!castle) return false;
    damageCastle(*castle);
    deleteEffect({castle->getFrontX(), getPositionY()});
    return true;
}

bool MissileBall::checkDamageHumanTank() {
    HumanTank* tank = tankReachedAt(getPositionX());
    if (!tank) return false;
    damageTank(*tank, getHitKind());
    deleteEffect({tank->getFrontX(), getPositionY()});
    return true;
}

void MissileBall::checkDamageByCharacters() {
    if (isCountFull()) return;
    for (CharacterBase* unit : groundUnits(opponentOf(isHumanTeam()))) {
        if (m_hitUnits.contains(unit) || !hasRolledInto(unit)) continue;
        damage(unit);
        knockBack(unit);
        m_hitUnits.add(unit);
        if (unit->isEinherjarDefending()) return deleteEffect(getPosition());
        // Once `countHit` answers true, no more units are hit in this step. The braking kind stops
        // here, while the others roll on to the castle, the war machine or the end of their range.
        if (!countHit()) continue;
        if (getDetailType() == kBrakingDetail) deleteEffect(getPosition());
        return;
    }
}

bool MissileBall::hasRolledInto(const CharacterBase* unit) const {
    const float x = getPositionX();
    const Span body = bodyOf(unit, opponentOf(isHumanTeam()));
    // Rolling left, the ball's middle must have reached the unit's right edge while its own right
    // edge is not yet past the left one: 40 wide against a body from 100 to 160, it hits between
    // 80 and 160.
    if (!isHumanTeam()) return Util::isOver(x + getWidth() / 2, body.from) && Util::isBelow(x, body.to);
    return isEntering(unit, Side::Undead, x, row().offset.x) && Util::isUnder(x - getWidth() / 2, body.to);
}

void MissileBall::deleteEffect(Vec2 at) {
    // Without a skeleton there is no animation to wait for, so such a ball explodes like the rest.
    if (getDetailType() == kBrakingDetail && m_skeleton) {
        m_skeleton->playAni(kBrakeAnimation, false);
        return setDie(true);
    }
    if (auto* effects = BattleEffects::current()) {
        for (const Vec2 offset : kExplosionOffsets) effects->playEffectNadaBombExplosion(at + offset, 1, kSmallEffectZ);
    }
    setDelete(true);
}
