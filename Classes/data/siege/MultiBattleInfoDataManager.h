// The state of the siege mode, which the protocol calls warfare: the player's standing and tier, the log of recent
// sieges, the rankings and the attacks suffered.
#pragma once

#include <json/forwards.h>

#include <vector>

#include "data/Lookup.h"
#include "data/modes/RewardResetWindow.h"
#include "data/siege/MultiBattleRecords.h"
#include "data/siege/TierBadge.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

// Holds two standings and four lists that are filled separately. The getters hand out const
// references or pointers into these members, so a pointer to an entry must not be kept past the
// next change of its list.
class MultiBattleInfoDataManager : public RewardResetWindow {
public:
    using Rankings = std::vector<MultiBattleRankingData>;

    static MultiBattleInfoDataManager* sharedMultiBattleInfoDataManager();

    void init();
    /// Keeps the attacks suffered.
    void removeAll();

    // Standing.
    void setMyMultiBattleInfoData(const MyMultiBattleInfoData& record);
    // Resets the standing before reading it, so the attack and defense counts return to 0.
    void setMyMultiBattleInfoData(const Json::Value& data);
    const MyMultiBattleInfoData& getMyMultiBatleInfoData() const { return m_mine; }
    // Clears everything but the season reward start.
    void resetMyMultiBattleInfoData() { m_mine.reset(); }
    // Sets the points alone; the tier is not worked out anew.
    void setMyScore(int score) { m_mine.m_warfarePoint = score; }
    int getMyScore() const { return m_mine.m_warfarePoint; }
    void setMyRanking(int rank) { m_mine.m_rank = rank; }
    int getMyRanking() const { return m_mine.m_rank; }
    float getMyRankingRatio() const;
    void setMyWarfareTemplate(int id);
    // Returns the tier's row, not its id; null while no tier is known.
    const WarfareTemplate* getMyWarfareTemplateId() const { return m_mine.m_tier; }

    void setMyLastSeasonInfo(const MyMultiBattleInfoData& record);
    const MyMultiBattleInfoData& getMyLastSeasonInfo() const { return m_lastSeason; }
    void resetMyLastSeasonInfo() { m_lastSeason.reset(); }
    // The tier doubles as the sign that a last season is on record, so resetMyLastSeasonInfo()
    // also withdraws the reward.
    bool IsAbleLastSeasonReward() const { return m_lastSeason.m_tier != nullptr; }

    // Recent sieges, newest first.
    void responseMultiBattleInfo(const Json::Value& data);
    // Appends without sorting, so the caller must add entries from newest to oldest to keep the
    // order.
    void addMultiBattleInfoData(const MultiBattleInfoData& entry) { m_log.push_back(entry); }
    void removeMultiBattleInfoDatas() { m_log.clear(); }
    const std::vector<MultiBattleInfoData>& getMultiBattleInfoDatas() const { return m_log; }
    // The index follows the current order of the log, which each new reply rebuilds.
    const MultiBattleInfoData* getMultiBattleInfoData(int index) const { return elementAt(m_log, index); }
    int getMultiBattleInfoDataCount() const { return static_cast<int>(m_log.size()); }
    const MultiBattleInfoData* getMultiBattleInfoData_ByProfileImageUrl(const std::string& url) const;

    // Rankings.
    void responseMultiBattleRanking(const Json::Value& data);
    void removeAllMultiBattleRankingDatas();
    // Appends without sorting by rank; only rows read from a reply are put in order.
    void addMultiBattleRankingData(const MultiBattleRankingData& row) { m_ranking.push_back(row); }
    const Rankings& getMultiBattleRankingDatas() const { return m_ranking; }
    const MultiBattleRankingData* getMultiBattleRankingData(int index) const { return elementAt(m_ranking, index); }
    int getMultiBattleRankingDataCount() const { return static_cast<int>(m_ranking.size()); }
    const MultiBattleRankingData* getMultiBattleRankingData_ByProfileImageUrl(const std::string& url) const;
    void addMultiBattleRankingData_Friend(const MultiBattleRankingData& row) { m_friendRanking.push_back(row); }
    const Rankings& getMultiBattleRankingDatas_Friend() const { return m_friendRanking; }
    const MultiBattleRankingData* getMultiBattleRankingData_Friend(int index) const;
    int getMultiBattleRankingDataCount_Friend() const { return static_cast<int>(m_friendRanking.size()); }
    const MultiBattleRankingData* getMultiBattleRankingData_ByProfileImageUrl_Friend(const std::string& url) const;
    /// The tier that such a standing earns, or null.
    const WarfareTemplate* getWarfareTemplateIdByScore(int score, int rank, int total) const;

    // Attacks suffered.
    void InsertMultiBattleLogData(const MultiBattleLogData& entry) { m_history.push_back(entry); }
    // Inserting does not sort, so call this after a batch of inserts and before reading by index
    // if the newest should come first.
    void sortingMultiBattleLogData();
    int getMultiBattleLogDataCount() const { return static_cast<int>(m_history.size()); }
    const MultiBattleLogData* getMultiBattleLogData(int index) const { return elementAt(m_history, index); }
    void resetMultiBattleLogData() { m_history.clear(); }
    bool isMultiBattleLogData() const { return !m_history.empty(); }

    // The change of tier after a siege.
    void tierGradeEffectState(int newTierId);
    // Stays set after it is read; setTierGradeState() clears it with None.
    TierGradeState getTierGradeState() const { return m_tierGradeState; }
    void setTierGradeState(TierGradeState state) { m_tierGradeState = state; }
    // Both ids are 0 until a first change of tier has been recorded.
    int getWarfareTemplateId_Pre() const { return m_previousTierId; }
    int getWarfareTemplateId_Cur() const { return m_currentTierId; }
    // Kept apart from the two ids above: tierGradeEffectState() neither reads nor sets it.
    void setWarfareTemplateIDForMultiResult(int id) { m_resultTierId = id; }
    int getWarfareTemplateIDForMultiResult() const { return m_resultTierId; }

    /// Points, rank and ratio in one line; null for a player without a standing.
    engine::Label* createTierInfoLabel() const;
    /// Points, rank and top percentage in one line.
    std::string getStandingText() const;
    /// The tier's emblem over its grade marks; null without a tier.
    engine::Sprite* createTierIconSprite(float iconScale, float markScale, engine::Vec2 step) const;

private:
    // Gathers the points, rank, total and ratio of m_mine for the text and the label, so both show
    // the same figures.
    TierBadge::Standing standing() const;
    // Skips null rows and sorts by rank, best place first; rows of equal rank keep the order of
    // the reply.
    Rankings readRanking(const Json::Value& list) const;

    // The current season. Its m_total also serves as the total for every row read into the
    // rankings.
    MyMultiBattleInfoData m_mine;
    // Filled only by setMyLastSeasonInfo(); a null m_tier means there is no last season to reward.
    MyMultiBattleInfoData m_lastSeason;
    std::vector<MultiBattleInfoData> m_log;
    Rankings m_ranking;
    Rankings m_friendRanking;
    // Survives removeAll(); only resetMultiBattleLogData() empties it.
    std::vector<MultiBattleLogData> m_history;
    int m_previousTierId = 0;
    int m_currentTierId = 0;
    TierGradeState m_tierGradeState = TierGradeState::None;
    int m_resultTierId = 0;
};
