/*
 * Sets up the shared tower state, then the body, and fails if the former fails.
 */
#include "battle/towers/siege/TowerMultiConstructionBuilding.h"

#include "battle/towers/TowerInitData.h"

bool TowerMultiConstructionBuilding::initTower(const TowerInitData& data) {
    if (!TowerBase::initTower(data)) return false;
    initBody();
    return true;
}
