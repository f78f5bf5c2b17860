#include "battle/towers/TowerManager.h"

#include "foundation/NotBuiltYet.h"

TowerManager* TowerManager::sharedTowerManager() {
    static TowerManager instance;
    return &instance;
}

int TowerManager::getTowerCount(bool) const {
    NOT_BUILT_YET();
    return 0;
}

TowerBase* TowerManager::getFirstHumanTower(bool) const {
    NOT_BUILT_YET();
    return nullptr;
}

TowerBase* TowerManager::getFirstUndeadTower(bool) const {
    NOT_BUILT_YET();
    return nullptr;
}

TowerBase* TowerManager::getMultiArrow() const {
    NOT_BUILT_YET();
    return nullptr;
}

TowerBase* TowerManager::getMultiCannon() const {
    NOT_BUILT_YET();
    return nullptr;
}

TowerBase* TowerManager::getControl() const {
    NOT_BUILT_YET();
    return nullptr;
}
