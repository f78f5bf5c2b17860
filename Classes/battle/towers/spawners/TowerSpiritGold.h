// A spirit stone. At its moment of the battle it hatches one enemy, unless it has been destroyed by then.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerSpiritGold : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getHangingRect(); }

private:
    void playDamageEffect() override { startColor(); }
    void startDie() override;
    /// Whether the battle has been played long enough for it to hatch.
    bool isCheckRegenTime() const;
    /// Whether the hatching has run its length.
    bool isAniEndCheck() const;
    void createUndeadUnit() const;

    bool m_hatching = false;
    float m_hatchClock = 0;
};
