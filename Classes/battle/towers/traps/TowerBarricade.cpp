/*
 * Gives the wall its body once the shared setup has succeeded.
 */
#include "battle/towers/traps/TowerBarricade.h"

#include "battle/towers/TowerInitData.h"

bool TowerBarricade::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody();
    return true;
}
