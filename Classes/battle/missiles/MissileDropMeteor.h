// A meteor whose fall is its skeleton's animation. It strikes at a moment of that animation, under one of its bones.
#pragma once

#include "battle/missiles/PersistentMissile.h"

class MissileDropMeteor : public PersistentMissile {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    engine::Vec2 getHitPoint() const;
    bool checkDamageByHumanTank(engine::Vec2 hitPoint);
    void checkDamageByFlyCharacters(engine::Vec2 hitPoint);
    void strikeGround(float x);
    /// Also leaves the follow-up missile of the kinds that have one. Only in the battle scene.
    void playGroundEffect(engine::Vec2 at) const;
};
