/*
 * Provides the one shared boss record and works out how high a rank is. percentileOf is static and
 * reads nothing from that record.
 */
#include "data/modes/WorldBossManager.h"

#include "foundation/Util.h"

WorldBossManager* WorldBossManager::getInstance() {
    static WorldBossManager instance;
    return &instance;
}

void WorldBossManager::setMyRankingData(const WorldBossRankingDataMine& mine) {
    m_mine.m_uuid = mine.m_uuid;
    m_mine.m_name = mine.m_name;
    m_mine.m_level = mine.m_level;
    m_mine.m_rank = mine.m_rank;
    m_mine.m_score = mine.m_score;
    m_mine.m_weeklyCount = mine.m_weeklyCount;
    m_mine.m_playCount = mine.m_playCount;
}

std::optional<float> WorldBossManager::percentileOf(int rank, int totalPlayers, std::int64_t score) {
    constexpr float kLast = 100;
    if (totalPlayers < 1 || score <= 0) return std::nullopt;
    // A place past the count is among the last, not the first.
    if (rank > totalPlayers) return kLast;
    // Counts the players above: rank 51 of 200 gives 50 / 200 * 100 = 25, while rank 0 gives -0.5
    // and so no value.
    const float share = static_cast<float>(rank - 1) / static_cast<float>(totalPlayers) * 100;
    if (Util::isBelow(share, 0.0f)) return std::nullopt;
    return share;
}
