// The castle's beam between two points. After a moment it strikes the human units that it crosses, and fades.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileLaserBeam : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    void startLaserBeam(engine::Vec2 start, engine::Vec2 end);

private:
    void strike();

    engine::Vec2 m_beamEnd;
    float m_strikeDelay = 0;
    bool m_fading = false;
    float m_strength = 1;
};
