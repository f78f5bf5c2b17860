/*
 * Flies a marble toward its range limit and strikes what it meets. The team and m_airTarget
 * together choose the tests of each step, and setAirTargetPos must follow init because it reads
 * the start position. Hits share one count and one hit list, whichever test makes them.
 */
#include "battle/missiles/MissileWizardMarble.h"

#include "battle/effects/BattleEffects.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "engine/core/Log.h"
#include "foundation/Timers.h"

using namespace engine;
using namespace missile;

namespace {
// Detail types
constexpr int kGrowing = 50;
constexpr int kWaterBomb = 83;
}  // namespace

void MissileWizardMarble::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                               bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    createPicture(faceRight && hasSkeletonRow());
    glowAndPulse();
    setPosition(m_startPos);
    m_growthTimer = static_cast<float>(row().m_damagePerTime);
}

void MissileWizardMarble::setAirTargetPos(Vec2 target) {
    m_airTarget = true;
    // The aim never dips below the start height: from a start at y 120, a target at y 90 is raised
    // to 120 and the marble flies level.
    target.y = std::max(target.y, m_startPos.y);
    log("angle : {:f}", -headingOf(target - m_startPos));
    flyToward(target, true);
}

void MissileWizardMarble::update(float dt) {
    beginStep(dt);
    // Without an air target the vertical velocity is ignored, so a ground marble keeps its height.
    setPosition(m_prePos + Vec2{m_velocity.x, m_airTarget ? m_velocity.y : 0} * dt);
    if (getDetailType() == kGrowing) grow(dt);
    // A marble that leaves the field is deleted before the tests, so it hits nothing in that step.
    if (isOutOfRange() || Util::isAbove(getPositionY(), kCeilingY)) return setDelete(true);
    updateCheckDamage();
}

void MissileWizardMarble::grow(float dt) {
    setScale(getScale() + dt * row().impact_time);
    if (timers::repeats(m_growthTimer, dt, static_cast<float>(row().m_damagePerTime))) {
        // The growth compounds: with a factor of 1.2, two periods give 1.44 times the starting
        // power. The scale above grows by a steady amount per second instead.
        m_owner.damage.attackPower *= static_cast<float>(row().m_damagePerValue);
    }
}

// Every test runs in every step: a marble that reaches a base or a tower still strikes the units standing there.
void MissileWizardMarble::updateCheckDamage() {
    if (isHumanTeam() && m_airTarget) {
        hitTower();
        checkDamageByUndeadFlyCharacters();
    } else if (isHumanTeam()) {
        checkDamageByUndeadCastle();
        hitTower();
        checkDamageByCharacters();
    } else if (m_airTarget) {
        hitTower();
        checkDamageByCharacters();
        hitOpposingFlyer();
    } else {
        hitTower();
        hitTank();
        checkDamageByCharacters();
    }
}

bool MissileWizardMarble::checkDamageByUndeadCastle() {
    UndeadPortal* castle = castleReachedAt(getPositionX());
    if (!castle) return false;
    playImpactEffect();
    setDelete(true);
    damageCastle(*castle);
    return true;
}

bool MissileWizardMarble::checkDamageByCharacters() {
    if (isCountFull()) return false;
    const Side side = opponentOf(isHumanTeam());
    for (CharacterBase* unit : groundUnits(side)) {
        if (m_hitUnits.contains(unit) || !isPiercing(unit, side, getPositionX(), row().offset.x)) continue;
        playImpactEffect();
        damage(unit);
        m_hitUnits.add(unit);
        knockBack(unit);
        addPlainBuffs(unit);
        // The marble ends at a defending einherjar even when its count would let it go on.
        if (unit->isEinherjarDefending() || countHit()) {
            setDelete(true);
            break;
        }
    }
    // This is also true when a castle or tower test deleted the marble earlier in the step, so it
    // does not prove that a unit was hit.
    return isDelete();
}

bool MissileWizardMarble::checkDamageByUndeadFlyCharacters() {
    if (isCountFull()) return false;
    for (CharacterBase* unit : flyingUnits(Side::Undead)) {
        if (m_hitUnits.contains(unit) || !touches(unit)) continue;
        playImpactEffect();
        // The first flyer already ends the marble, yet the loop goes on: other flyers touched in
        // this same step are struck too, until countHit returns true.
        setDelete(true);
        damage(unit);
        m_hitUnits.add(unit);
        addPlainBuffs(unit);
        if (countHit()) break;
    }
    return isDelete();
}

bool MissileWizardMarble::playImpactEffect() {
    if (getDetailType() != kWaterBomb || !BattleEffects::current()) return false;
    playBlast({"ru_bomb_002_01", "bomb"}, getPosition());
    return true;
}
