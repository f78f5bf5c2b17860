// A stream of lava that keeps the player's units burning while they wade through it.
#pragma once

#include "battle/towers/hazards/GroundHazard.h"

class TowerLava : public GroundHazard {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    /// Lava always counts as invincible.
    virtual bool isSuper() const { return true; }

private:
    void createLava();
};
