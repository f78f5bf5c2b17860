// The gargoyle's glob, which slants straight down and poisons the human units where it lands.
#pragma once

#include "battle/missiles/PoisonGlob.h"

class MissileGargoylePoison : public PoisonGlob {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    void playImpactEffectSky(engine::Vec2 hitPoint) override { playPoisonBreak(hitPoint); }

private:
    void land();
};
