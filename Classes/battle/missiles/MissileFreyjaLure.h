// Freyja's lure. It glides along the ground and bursts on the first unit it touches, which changes sides.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileFreyjaLure : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    enum class MissileState { Move = 0, Burst = 1 };

    /// Plays the state's animation once.
    void setState(MissileState state);
    void glide(float dt);
    bool checkDamage();

    MissileState m_state = MissileState::Move;
    float m_speedRamp = 0;
    float m_sinkSpeed = 130;
    float m_endX = 0;
};
