// One guild with its buffs, and the records of its members and its raid.
#pragma once

#include <json/forwards.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/player/BuffData.h"

struct GuildMemberData {
    /// A member or an applicant, as the guild replies describe one.
    static GuildMemberData fromJson(const Json::Value& member);

    std::string m_uuid;
    std::string m_name;
    bool m_master = false;
    int m_level = 1;
    int m_weeklyPoint = 0;
    int m_guildPoint = 0;
    double m_lastLoginTime = 0;
    int m_rank = 1;
    int m_stage = 1;
};

enum class RaidBossState { Alive = 0, Defeated = 1, Locked = 2 };

struct RaidBossInfo {
    int m_templateId = 0;
    int m_bossId = 0;  // The boss's unit row.
    std::string m_bossUuid;
    int m_startHp = 0;
    int m_curHp = 100;
    int m_maxHp = 100;
    int m_rank = -1;
    RaidBossState m_state = RaidBossState::Defeated;
};

struct RaidBossBattleLog {
    int m_rank = -1;
    std::string m_name;
    int m_level = 1;
    std::string m_uuid;
    int m_accrueDamage = 0;
    int m_playCount = 0;
    std::string m_photoUrl;
    int m_stage = 1;
};

struct GuildData {
    static constexpr int kRaidSlots = 5;

    /// A guild as the guild replies describe one.
    static GuildData fromJson(const Json::Value& guild);

    /// Takes the buffs of a "guild_buff" object, end times under the buffs' ids: an active buff that the guild holds
    /// gets its new end time, another is added, and a passive buff takes the place of the one before.
    void readBuffs(const Json::Value& endTimes);
    /// The new end time of an active buff that the guild holds, or another active buff.
    void setActiveBuff(int buffId, double endTime);
    bool hasActiveBuff(int buffId) const;
    bool hasBuff() const;
    /// All zero for a buff that the guild does not have.
    BuffData getBuffData(int buffId) const;
    const std::vector<BuffData>& getActiveBuffs() const { return m_activeBuffs; }
    const BuffData& getPassiveBuff() const { return m_passiveBuff; }
    int getActiveBuffCount() const;
    void resetActiveBuff() { m_activeBuffs.clear(); }
    void resetPassiveBuff() { m_passiveBuff = {}; }

    /// Slots count from 1. Only the player's own guild has bosses.
    RaidBossInfo* getRaidBoss(int slot);
    /// Takes everything of `other` but its raid bosses.
    void update(const GuildData& other);

    std::string m_uuid;
    std::string m_name;
    std::string m_intro;
    int m_level = 1;
    int m_maxMembers = 0;
    int m_members = 0;
    int m_iconBack = 0;
    int m_iconFront = 0;
    int m_guildPoint = 0;
    int m_weeklyPoint = 0;
    int m_totalRank = 0;
    int m_weeklyRank = 0;
    bool m_freeJoin = false;
    std::string m_masterUuid;
    int m_joinCount = 0;
    std::vector<BuffData> m_activeBuffs;
    BuffData m_passiveBuff;
    std::array<std::optional<RaidBossInfo>, kRaidSlots> m_raidBosses;
};
