// A bog that hinders the other side's units.
#pragma once

#include "battle/towers/hazards/GroundHazard.h"

class TowerSwamp : public GroundHazard {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
};
