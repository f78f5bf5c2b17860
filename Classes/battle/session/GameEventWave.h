// One extra wave, played from its wave file and placed by what started it.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/WaveSchedule.h"

class GameEventWave {
public:
    void initWave(const EventWave& wave);
    void update(float dt);
    bool isEnd() const { return !m_schedule.upcoming(); }

private:
    void spawn(const WaveTemplate& row) const;
    void placeOnGround(CharacterBase& unit) const;
    void dropSpider(CharacterBase& spider) const;
    /// Past the wave's range toward its own side's base, by a random distance below `spread`.
    float drawXBeside(int spread) const;

    EventWave m_wave;
    WaveSchedule m_schedule;
};
