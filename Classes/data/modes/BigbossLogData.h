// A chapter boss that somebody has found, and the players who have fought it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/Lookup.h"

struct JoinUserData {
    std::string m_uuid;
    std::string m_name;
    int m_accrueDamage = 0;
    int m_playCount = 0;
    int m_level = 1;
    double m_joinTime = 0;
    int m_rank = -1;
    std::string m_photoUrl;
    int m_stage = 1;
};

/// In the order in which the list shows them.
enum class BigBossState { Open = 0, Defeated = 1, Expired = 2 };

struct BigbossLogData {
    void addJoinUser(JoinUserData user) { m_joinUsers.push_back(std::move(user)); }
    const JoinUserData* getJoinUserData(int index) const { return elementAt(m_joinUsers, index); }
    int getJoinUserCount() const { return static_cast<int>(m_joinUsers.size()); }
    void setJoinUserDamageSort();
    /// -1 for a player who has not joined.
    int getRanking(const std::string& userId) const;
    bool HasPlayerBattleLog() const;
    /// The three rewards the player has earned: for finding the boss, for fighting it and for dealing the most damage;
    /// none of them for a boss that got away.
    std::array<bool, 3> getEarnedRewards() const;

    double getRemainTime() const;
    std::string getRemainTimeString() const;
    BigBossState getBigBossState() const;

    std::string m_bossUuid;
    std::string m_finderUuid;
    std::string m_finderName;
    int m_level = 1;
    int m_bossStageId = 0;
    int m_curHp = 0;
    int m_maxHp = 0;
    double m_endTime = 0;
    int m_stage = 1;
    std::vector<JoinUserData> m_joinUsers;
};
