// A spore plant that bursts over the player's units when it is cut down.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerPlantBomb : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    /// Its skeleton flashes with it.
    void setColor(engine::Color3 color) override { tintWithSkeleton(color); }

private:
    void playDamageEffect() override { startColor(); }
    void startDie() override;
    void playEffectAndcheckDamage();
};
