// A bubbling pool that poisons the player's units.
#pragma once

#include "battle/towers/hazards/GroundHazard.h"

class TowerPosion : public GroundHazard {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    void createPoison();
    void playPoisonBubbleEffect(engine::Vec2 at) const;
};
