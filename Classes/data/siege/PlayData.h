// One siege from its matching to its result, and all that a replay of it needs.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/items/ItemDataUnit.h"
#include "data/siege/InputEventData.h"
#include "data/siege/MultiTowerData.h"

/// The defender.
struct MultiEnemyInfo {
    void reset() { *this = {}; }
    ItemDataUnit* getItemDataUnit(const std::string& uniqueId);
    const ItemDataUnit* getItemDataUnit(const std::string& uniqueId) const;
    /// The unique ids of the units in that tower.
    std::vector<std::string> getTowerDecks(int towerId) const;

    std::string m_uuid;
    int m_level = 1;
    std::string m_name = "empty";
    int m_warfareId = 0;
    int m_rank = 0;
    int m_score = 0;
    int m_totalUsers = 0;
    std::string m_photoUrl;
    int m_guildLevel = 1;
    int m_guildIconBack = 0;
    int m_guildIconFront = 0;
    std::string m_guildName;
    std::vector<MultiTowerData> m_towers;
    std::map<std::string, ItemDataUnit> m_units;  // By unique id.
    std::vector<int> m_buffs;
};

struct MultiAttackerInfo {
    void reset() { *this = {}; }

    std::string m_uuid;
    int m_level = 1;
    std::string m_name = "empty";
    std::string m_photoUrl;
    std::vector<std::string> m_deck;
    std::map<std::string, ItemDataUnit> m_units;  // By unique id.
    std::vector<int> m_buffs;
};

/// The attacker's war machine.
struct TankInfo {
    void reset() { *this = {}; }

    int m_type = 0;
    int m_level = 1;
    std::array<int, 4> m_skillLevels{};  // From 1.
};

struct MultiResultData {
    void reset() { m_win = false; }

    bool m_win = false;
};

struct ReplayData {
    /// Keeps the seed.
    void reset() { m_events.clear(); }

    int m_randomSeed = 0;
    std::vector<InputEventData> m_events;
};

struct PlayData {
    void reset();

    std::string m_clientVersion;
    TankInfo m_tank;
    MultiEnemyInfo m_enemy;
    MultiAttackerInfo m_attacker;
    MultiResultData m_result;
    ReplayData m_replay;
};
