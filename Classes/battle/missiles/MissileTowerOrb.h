// A pulsing orb that an enemy tower sends to a point on the ground, through the human units in its way.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileTowerOrb : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    void playAction(float targetX);

private:
    HitKind getHitType() const;
    void checkDamageByHumanCharacters();
};
