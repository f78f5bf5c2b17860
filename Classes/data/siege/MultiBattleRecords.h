// The records of the siege mode's standing, log, rankings and history. A tier is a row of the warfare table.
#pragma once

#include <string>

struct WarfareTemplate;

/// The player's own standing, in this season or the last.
struct MyMultiBattleInfoData {
    void reset() { *this = {.m_seasonRewardStart = m_seasonRewardStart}; }

    int m_warfarePoint = 0;
    int m_total = 0;
    int m_rank = 0;
    int m_attackWinCount = 0;
    int m_attackCount = 0;
    int m_defenseWinCount = 0;
    int m_defenseCount = 0;
    double m_resetTime = 0;
    double m_seasonRewardStart = 0;
    std::string m_photoUrl;
    const WarfareTemplate* m_tier = nullptr;
};

/// One of the player's recent sieges. The person described is the other side.
struct MultiBattleInfoData {
    std::string m_photoUrl;
    int m_index = -1;
    std::string m_uuid;
    std::string m_name;
    int m_level = 1;
    double m_time = 0;
    bool m_attacked = false;  // The player was the attacker.
    bool m_revengePossible = true;
    bool m_replayPossible = true;
    std::string m_clientVersion;
    std::string m_replayKey;
    bool m_pointsGained = false;
    int m_pointChange = 0;  // The player's.
    int m_honorChange = 0;
    int m_stage = 1;
    const WarfareTemplate* m_tier = nullptr;
};

struct MultiBattleRankingData {
    std::string m_uuid;
    std::string m_photoUrl;
    int m_rank = 0;
    const WarfareTemplate* m_tier = nullptr;
    int m_level = 1;
    std::string m_name;
    int m_score = 0;
    int m_stage = 1;
};

/// An attack that the player suffered while away.
struct MultiBattleLogData {
    std::string m_attackerName;
    int m_attackerLevel = 1;
    int m_attackerWarfareId = 0;
    std::string m_attackerPhotoUrl;
    double m_time = 0;
    double m_readTime = 0;
    int m_pointChange = 0;
};

/// How the last siege moved the player's tier.
enum class TierGradeState { None = 0, TierUp = 1, TierDown = 2, GradeUp = 3, GradeDown = 4 };
