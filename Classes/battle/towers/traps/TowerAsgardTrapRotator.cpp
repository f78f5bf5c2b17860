/*
 * Carries a blade round the spot where its tower was placed and hurts the player's ground units
 * that it touches. In a battle, update turns the angle, moves the blade and then runs the hit
 * timer, so a hit tests the place just reached. The centre is read once at setup, because the
 * position itself changes from then on.
 */
#include "battle/towers/traps/TowerAsgardTrapRotator.h"

#include "battle/Battlefield.h"
#include "battle/missiles/MissileField.h"
#include "battle/towers/TowerInitData.h"
#include "battle/units/CharacterBase.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"

using namespace engine;

namespace {
constexpr float kRadius = 70;
constexpr float kRadiansPerSecond = 2;
constexpr float kHitInterval = 0.15f;
}  // namespace

bool TowerAsgardTrapRotator::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody();
    m_centre = getPosition();
    return true;
}

void TowerAsgardTrapRotator::update(float dt) {
    TowerBase::update(dt);
    if (!battlefield::isBattleScene() || m_delete) return;
    m_angle += kRadiansPerSecond * dt;
    // Sine goes to x and cosine to y, so angle 0 puts the blade 70 above the centre and a quarter
    // turn puts it 70 to the right.
    setPosition(m_centre + Vec2{std::sin(m_angle), std::cos(m_angle)} * kRadius);
    checkDamage(dt);
}

void TowerAsgardTrapRotator::checkDamage(float dt) {
    if (!timers::runsOut(m_hitTimer, dt)) return;
    m_hitTimer = kHitInterval;
    checkRectDamageHumanCharactersByTower(*this);
}

void TowerAsgardTrapRotator::checkRectDamageHumanCharactersByTower(const TowerBase& tower) const {
    int cuts = 0;
    for (CharacterBase* unit : missile::groundUnits(missile::Side::Human)) {
        if (!Util::isCollisionRect(unit->getRect(), tower.getRect())) continue;
        const bool critical = rollCritical();
        unit->damageByTower(getAttackPower(critical), &tower, hitKindOf(critical), row().knockback_big, true);
        if (unit->canKnockback(critical, row().knockback_force, row().knockback_rate)) {
            unit->playAction(ActionType::Damage, ActionArgument::knockback(row().knockback_big));
        }
        // Counted after the hit, so an att_count of 3 ends the pass at the third unit, and 0 still
        // lets one be hit.
        if (++cuts >= row().att_count) return;
    }
}
