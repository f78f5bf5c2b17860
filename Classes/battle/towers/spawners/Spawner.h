// What the nests share: now and then they roll a wave, and let its units out one by one.
#pragma once

#include <array>

#include "battle/towers/TowerBase.h"

class Spawner : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    /// Rolls a wave at once.
    void startWave();

protected:
    void updateWave(float dt);
    void playDamageEffect() override { startColor(); }

private:
    struct Slot {
        int countLeft = 0;
        float timer = 0;
    };

    virtual void createUndeadUnit(int templateId, int level) = 0;

    const TowerWaveTemplate* m_wave = nullptr;
    float m_waveTimer = 0;
    std::array<Slot, 3> m_slots{};
};
