// The boss that all players fight for a week: its stage, the ranking, and the player's last fight and last season.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Lookup.h"
#include "data/modes/RewardResetWindow.h"
#include "data/modes/SeasonRewards.h"

struct WorldBossRankingData {
    std::string m_uuid;
    std::string m_name;
    int m_level = 1;
    int m_rank = 0;
    std::int64_t m_score = 0;
    int m_stage = 1;
    std::string m_photoUrl;
};

struct WorldBossRankingDataMine : WorldBossRankingData {
    void reset() { m_weeklyCount = m_playCount = 0; }

    int m_weeklyCount = 0;
    int m_playCount = 0;
};

struct WorldBossData {
    int m_stageTemplateId = 0;
    int m_reserved = 0;
    int m_totalPlayers = 0;
};

struct WorldBossLastSeasonInfo {
    std::int64_t m_score = 0;
    int m_weeklyCount = 0;
    int m_totalPlayers = 0;
    int m_rank = 0;
    bool m_present = false;
};

class WorldBossManager : public RewardResetWindow, public SeasonRewards {
public:
    static WorldBossManager* getInstance();

    /// The share of ranked players above a rank, in percent, when it can be told: some players are ranked, the rank
    /// is not below 1, and the score is above 0. A rank past their number is 100.
    static std::optional<float> percentileOf(int rank, int totalPlayers, std::int64_t score);

    void setWorldBossData(const WorldBossData& data) { m_boss = data; }
    int getWorldBossStageTemplateId() const { return m_boss.m_stageTemplateId; }
    int getTotalPlayerCount() const { return m_boss.m_totalPlayers; }
    void setWorldBossMode(bool running) { m_worldBossMode = running; }
    bool isWorldBossMode() const { return m_worldBossMode; }

    /// Takes neither the stage nor the photo.
    void setMyRankingData(const WorldBossRankingDataMine& mine);
    const WorldBossRankingDataMine& getMyRankingData() const { return m_mine; }
    void resetMyRankingData() { m_mine.reset(); }
    void setMyRanking(int rank) { m_mine.m_rank = rank; }
    int getMyRanking() const { return m_mine.m_rank; }
    void setTotalScore(std::int64_t score) { m_mine.m_score = score; }
    std::int64_t getTotalScore() const { return m_mine.m_score; }
    void setWorldBossPlayCount(int count) { m_mine.m_playCount = count; }
    int getWorldBossPlayCount() const { return m_mine.m_playCount; }

    // The last fight.
    void setOldMyRanking(int rank) { m_oldRank = rank; }
    int getOldMyRanking() const { return m_oldRank; }
    void setAddGold(int gold) { m_addGold = gold; }
    int getAddGold() const { return m_addGold; }
    void setAddScore(int score) { m_addScore = score; }
    int getAddScore() const { return m_addScore; }

    void insertRankingData(const WorldBossRankingData& row) { m_ranking.push_back(row); }
    const WorldBossRankingData* getRankingData(int index) const { return elementAt(m_ranking, index); }
    int getRankingDataCount() const { return static_cast<int>(m_ranking.size()); }
    void removeAllRankingDatas() { m_ranking.clear(); }

    void setLastSeasonRewardInfo(std::int64_t score, int weeklyCount, int totalPlayers, int rank) {
        m_lastSeason = {score, weeklyCount, totalPlayers, rank, true};
    }
    void resetLastSeasonRewardInfo() { m_lastSeason = {}; }
    const WorldBossLastSeasonInfo& getLastSeasonRewardInfo() const { return m_lastSeason; }

private:
    WorldBossRankingDataMine m_mine;
    WorldBossData m_boss;
    std::vector<WorldBossRankingData> m_ranking;
    WorldBossLastSeasonInfo m_lastSeason;
    int m_addGold = 0;
    int m_addScore = 0;
    int m_oldRank = 0;
    bool m_worldBossMode = false;
};
