// A ball of magic that flies level, or at a flyer, through several units. One kind grows in size and power on its way.
#pragma once

#include "battle/missiles/MissileBase.h"

class MissileWizardMarble : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    void setAirTargetPos(engine::Vec2 target) override;
    bool playImpactEffect() override;

private:
    void grow(float dt);
    void updateCheckDamage();
    bool checkDamageByUndeadCastle();
    bool checkDamageByCharacters();
    bool checkDamageByUndeadFlyCharacters();

    bool m_airTarget = false;
    float m_growthTimer = 0;
};
