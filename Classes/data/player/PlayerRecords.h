// The small records and codes of GameDataManager.
#pragma once

#include <array>
#include <string>

struct StageInfo {
    void reset() { *this = {}; }

    int stage = 0;
    int star = 0;
};

/// The gold and keys stored in the base. The times are milliseconds.
struct StorageData {
    double startTime = 0;
    double stepTime = 0;
    double remainTime = 0;
    int gold = 0;
    int key = 0;
    int goldCapacity = 0;
    int keyCapacity = 0;
};

/// An attack on the base while the player was away.
struct EnemyAttackAlramData {
    std::string name;
    int level = 1;
    int plunderGold = 0;
    int plunderKey = 0;
    int trophy = 0;
    int elapsedTime = 0;  // Milliseconds.
};

/// One battle in the attack or the defence log.
struct PlayLogData {
    /// The most recent battle comes first.
    bool operator<(const PlayLogData& other) const { return elapsedTime < other.elapsedTime; }

    int id = 0;
    bool win = false;
    std::string opponentUuid;
    std::string opponentName;
    int guildIconIndex = 0;
    std::string guildName;
    int trophy = 0;
    int trophyChange = 0;
    int plunderGold = 0;
    int plunderKey = 0;
    int tankType = 0;
    std::array<int, 16> units{};
    std::string replayId;
    int elapsedTime = 0;  // Milliseconds.
};

/// What an acquired resource added.
struct RewardDataOut {
    int resourceClass = 0;
    int value = 0;
};

enum class InvenSlotState { Fits = 0, Expandable = 1, AtMaximum = 2 };

enum class PartyState { Full = 1, Locked = 2, Incomplete = 3, Selected = 4 };

enum class PushOption { DayAndNight = 1, DayOnly = 2, Off = 3 };

enum class ContinueBattleOption {
    AutoPopupClose = 0,
    StopOnDefeat = 1,
    StopOnFullItemInven = 2,
    StopOnFullHeroInven = 3,
};
