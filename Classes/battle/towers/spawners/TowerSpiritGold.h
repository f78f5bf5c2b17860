// A spirit stone. At its moment of the battle it hatches one enemy, unless it has been destroyed by then.
#pragma once

#include "battle/towers/TowerBase.h"
#include "engine/core/Ref.h"

class RigSkeletonData;

class TowerSpiritGold : public TowerBase {
public:
    ~TowerSpiritGold() override;
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getHangingRect(); }

private:
    void playDamageEffect() override { startColor(); }
    void startDie() override;
    /// Its skeleton is read for it alone, not shared through the cache.
    void createSkeletonData(int kind);
    void releaseSkeletonData();
    /// Whether the battle has been played long enough for it to hatch.
    bool isCheckRegenTime() const;
    /// Whether the hatching has run its length.
    bool isAniEndCheck(float clock) const;
    void createUndeadUnit(int kind, engine::Vec2 at, int level) const;

    engine::RefPtr<RigSkeletonData> m_skeletonData;
    bool m_hatching = false;
    float m_hatchClock = 0;
};
