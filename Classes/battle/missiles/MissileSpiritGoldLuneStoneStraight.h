// A rune stone that flies level and explodes on what it hits, or at the end of its range.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileSpiritGoldLuneStoneStraight : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override;

private:
    void setExplosion();
    void checkDamageByHumanTank();
    void checkDamageByHumanCharacters();
    void checkDamageByUndeadCharacters();

    bool m_exploded = false;
    float m_explosionClock = 0;
};
