// Runs what a battle's triggers start beside the stage's own waves: extra waves, and volleys from the sky.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

class GameEventMissile;
class GameEventWave;

enum class WavePlacement { AtBase = 1, ScatteredBehind = 2, Beside = 3 };

struct EventWave {
    int waveId = 0;
    WavePlacement placement = WavePlacement::AtBase;
    bool humanTeam = false;
    engine::Vec2 position;
    int range = 0;  // How far from the position its units are placed.
    int level = 0;  // Above 0, it replaces the levels of the wave file.
};

class GameEventManager {
public:
    static GameEventManager* getInstance();

    /// Wave id 0 is none.
    void addWave(const EventWave& wave);
    /// The missiles are always the enemy's.
    void addGlobalSkill(int skillId, float x, int grade = 1);
    void update(float dt);
    void releaseWaves();
    void releaseSkills();
    /// Ends every event.
    void releaseManager();

private:
    void updateWaves(float dt);
    void updateGlobalSkills(float dt);

    // Shared, since an event may start others, or end the battle and with it all events, while it is stepped.
    std::vector<std::shared_ptr<GameEventWave>> m_waves;
    std::vector<std::shared_ptr<GameEventMissile>> m_skills;
};
