// A bullet that flies level and strikes the first ground unit it reaches. The dark and the gold one burst there.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileSkeletonBullet : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getTrailingRect(); }

private:
    bool checkDamageByCharacters();
    void strike(CharacterBase* unit);
    void blast(float x);
};
