// A rune stone that strikes the ground once, shortly after it appears. Its creator places it.
#pragma once

#include "battle/missiles/PersistentMissile.h"

class MissileSpiritGoldLuneStone : public PersistentMissile {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    void strike();

    float m_clock = 0;
    float m_previousClock = 0;
};
