/*
 * Lights its fuse when the tank is in scope and, once that runs out, hurts the tank at its front
 * and bursts.
 */
#include "battle/towers/siege/TowerTankBomb.h"

#include "battle/machine/HumanTank.h"
#include "battle/towers/TowerField.h"
#include "battle/units/CharacterManager.h"
#include "foundation/Timers.h"

bool TowerTankBomb::isTriggered(float from, float /*to*/) const {
    return tower::units().isInScopeHumanTank(from);
}

void TowerTankBomb::updateSprung(float dt) {
    if (!timers::runsOut(m_fuse, dt)) return;
    const bool critical = rollCritical();
    const float power = getAttackPower(critical);
    // The distance is not checked again, and the bomb bursts even without a tank.
    if (HumanTank* tank = tower::units().getHumanTank()) {
        tank->doDamage(power, hitKindOf(critical), {tank->getFrontX(), getPositionY()});
    }
    tower::burst(getPosition());
    setDelete(true);
}
