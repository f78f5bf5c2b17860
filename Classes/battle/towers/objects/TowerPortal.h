// A portal that units walk through. Its two halves lie on the ground layer, before and behind them, and its ruin stays
// there.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerPortal : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    void startDie() override;

    engine::WeakPtr<RigAniNode> m_front;
    engine::WeakPtr<RigAniNode> m_back;
};
