// Sends a stage's waves of enemies onto the battlefield, each row of its wave file at its time.
#pragma once

#include "battle/session/WaveSchedule.h"

class WaveManager {
public:
    static WaveManager* sharedWaveManager();

    /// Appends the rows of a wave file; `release` and `reset` come first.
    void load(int waveId);
    /// Forgets the rows.
    void release() { m_schedule.clear(); }
    void reset();
    /// All three, for another stage. An id below 1 leaves it without waves.
    void reload(int waveId);
    void restartWave();
    void update(float dt);

    void setPauseWave(bool paused) { m_paused = paused; }
    /// Whether every row has spawned.
    bool isEndWave() const { return m_ended; }
    const std::vector<WaveTemplate>& getWaveTemplates() const { return m_schedule.rows(); }
    /// Of all the units that one row of that kind brings.
    static int getHP(int unitId, int level);

private:
    void init();
    void calculateHP();
    void nextWave();
    static void createUndeadUnit(const WaveTemplate& row);

    WaveSchedule m_schedule;
    bool m_paused = false;
    bool m_ended = false;
};
