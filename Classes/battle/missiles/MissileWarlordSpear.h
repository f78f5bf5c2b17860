// A thrown spear that pierces several units, and fades where it sticks: in the ground, a shield, a tower or the castle.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileWarlordSpear : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getTrailingRect(); }
    void fadeOut();

private:
    bool checkDamageByUndeadCastle();
    void checkDamageByCharacters();

    bool m_fading = false;
    float m_fadeTimer = 0;
};
