// A short-lived sheet of ice that helps its own side and hinders the other.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerIcyRoad : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    /// Its pictures go with it; there is nothing to take down first.
    void releaseTower() override {}
};
