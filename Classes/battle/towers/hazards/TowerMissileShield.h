// A dome that destroys the player's missiles as they fly into it.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerMissileShield : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    /// Its pictures go with it; there is nothing to take down first.
    void releaseTower() override {}

private:
    void startDie() override { destroy(); }
    /// It goes on stopping missiles while its burst plays.
    void destroy();
    bool isEntering(const MissileBase& shot) const;
    void stop(MissileBase& shot) const;
    float getRadius() const { return row().getAttackScope(1); }
};
