// The arena's opponent, and the player's last season.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/items/ItemDataUnit.h"

struct ArenaEnemyInfo {
    /// Keeps the name.
    void reset() { *this = {.m_name = m_name}; }

    std::string m_uuid;
    int m_level = 0;
    std::string m_name;
    int m_guildIcon = 0;
    std::string m_guildName;
    int m_rank = 0;
    int m_score = 0;
    std::array<ItemDataUnit, 8> m_units;  // By unit class, from 1.
    std::vector<int> m_buffs;
    std::string m_photoUrl;
    int m_guildLevel = 1;
    int m_guildIconBack = 0;
    int m_guildIconFront = 0;
};

struct ArenaLastSeasonInfo {
    int m_score = 0;
    int m_playCount = 0;
    int m_bestRelayWins = 0;
    int m_totalUsers = 0;
    int m_rank = 0;
    bool m_present = false;
};
