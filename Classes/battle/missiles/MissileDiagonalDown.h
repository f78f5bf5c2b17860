// A shot that slopes down to the ground and damages the units around where it lands. Some leave a fire there, fire
// another missile, or hatch a wave.
#pragma once

#include "battle/missiles/PersistentMissile.h"

class MissileDiagonalDown : public PersistentMissile {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    void updateFire(float dt);
    float getGroundY() const;
    void checkGround();
    void hatch(engine::Vec2 at);
    void damageArea(bool unlimited);
    void createWitchFireEffect();
    void playGroundEffect(engine::Vec2 at) const;

    bool m_burning = false;
    RigAniNode* m_fire = nullptr;
    float m_fireTimeLeft = 0;
    float m_fireTickTimer = 0;
};
