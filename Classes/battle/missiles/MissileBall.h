// Rolls along the ground, hitting each unit once, and explodes at the end of its way. One kind brakes instead, and
// leaves a tower there.
#pragma once

#include "battle/missiles/PersistentMissile.h"

class MissileBall : public PersistentMissile {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    void updateBrake();
    bool checkDamageUndeadPortal();
    bool checkDamageHumanTank();
    void checkDamageByCharacters();
    bool hasRolledInto(const CharacterBase* unit) const;
    void deleteEffect(engine::Vec2 at);

    float m_speedFactor = 0;
    float m_endX = 0;
    bool m_towerMade = false;
};
