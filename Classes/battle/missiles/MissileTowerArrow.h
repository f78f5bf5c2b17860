// An enemy tower's arrow, which its creator must move. It stops at the war machine, a human unit or the ground.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileTowerArrow : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getAnchoredRect(0); }

private:
    bool checkDamageByHumanCharacters();
    void checkGround();
};
