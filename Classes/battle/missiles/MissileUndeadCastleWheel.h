// The castle's great wheel. It shakes the ground as it rolls over every human unit in its way, and then fades.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileUndeadCastleWheel : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    void checkDamageByHumanCharacter();
    void fade(float dt);
    /// The ground sways while the wheel rolls, until it has faded.
    void playShake();
    void stopShake();

    float m_fadeAlpha = 1;
};
