// The rear tower of a siege base. Its defenders wait for the arrow tower's fall, and its own fall wins the siege.
#pragma once

#include "battle/towers/siege/SiegeTower.h"

class TowerMultiCannon : public SiegeTower {
public:
    TowerMultiCannon() : SiegeTower(DeckType::DefenceCannonTower) {}
    bool initTower(const TowerInitData& data) override;
    void setMultiWaveStart(bool started) { m_waveStarted = started; }
    bool isMultiWaveStart() const { return m_waveStarted; }

private:
    void startDie() override;
    bool mayRelease(float /*dt*/) override { return m_waveStarted; }

    bool m_waveStarted = false;
};
