// What the arrow tower and the cannon tower of a stage share: a body, and a barrel on its "shoot" bone.
#pragma once

#include "battle/towers/launchers/TowerLauncher.h"

class StageLauncher : public TowerLauncher {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    virtual float getMuzzleLength() const = 0;
    virtual bool holdsFire() const { return false; }
    void playDamageEffect() override;
};
