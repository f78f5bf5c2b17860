/*
 * Flashes and shows a crash effect when damaged; once destroyed, it harms both sides and marks
 * itself for deletion.
 */
#include "battle/towers/bombs/TowerPoisonBomb.h"

#include "battle/towers/TowerInitData.h"

bool TowerPoisonBomb::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody();
    return true;
}

void TowerPoisonBomb::playDamageEffect() {
    startColor();
    playCrashEffect({-25, 10, 50, 40});
}

void TowerPoisonBomb::startDie() {
    blastBothSides();
    setDelete(true);
}
