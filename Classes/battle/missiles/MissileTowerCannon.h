// An enemy tower's cannon ball, which its creator must move. It bursts on the war machine or on the ground.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileTowerCannon : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    bool checkDamageByHumanTank();
    void checkDamageByGround();
    void playCannonGroundEffect() const;
    void playCannonSkyEffect(engine::Vec2 at) const;
};
