// The war machine's bolt or axe, which pierces several units on its way down.
#pragma once

#include "battle/missiles/TankShot.h"

class MissileTankArrow : public TankShot {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    /// The bolt's point is its front end; an axe spins about its middle.
    engine::Rect getRect() const override;
    engine::Rect getRectLocal() const override { return getAnchoredRect(getBullet() == Bullet::Arrow ? 1 : 0.5f); }

private:
    bool isAxe() const { return getBullet() == Bullet::Axe; }
    bool checkDamageByFlyCharacters();
    bool checkDamageByUndeadCharacters();
    bool hasStruck(const CharacterBase* unit) const;
    void checkGround();
    void playStoneBowEffect(engine::Vec2 at) const;
};
