// Flies out, slows, and comes home, hitting each ground unit once on either leg.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileBoomerang : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    void checkDamageByCharacters();

    bool m_outgoing = true;
};
