// A vat of poison that harms both sides when it is destroyed. Its gas is the row's break effect.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerPoisonBomb : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;

private:
    void playDamageEffect() override;
    void startDie() override;
};
