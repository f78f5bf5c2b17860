// The outside accounts that a player can link to the game, and the platform's leaderboards and achievements.
#pragma once

#include <string>

enum class Leaderboard { Arena = 1, Siege = 2 };

class PlatformManager {
public:
    static PlatformManager* getInstance();

    void requestScore(Leaderboard leaderboard, int score);
    void requestAchievement(const std::string& achievementId);

    /// Whether screens show the developers' log of the linked accounts.
    bool isLogVisible() const { return m_logVisible; }

private:
    bool m_logVisible = false;
};
