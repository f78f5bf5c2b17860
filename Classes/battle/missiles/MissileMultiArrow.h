// One arrow of an enemy tower's volley. It falls along a ballistic curve from the velocity that its creator sets.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileMultiArrow : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    bool checkDamageByHumanCharacters();
    void checkDamageByGround();
};
