/*
 * Waits for a human flyer in scope, then climbs with growing speed and bursts on the first flying
 * human unit whose rectangle it overlaps.
 */
#include "battle/towers/siege/TowerAirBomb.h"

#include "battle/missiles/MissileField.h"
#include "battle/towers/TowerField.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "foundation/Util.h"

namespace {
constexpr float kRiseAcceleration = 1000;
}  // namespace

bool TowerAirBomb::isTriggered(float from, float to) const {
    return tower::units().isInScopeHumanFlyCharacter(from, to);
}

void TowerAirBomb::updateSprung(float dt) {
    // The speed grows before the move: from 100, a step of 0.1 gives 200 and a climb of 20.
    m_riseSpeed += dt * kRiseAcceleration;
    setPositionY(getPositionY() + dt * m_riseSpeed);
    for (CharacterBase* unit : missile::flyingUnits(missile::Side::Human)) {
        // Leaving at the first overlap limits the bomb to one victim.
        if (Util::isCollisionRect(getRect(), unit->getRect())) return playEffectAndDamage(*unit);
    }
}

void TowerAirBomb::playEffectAndDamage(CharacterBase& unit) {
    const bool critical = rollCritical();
    unit.damageByTower(getAttackPower(critical), this, hitKindOf(critical), false, false);
    tower::burst(getPosition());
    setDelete(true);
}
