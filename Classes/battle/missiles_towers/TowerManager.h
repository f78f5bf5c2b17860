// Makes, owns, steps and finds the towers of the battlefield.
#pragma once

class TowerBase;

class TowerManager {
public:
    static TowerManager* sharedTowerManager();

    /// The living towers of a side.
    int getTowerCount(bool humanSide) const;

    // The first tower that can be attacked; null when there is none.
    TowerBase* getFirstHumanTower(bool includeAir) const;
    TowerBase* getFirstUndeadTower(bool includeAir) const;
    /// The cannon tower of a siege; null when there is none.
    TowerBase* getMultiCannon() const;
    /// The control building of the village; null when there is none.
    TowerBase* getControl() const;
};
