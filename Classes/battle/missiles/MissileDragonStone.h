// A spinning stone that is flung, slows, falls and smashes the enemies where it lands. Its picture flies, while the
// node stays at the layer's origin.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileDragonStone : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    /// Nothing until it comes down to the ground line; there it smashes.
    void checkGround(engine::Vec2 at);
    void playGroundBombEffect(engine::Vec2 at) const;
    void checkDamageByUndeadCharacter(engine::Vec2 at);

    engine::Vec2 m_stonePos;
};
