// The state of a siege, live or replayed: the defender, the player's standing, and the cards still to be dealt.
#pragma once

#include <json/forwards.h>

#include "battle/BattleFwd.h"
#include "data/siege/PlayData.h"
#include "engine/core/Geometry.h"

namespace engine {
class Label;
}  // namespace engine

class MultiGameManager {
public:
    static MultiGameManager* sharedInstance();

    /// Notes the player's war machine and deck for the replay. A guild raid does so too, since it deals the same cards.
    void initMulti();

    /// A siege or its replay is running.
    void setMultiMode(bool running) { m_multiMode = running; }
    bool isMultiMode() const { return m_multiMode; }
    void setReplayMode(bool running) { m_replayMode = running; }
    bool isReplayMode() const { return m_replayMode; }
    /// A battle is prepared, but not entered.
    void setStandby(bool standby) { m_standby = standby; }
    bool isStandby() const { return m_standby; }
    void setRematch(bool rematch) { m_rematch = rematch; }
    bool isRematch() const { return m_rematch; }
    void setRevenge(bool revenge) { m_revenge = revenge; }
    bool isRevenge() const { return m_revenge; }

    // The defender
    void setEnemyInfo(const Json::Value& match);
    const MultiEnemyInfo& getEnemyInfo() const { return m_enemy; }
    MultiEnemyInfo* getEnemyInfoPointer() { return &m_enemy; }
    const std::string& getEnemyUUID() const { return m_enemy.m_uuid; }
    const std::string& getEnemyName() const { return m_enemy.m_name; }
    const std::string& getEnemyProfileUrl() const { return m_enemy.m_photoUrl; }
    int getEnemyLevel() const { return m_enemy.m_level; }
    void setEnemyWarfareID(int tierId) { m_enemy.m_warfareId = tierId; }
    int getEnemyWarfareID() const { return m_enemy.m_warfareId; }
    void setEnemyRanking(int rank) { m_enemy.m_rank = rank; }
    int getEnemyRanking() const { return m_enemy.m_rank; }
    /// In percent.
    float getEnemyRankingRatio() const;
    const std::vector<int>& getEnemyBuffs() const { return m_enemy.m_buffs; }
    void setTowerTotalHP(int hp) { m_towerTotalHP = hp; }
    int getTowerTotalHP() const { return m_towerTotalHP; }
    // Null when there is nothing to show.
    engine::Label* createTierInfoLabel() const;
    engine::Sprite* createTierIconSprite(float iconScale, float gradeScale, engine::Vec2 step) const;

    // The player's standing
    void setCurScore(int score) { m_score = score; }
    int getCurScore() const { return m_score; }
    void setCurRanking(int rank) { m_rank = rank; }
    int getCurRanking() const { return m_rank; }
    void setAddHonorPoint(int points) { m_addHonorPoint = points; }
    int getAddHonorPoint() const { return m_addHonorPoint; }
    void setFlagMyWarfareID(int tierId) { m_flagWarfareId = tierId; }
    int getFlagMyWarfareID() const { return m_flagWarfareId; }
    void setFlagMyRanking(int rank) { m_flagRank = rank; }
    int getFlagMyRanking() const { return m_flagRank; }
    int getChangeScore(bool win);

    // The cards
    void initUnitDeckCount();
    void setUnitDeckTotal(int cards) { m_deckTotal = cards; }
    int getUnitDeckTotal() const { return m_deckTotal; }
    void setUnitDeckRest(int cards) { m_deckRest = cards; }
    int getUnitDeckRest() const { return m_deckRest; }
    void minusUnitDeckRest();
    /// Deals a card, without touching the shared generator. Null when its unit is unknown.
    const ItemDataUnit* generateUnitDeck();
    /// The first in the deck, or null.
    const ItemDataUnit* getRusalkaWarrior() const;

    /// The order of the defender's towers.
    static bool compareEnemyTower(const MultiTowerData& a, const MultiTowerData& b) {
        return a.m_towerId < b.m_towerId;
    }

    // The records as a replay carries them
    static void setTankInfoToJosn(const TankInfo& info, Json::Value& json);
    static void setJsonToTankInfo(const Json::Value& json, TankInfo& info);
    static void setAttackerInfoToJosn(const MultiAttackerInfo& info, Json::Value& json);
    static void setJsonToAttackerInfo(const Json::Value& json, MultiAttackerInfo& info);
    static void setEnemyInfoToJosn(const MultiEnemyInfo& info, Json::Value& json);
    static void setJsonToEnemyInfo(const Json::Value& json, MultiEnemyInfo& info);
    static void setMultiResultDataToJosn(const MultiResultData& result, Json::Value& json);
    static void setJsonToMultiResultData(const Json::Value& json, MultiResultData& result);

private:
    bool isUsedUnitDeck(int index) const;
    /// The first of `count` cards that has not been dealt; 0 when all have.
    int getNotUsedUnitDeckIndex(int count) const;
    int generateUnitDeckIndex(int count) const;

    bool m_multiMode = false;
    bool m_replayMode = false;
    bool m_standby = false;
    bool m_rematch = false;
    bool m_revenge = false;

    MultiEnemyInfo m_enemy;
    int m_towerTotalHP = 0;

    int m_score = 0;
    int m_rank = 0;
    int m_addHonorPoint = 0;
    int m_flagWarfareId = 0;
    int m_flagRank = 0;
    int m_changeScore = 0;  // As the result screen last reckoned it.

    int m_deckTotal = 0;
    int m_deckRest = 0;
    std::vector<int> m_usedDeckIndexes;
};
