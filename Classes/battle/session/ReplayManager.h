// Records a siege as its seed, its two sides and the player's inputs, and plays such a record back.
#pragma once

#include "data/siege/PlayData.h"

class ReplayManager {
public:
    static ReplayManager* sharedInstance();

    void setPlayData(PlayData record) { m_record = std::move(record); }
    const PlayData& getPlayData() const { return m_record; }

    // The inputs
    /// Forgets them, and keeps the rest of the record.
    void reset() { m_record.m_replay.reset(); }
    void addEventData(int step, InputEventType type, int intValue, float floatValue, const std::string& stringValue) {
        m_record.m_replay.m_events.push_back({static_cast<float>(step), type, intValue, floatValue, stringValue});
    }
    /// Leaves them as they are: they are recorded in the order of their steps.
    void sort() {}
    /// Runs those that are due in this step.
    void update(float dt);

    void setRandomSeed(int seed) { m_record.m_replay.m_randomSeed = seed; }
    int getRandomSeed() const { return m_record.m_replay.m_randomSeed; }

    // The attacker
    void setTankInfo(const TankInfo& tank) { m_record.m_tank = tank; }
    int getTankType() const { return m_record.m_tank.m_type; }
    int getTankLevel() const { return m_record.m_tank.m_level; }
    int getTankSkillLevel(int slot) const;
    void setAttackerInfo(MultiAttackerInfo attacker) { m_record.m_attacker = std::move(attacker); }
    int getAttackerLevel() const { return m_record.m_attacker.m_level; }
    const std::string& getAttackerName() const { return m_record.m_attacker.m_name; }
    const std::string& getAttackerProfileUrl() const { return m_record.m_attacker.m_photoUrl; }
    const std::vector<int>& getAttackerBuffs() const { return m_record.m_attacker.m_buffs; }
    const std::vector<std::string>& getAttackerDecks() const { return m_record.m_attacker.m_deck; }
    /// Null when the attacker has no such unit.
    const ItemDataUnit* getAttackerItemDataUnit(const std::string& uniqueId) const;
    /// Puts the units of one card on the field. A live card and a recorded one both come here, so they cannot differ.
    void spawnAttackerUnit(const std::string& uniqueId) const;

    // The defender
    void setEnemyInfo(MultiEnemyInfo enemy) { m_record.m_enemy = std::move(enemy); }
    const MultiEnemyInfo& getEnemyInfo() const { return m_record.m_enemy; }
    int getEnemyLevel() const { return m_record.m_enemy.m_level; }
    const std::string& getEnemyName() const { return m_record.m_enemy.m_name; }
    const std::string& getEnemyProfileUrl() const { return m_record.m_enemy.m_photoUrl; }
    const std::vector<int>& getEnemyBuffs() const { return m_record.m_enemy.m_buffs; }

    // The outcome
    void setWin(bool attackerWon) { m_record.m_result.m_win = attackerWon; }
    void setMultiResultData(const MultiResultData& result) { m_record.m_result = result; }
    /// Whether the player won, on whichever side.
    bool isWin() const { return m_record.m_result.m_win == m_playerAttack; }
    void setIsPlayerAttack(bool attacker) { m_playerAttack = attacker; }
    bool isPlayerAttack() const { return m_playerAttack; }
    /// Whether the replay was opened from the log of attacks.
    void setAttackLog(bool attackLog) { m_attackLog = attackLog; }

private:
    PlayData m_record;
    bool m_playerAttack = false;
    bool m_attackLog = false;
};
