// Niflheim's cold lava, whose curse is not renewed on a unit that still suffers from it. Dead, it cools.
#pragma once

#include "battle/towers/hazards/GroundHazard.h"

class TowerNiflLava : public GroundHazard {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    void curseNewcomers() const;

    float m_coolingTime = 0.5f;
};
