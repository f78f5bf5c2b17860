// The war machine's bolt or axe, which pierces several units on its way down.
#pragma once

#include "battle/missiles/TankShot.h"

class MissileTankArrow : public TankShot {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getAnchoredRect(isAxe() ? 0.5f : 1); }

private:
    bool isAxe() const { return getBullet() == Bullet::Axe; }
    bool checkDamageByFlyCharacters();
    bool checkDamageByUndeadCharacters();
    bool hasStruck(const CharacterBase* unit) const;
    void checkGround();
    void playStoneBowEffect(engine::Vec2 at) const;
};
