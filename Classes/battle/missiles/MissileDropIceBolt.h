// Falls from the top of the screen, through flyers and towers, and smashes the units where it lands.
#pragma once

#include "battle/missiles/MissileField.h"
#include "battle/missiles/PersistentMissile.h"

class MissileDropIceBolt : public PersistentMissile {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;

private:
    void checkDamageByFlyCharacters();
    void checkGround();
    void checkDamageByCharacters(missile::Side side);
};
