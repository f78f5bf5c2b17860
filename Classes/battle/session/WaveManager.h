// Sends a stage's waves of enemies onto the battlefield.
#pragma once

#include <memory>
#include <vector>

class WaveTemplate;

class WaveManager {
public:
    static WaveManager* sharedWaveManager();

    /// Forgets the loaded waves.
    void release() { m_waves.clear(); }

private:
    std::vector<std::shared_ptr<const WaveTemplate>> m_waves;
};
