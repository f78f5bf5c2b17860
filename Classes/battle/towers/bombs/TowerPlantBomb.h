// A spore plant that bursts over the player's units when it is cut down.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerPlantBomb : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;

private:
    void playDamageEffect() override { startColor(); }
    void startDie() override;
    void playEffectAndcheckDamage();
};
