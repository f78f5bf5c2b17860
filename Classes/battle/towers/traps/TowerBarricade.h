// A wall that units must break through.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerBarricade : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;

private:
    void playDamageEffect() override { playWallDamageEffect(); }
};
