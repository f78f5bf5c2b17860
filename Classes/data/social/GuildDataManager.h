// All that the game knows about guilds: the guilds listed, the player's own with its members and applicants, the
// raid, and what the guild screens last showed. A pointer to a record is good until the next guild reply.
#pragma once

#include <deque>

#include "data/Lookup.h"
#include "data/social/GuildData.h"
#include "data/social/MyGuildInfoData.h"

class GuildDataManager {
public:
    using Members = std::vector<GuildMemberData>;
    using BattleLog = std::vector<RaidBossBattleLog>;

    static GuildDataManager* sharedGuildDataManager();

    /// Forgets the guilds and the members; applicants, battle log and choices stay.
    void removeAll();
    void init() { removeAll(); }
    void reset() { removeAll(); }
    void release() { removeAll(); }

    /// Takes the whole reply, and opens or refreshes the popup that asked.
    void responseGuildInfo(const Json::Value& reply);
    void checkChangeGuildMaster(const Json::Value& data);
    void resetChangeGuildMasterTime();

    // The guilds listed.
    void addGuildData(const GuildData& guild);
    GuildData* getGuildData(int index) { return elementAt(m_guilds, index); }
    GuildData* getGuildData(const std::string& uuid);
    const std::deque<GuildData>& getGuildDatas() const { return m_guilds; }
    int getGuildDataCount() const { return static_cast<int>(m_guilds.size()); }
    void removeGuildDatas() { m_guilds.clear(); }
    void setGuildListPageSize(int size) { m_listPageSize = size; }
    int getGuildListPageSize() const { return m_listPageSize; }
    void setGuildListTotalCount(int count) { m_listTotalCount = count; }
    int getGuildListTotalCount() const { return m_listTotalCount; }

    // The members of the player's guild, and the applicants.
    void addGuildMemberData(const GuildMemberData& member) { m_members.push_back(member); }
    GuildMemberData* getGuildMemberData(int index) { return elementAt(m_members, index); }
    GuildMemberData* getGuildMemberData(const std::string& uuid);
    const Members& getGuildMemberDatas() const { return m_members; }
    int getGuildMemberDataCount() const { return static_cast<int>(m_members.size()); }
    void removeGuildMemberDatas() { m_members.clear(); }
    void removeMynMemberData();
    void addJointRequestMemberData(const GuildMemberData& applicant) { m_applicants.push_back(applicant); }
    GuildMemberData* getJoinRequestMemberData(int index) { return elementAt(m_applicants, index); }
    const Members& getJoinRequestMemberDatas() const { return m_applicants; }
    int getJoinRequestMemberDataCount() const { return static_cast<int>(m_applicants.size()); }
    void removeJointRequestMemberDatas() { m_applicants.clear(); }
    /// The members of the guild that the last guild info reply was about, as that guild's page shows them. Another
    /// guild's page leaves the player's own members where they are.
    const GuildMemberData* getGuildInfoMemberData(int index) const { return elementAt(m_infoMembers, index); }
    const Members& getGuildInfoMemberDatas() const { return m_infoMembers; }
    int getGuildInfoMemberDataCount() const { return static_cast<int>(m_infoMembers.size()); }
    void setMyGuildMemberData(const GuildMemberData& member) { m_me = member; }
    GuildMemberData* getMyGuildMemberData() { return m_me ? &*m_me : nullptr; }
    void removeMyGuildMemberData() { m_me.reset(); }
    void setGuildMasterMemberData(const GuildMemberData& member) { m_master = member; }
    GuildMemberData* getGuildMasterMemberData() { return m_master ? &*m_master : nullptr; }
    void removeGuildMasterMemberData() { m_master.reset(); }

    // The player's membership, which is known before the guild's record is.
    void setMyGuildInfoData(std::string guildUuid, int points, std::string askedToJoinUuid);
    const MyGuildInfoData& getMyGuildInfoData() const { return m_membership; }
    int getMyGuildInfoPoint() const { return m_membership.m_guildPoint; }
    const std::string& getRequestJoinGuildUuid() const { return m_membership.m_joinGuildUuid; }
    void removeMyGuildInfoData() { m_membership = {}; }
    bool hasGuild() const { return !m_membership.m_guildUuid.empty(); }
    bool hasRequestJoin() const { return !m_membership.m_joinGuildUuid.empty(); }
    void setGuildRejoinPenalty(double endTime) { m_rejoinPenaltyEnd = endTime; }
    double getGuildRejoinPenalty() const { return m_rejoinPenaltyEnd; }

    // The player's guild.
    void setMyGuildData(const GuildData& guild);
    void refreshMyGuildData(const GuildData& guild);
    GuildData* getMyGuildData() { return m_myGuild ? &*m_myGuild : nullptr; }
    bool isMyGuild() const { return m_myGuild.has_value(); }
    int getMyGuildLevel() const { return m_myGuild ? m_myGuild->m_level : 0; }
    void setMyGuildName(const std::string& name);
    std::string getMyGuildName() const { return m_myGuild ? m_myGuild->m_name : ""; }
    void removeMyGuildData() { m_myGuild.reset(); }
    bool isGuildMaster() const;

    // Buffs.
    void setMyGuildActiveBuff(int buffId, double endTime);
    void setMyGuildPassiveBuff(int buffId, double endTime);
    void setGuildActiveBuff(const std::string& guildUuid, int buffId, double endTime);
    void setGuildPassiveBuff(const std::string& guildUuid, int buffId, double endTime);
    /// Takes the buffs that a chat reply carries; true when the lobby's buff icons must be drawn again.
    bool updateGuildBuffData(const Json::Value& endTimes);

    // The raid.
    void AddRaidBattleLog(RaidBossBattleLog entry) { m_battleLog.push_back(std::move(entry)); }
    void InitBattleLog() { m_battleLog.clear(); }
    BattleLog::const_iterator getRaidBattleLogBegin() const { return m_battleLog.begin(); }
    BattleLog::const_iterator getRaidBattleLogEnd() const { return m_battleLog.end(); }
    int getRaidBattleLogSize() const { return static_cast<int>(m_battleLog.size()); }
    const RaidBossBattleLog* getRaidBattleLogItem(int index) const { return elementAt(m_battleLog, index); }
    void sortRaidBattleLog();
    void SetGuildraidResetTime(double time) { m_raidResetTime = time; }
    double GetGuildraidResetTime() const { return m_raidResetTime; }
    /// Puts the reset off for as long as a new boss list may take to arrive.
    void AddOneSceondGuildraidResetTime();
    void SelectAttackRaidBossIndex(int slot) { m_attackedRaidSlot = slot; }
    int GetAttackRaidBossIndex() const { return m_attackedRaidSlot; }
    void setSelectedGuildRaidBossIndex(int slot) { m_selectedRaidSlot = slot; }
    int getSelectedGuildRaidBossIndex() const { return m_selectedRaidSlot; }
    void setGuildRaidMode(bool running) { m_guildRaidMode = running; }
    bool isGuildRaidMode() const { return m_guildRaidMode; }

    // Choices of the guild screens.
    void setGuildWindowSelectedTap(int tab) { m_windowTab = tab; }
    int getGuildWindowSelectedTap() const { return m_windowTab; }
    void setGuildTableType(int type) { m_tableType = type; }
    int getGuildTableType() const { return m_tableType; }
    void setCheckMyGuildInfo(bool check) { m_checkMyGuildInfo = check; }
    bool isCheckMyGuildInfo() const { return m_checkMyGuildInfo; }
    void setNowJoinGuild(bool justJoined) { m_justJoined = justJoined; }
    bool isNowJoinGuild() const { return m_justJoined; }

private:
    bool isMine(const std::string& guildUuid) const { return m_myGuild && m_myGuild->m_uuid == guildUuid; }
    /// Ranked, with the master marked.
    static Members readMembers(const Json::Value& members, const std::string& masterUuid);
    bool hasAccountBuffEnded();

    std::optional<GuildData> m_myGuild;
    std::optional<GuildMemberData> m_me;
    std::optional<GuildMemberData> m_master;
    std::deque<GuildData> m_guilds;  // A further page leaves the earlier records where they are.
    Members m_members;
    Members m_infoMembers;
    Members m_applicants;
    MyGuildInfoData m_membership;
    BattleLog m_battleLog;
    int m_listPageSize = 0;
    int m_listTotalCount = 1;
    bool m_quietRefresh = false;
    std::array<bool, 3> m_accountBuffsRunning{};
    int m_windowTab = 0;
    int m_tableType = 0;
    int m_attackedRaidSlot = 0;
    bool m_guildRaidMode = false;
    double m_raidResetTime = 0;
    double m_rejoinPenaltyEnd = 0;
    int m_selectedRaidSlot = 1;
    bool m_checkMyGuildInfo = false;
    bool m_justJoined = false;
};
