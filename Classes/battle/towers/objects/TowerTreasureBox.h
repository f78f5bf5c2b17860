// A chest. Broken open, it may hold a money bag for the battle's takings.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerTreasureBox : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;

private:
    void playDamageEffect() override { startColor(); }
    void startDie() override;
    /// Null for none. Draws from the shared generator.
    const ItemTemplate* drawPrize() const;
    void showMoneyBag(int gold);
};
