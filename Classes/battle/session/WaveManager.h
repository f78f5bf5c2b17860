// Sends a stage's waves of enemies onto the battlefield, each row of its wave file at its time.
#pragma once

#include <vector>

#include "templates/battle/WaveTemplate.h"

class WaveManager {
public:
    static WaveManager* sharedWaveManager();

    /// Appends the rows of a wave file; `release` and `reset` come first.
    void load(int waveId);
    /// Forgets the rows.
    void release() { m_waves.clear(); }
    void reset();
    void restartWave();
    void update(float dt);

    void setPauseWave(bool paused) { m_paused = paused; }
    /// Whether every row has spawned.
    bool isEndWave() const { return m_ended; }
    const std::vector<WaveTemplate>& getWaveTemplates() const { return m_waves; }

private:
    std::vector<WaveTemplate> m_waves;
    bool m_paused = false;
    bool m_ended = false;
};
