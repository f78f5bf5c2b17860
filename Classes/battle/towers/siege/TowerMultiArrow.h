// The front tower of a siege base. Its fall wakes the cannon tower's defenders and lets the war machine advance.
#pragma once

#include "battle/towers/siege/SiegeTower.h"

class TowerMultiArrow : public SiegeTower {
public:
    TowerMultiArrow() : SiegeTower(DeckType::DefenceArrowTower) {}
    bool initTower(const TowerInitData& data) override;

private:
    void startDie() override;
    bool mayRelease(float dt) override;

    float m_firstReleaseDelay = 0;
};
