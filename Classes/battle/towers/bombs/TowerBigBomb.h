// A stack of powder that blasts both sides when it is destroyed.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerBigBomb : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;

private:
    void playDamageEffect() override { startColor(); }
    void startDie() override;
    void playEffectAndCheckDamage();
};
