/*
 * Runs an ice shell in two phases, told apart by m_groundHits. While it is zero the shell flies,
 * hurting flyers it touches without stopping for them; the landing raises it to one, and from then
 * on update() only sends waves, each further along x than the last. The landing and the waves
 * share hitGround(), which works around m_wavePosition.
 */
#include "battle/missiles/MissileTankIceCannon.h"

#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/MissileField.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "engine/scene/Sprite.h"
#include "foundation/Timers.h"

using namespace engine;
using namespace missile;

namespace {
constexpr int kJormungandFreezeChance = 10;
constexpr int kHelFreezeChance = 5;
constexpr float kTowerWindow = 100;
constexpr Vec2 kTowerHitLift{0, 20};
}  // namespace

void MissileTankIceCannon::init(const MissileTemplate* missileRow, const MissileOwnerData& owner, Vec2 position,
                                bool faceRight) {
    MissileBase::init(missileRow, owner, position, faceRight);
    createSprite();
    setPosition(m_startPos);
}

void MissileTankIceCannon::update(float dt) {
    if (m_groundHits > 0) return updateWaves(dt);
    beginStep(dt);
    followTrajectory(dt);
    spin(kShellSpinSpeed * dt);
    checkDamageByFlyCharacters();
    if (!checkDamageByUndeadCastle() && !hitTower()) checkDamageByGround();
}

void MissileTankIceCannon::updateWaves(float dt) {
    if (!timers::repeats(m_waveTimer, dt, kIceWavePeriod)) return;
    m_wavePosition.x += kIceWaveSpacing;
    hitGround(IceWave::Large);
    // With a detail type of 3, the landing makes m_groundHits 1 and two waves bring it to 3, which
    // ends the missile.
    if (m_groundHits >= getDetailType()) setDelete(true);
}

void MissileTankIceCannon::checkDamageByFlyCharacters() {
    for (CharacterBase* unit : flyingUnits(Side::Undead)) {
        if (m_hitUnits.contains(unit) || !touches(unit)) continue;
        damage(unit, HitKind::Critical, false);
        m_hitUnits.add(unit);
    }
}

void MissileTankIceCannon::checkDamageByGround() {
    const auto landing = groundCrossing(m_prePos, getPosition());
    if (!landing) return;
    // The picture is hidden rather than the missile deleted, as update() must go on running to
    // send the waves.
    if (m_sprite) m_sprite->setVisible(false);
    m_wavePosition = *landing;
    hitGround(IceWave::Impact);
}

void MissileTankIceCannon::hitGround(IceWave wave) {
    playIceWave(wave, m_wavePosition, false);
    checkDamageByCharacters(wave);
    checkDamageByTowers();
    ++m_groundHits;
}

void MissileTankIceCannon::checkDamageByCharacters(IceWave wave) {
    // The count starts afresh for each wave and m_hitUnits is not consulted, so one unit can be
    // caught by several waves.
    m_hitCount = 0;
    for (CharacterBase* unit : groundUnits(Side::Undead)) {
        if (!Span::around(m_wavePosition.x, m_scope).containsEndOf(bodyOf(unit, Side::Undead))) continue;
        // A unit is frozen or hurt, never both, and either result uses up one of the wave's hits.
        if (Util::getRandom(100) <= getFreezeChance(unit)) {
            unit->addBuff(row().buff1);
        } else {
            damage(unit, row().knockback_big);
            if (wave == IceWave::Impact) knockBack(unit);
        }
        if (countHit()) break;
    }
}

// These two have a fixed chance, so a higher buff_rate in the row does not affect them.
int MissileTankIceCannon::getFreezeChance(const CharacterBase* unit) const {
    if (unit->row().isJormungand()) return kJormungandFreezeChance;
    return unit->row().isHel() ? kHelFreezeChance : row().buff_rate;
}

void MissileTankIceCannon::checkDamageByTowers() {
    const Span window = Span::around(m_wavePosition.x, kTowerWindow);
    for (TowerBase* tower : TowerManager::sharedTowerManager()->getTowers()) {
        if (!tower->canAttackByMissile(this) || !window.contains(tower->getPositionX())) continue;
        // Returning here limits each wave to the first matching tower in the list.
        return tower->damage(getAttackPower(), getHitKind(), m_wavePosition + kTowerHitLift);
    }
}

bool MissileTankIceCannon::playImpactEffect() {
    playBlast(kIceBurst, getPosition());
    return true;
}
