// The outside accounts that a player can link to the game, and the platform's leaderboards and achievements.
#pragma once

enum class Leaderboard { Arena = 1, Siege = 2 };

class PlatformManager {
public:
    static PlatformManager* getInstance();

    void requestScore(Leaderboard leaderboard, int score);
};
