/*
 * Turns guild replies into the shared guild state and brings the guild popups and badges up to
 * date. responseGuildInfo lists the guild it reads and, if the id matches the membership, also
 * makes it the player's own guild with its members; setMyGuildInfoData must therefore have set the
 * membership before. The buffs in chat replies go through updateGuildBuffData, which compares them
 * with the player's guild or, without one, requests the guild info quietly. The flags for the
 * quiet refresh, the master check and a recent joining are set ahead of a reply and cleared once
 * used.
 */
#include "data/social/GuildDataManager.h"

#include "data/marks/NewObjectManager.h"
#include "data/modes/Ranking.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "social/OtherUserCommunityManager.h"
#include "social/guild/PopupGuildInfoWindow.h"
#include "social/guild/PopupGuildWindow.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/GuildBossTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace UtilJson;

namespace {

constexpr TextId kNewMaster{720003066};

constexpr double kMillisecondsPerDay = 86'400'000;
constexpr int kNewMasterNoticeDays = 14;
constexpr double kRaidResetGrace = 10'000;

void storeMasterChangeTime(double time) {
    GameDataManager::sharedGameDataManager()->setChangeGuildMasterTime(time);
    GameDataManager::sharedGameDataManager()->saveClientData();
}

// Highest first. The comparison is strict, as sorting requires: of two equal scores neither comes
// before the other.
bool compareGuildPoint(const GuildMemberData& a, const GuildMemberData& b) {
    return a.m_guildPoint > b.m_guildPoint;
}

bool comepareBattleLogData(const RaidBossBattleLog& a, const RaidBossBattleLog& b) {
    return a.m_accrueDamage > b.m_accrueDamage;
}

// End times must match exactly, so a buff that was merely extended counts as changed.
bool isSameBuff(const BuffData& a, const BuffData& b) {
    return a.templateId == b.templateId && a.endTime == b.endTime;
}

}  // namespace

GuildDataManager* GuildDataManager::sharedGuildDataManager() {
    static GuildDataManager instance;
    return &instance;
}

void GuildDataManager::removeAll() {
    removeGuildDatas();
    removeMynMemberData();
    m_infoMembers.clear();
    removeMyGuildData();
    removeMyGuildMemberData();
    removeMyGuildInfoData();
}

void GuildDataManager::responseGuildInfo(const Json::Value& reply) {
    const Json::Value& data = member(reply, "data");
    const GuildData guild = GuildData::fromJson(member(data, "guild_info"));
    // hasGuild() matters when the reply's guild id is empty: without it, an empty id would match
    // the empty membership of a player who has no guild.
    const bool mine = has(data, "guild_info") && hasGuild() && guild.m_uuid == m_membership.m_guildUuid;
    if (has(data, "guild_info")) {
        addGuildData(guild);
        if (mine) {
            // This replaces the whole record and sets up the raid slots anew, unlike
            // refreshMyGuildData, which keeps the bosses.
            setMyGuildData(guild);
            NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::GuildBoss, asInt(data, "cnt_guildboss"));
            SceneManager::sharedSceneManager()->UpdateBadge();
        }
    }
    m_infoMembers = readMembers(asArray(data, "members"), guild.m_masterUuid);
    // Only the player's own guild is the guild window's: another guild's page, opened from its ranking or its search,
    // must leave the window showing the player's members under the page and after it.
    if (mine) {
        // Clears the stored master as well, so that a former master does not remain when the new
        // list marks nobody.
        removeMynMemberData();
        m_members = m_infoMembers;
        const std::string myUuid = NetworkManager::sharedNetworkManager()->getUUID();
        for (const GuildMemberData& one : m_members) {
            if (one.m_master) m_master = one;
            if (one.m_uuid == myUuid) m_me = one;
        }
    }

    auto* popups = PopupManager::sharedPopupManager();
    if (auto* info = popups->findPopupAs<PopupGuildInfoWindow>(PopupType::GuildInfo)) {
        info->refreshLayer();
        // Leaving here keeps the quiet flag and the pending master check for a later reply.
        if (OtherUserCommunityManager::sharedOtherUserCommunityManager()->getTouchForGuildInfo()) return;
    }
    // A window that is already open is refreshed even when the request was quiet; the flag only
    // stops a closed one from opening.
    if (auto* window = popups->findPopupAs<PopupGuildWindow>(PopupType::Guild)) {
        window->refreshLayer();
    } else if (!m_quietRefresh) {
        popups->showPopup(PopupType::Guild, true);
    }
    m_quietRefresh = false;
    // Comes after the members are stored, because the new master's name is looked up among them.
    checkChangeGuildMaster(data);
}

GuildDataManager::Members GuildDataManager::readMembers(const Json::Value& members, const std::string& masterUuid) {
    Members read;
    for (const Json::Value& entry : members) {
        if (!entry.isNull()) read.push_back(GuildMemberData::fromJson(entry));
    }
    rankByScore(read, &GuildMemberData::m_guildPoint, compareGuildPoint);
    for (GuildMemberData& one : read) {
        // A member without points gets rank 0 in place of the rank that the sorting gave.
        if (one.m_guildPoint == 0) one.m_rank = 0;
        one.m_master = one.m_uuid == masterUuid;
    }
    return read;
}

void GuildDataManager::checkChangeGuildMaster(const Json::Value& data) {
    // The check runs once for each time that setCheckMyGuildInfo(true) asks for it; other replies
    // pass through without a notice.
    if (!std::exchange(m_checkMyGuildInfo, false)) return;
    const Json::Value& guild = member(data, "guild_info");
    if (guild.isNull()) return;

    const double changedAt = asDouble(guild, "change_guild_master_time");
    const double known = GameDataManager::sharedGameDataManager()->getChangeGuildMasterTime();
    if (std::exchange(m_justJoined, false)) storeMasterChangeTime(changedAt);
    // 0 means that the reply names no change, and a time equal to the saved one has been dealt
    // with already.
    if (changedAt == 0 || changedAt == known) return;
    // Saved whether or not a notice follows, so the same change is not announced again by a later
    // reply.
    storeMasterChangeTime(changedAt);

    // Only whole days count: after 14 days and 23 hours the result is 14 and the notice still
    // appears, after 15 days it does not.
    const double days =
        std::trunc((GameDataManager::sharedGameDataManager()->getServerTime() - changedAt) / kMillisecondsPerDay);
    const GuildMemberData* master = getGuildMemberData(asString(guild, "guild_master"));
    if (days <= kNewMasterNoticeDays && master) {
        PopupManager::sharedPopupManager()->showOkPopup(PopupType::Message, formatText(kNewMaster, master->m_name),
                                                        true);
    }
}

// With 0 saved, the next change time that is not 0 counts as new.
void GuildDataManager::resetChangeGuildMasterTime() {
    storeMasterChangeTime(0);
}

// A guild listed already is updated in place, so pointers to its record stay good and its bosses
// are kept; a new one goes to the end.
void GuildDataManager::addGuildData(const GuildData& guild) {
    GuildData* listed = elementWith(m_guilds, &GuildData::m_uuid, guild.m_uuid);
    (listed ? *listed : m_guilds.emplace_back()).update(guild);
}

// An empty id finds nothing, even if a listed record has an empty id itself.
GuildData* GuildDataManager::getGuildData(const std::string& uuid) {
    return uuid.empty() ? nullptr : elementWith(m_guilds, &GuildData::m_uuid, uuid);
}

GuildMemberData* GuildDataManager::getGuildMemberData(const std::string& uuid) {
    return uuid.empty() ? nullptr : elementWith(m_members, &GuildMemberData::m_uuid, uuid);
}

void GuildDataManager::removeMynMemberData() {
    removeGuildMemberDatas();
    removeGuildMasterMemberData();
}

void GuildDataManager::setMyGuildInfoData(std::string guildUuid, int points, std::string askedToJoinUuid) {
    m_membership = {
        .m_guildUuid = std::move(guildUuid), .m_guildPoint = points, .m_joinGuildUuid = std::move(askedToJoinUuid)};
}

void GuildDataManager::setMyGuildData(const GuildData& guild) {
    m_myGuild = guild;
    m_myGuild->m_raidBosses = {};
    ResourceManager::getInstance()->SetResource(ResourceType::GuildPoint, guild.m_guildPoint);
    // isGuildMaster() reads m_myGuild, so the record must have been stored above before this is
    // asked.
    if (isGuildMaster()) NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::Guild, guild.m_joinCount);
    // A guild of level 3 gets slots 1 to 3 as Defeated and slots 4 and 5 as Locked. The first slot
    // without a template row ends the loop and leaves the rest empty.
    for (int slot = 1; slot <= GuildData::kRaidSlots; ++slot) {
        const GuildBossTemplate* row = TemplateManager::sharedTemplateManager()->getBaseGuildBossTemplate(slot);
        if (!row) break;
        m_myGuild->m_raidBosses[slot - 1] = RaidBossInfo{
            .m_templateId = row->id,
            .m_bossId = row->boss_id,
            .m_state = guild.m_level < slot ? RaidBossState::Locked : RaidBossState::Defeated,
        };
    }
}

// Keeps the raid bosses, and leaves the guild point resource and the badge alone once a guild is
// held. A record of another guild is not taken.
void GuildDataManager::refreshMyGuildData(const GuildData& guild) {
    if (!m_myGuild) {
        setMyGuildData(guild);
    } else if (engine::check(isMine(guild.m_uuid), "MyGuildData정보 경신할수 없다")) {
        m_myGuild->update(guild);
    }
}

void GuildDataManager::setMyGuildName(const std::string& name) {
    if (m_myGuild) m_myGuild->m_name = name;
}

bool GuildDataManager::isGuildMaster() const {
    return m_myGuild && m_myGuild->m_masterUuid == NetworkManager::sharedNetworkManager()->getUUID();
}

void GuildDataManager::setMyGuildActiveBuff(int buffId, double endTime) {
    if (m_myGuild) m_myGuild->setActiveBuff(buffId, endTime);
}

void GuildDataManager::setMyGuildPassiveBuff(int buffId, double endTime) {
    if (m_myGuild) m_myGuild->m_passiveBuff = {buffId, endTime};
}

void GuildDataManager::setGuildActiveBuff(const std::string& guildUuid, int buffId, double endTime) {
    // The player's guild may be listed in m_guilds too; only m_myGuild changes here, and the
    // listed copy stays as it was.
    if (isMine(guildUuid)) {
        setMyGuildActiveBuff(buffId, endTime);
    } else if (GuildData* guild = getGuildData(guildUuid)) {
        guild->m_activeBuffs.push_back({buffId, endTime});
    }
}

void GuildDataManager::setGuildPassiveBuff(const std::string& guildUuid, int buffId, double endTime) {
    if (GuildData* guild = isMine(guildUuid) ? getMyGuildData() : getGuildData(guildUuid)) {
        guild->m_passiveBuff = {buffId, endTime};
    }
}

bool GuildDataManager::updateGuildBuffData(const Json::Value& endTimes) {
    // Outside the lobby nothing is stored, so a change is still there to be noticed by the first
    // chat reply after the return.
    if (!isLobby(SceneManager::sharedSceneManager()->getCurrentSceneType())) return false;

    // Reading into a scratch guild sorts the buffs into active and passive just as a guild reply
    // does, and leaves the held ones untouched for the comparison.
    GuildData told;
    told.readBuffs(endTimes);
    if (!m_myGuild) {
        // Buffs without a guild: an application has been accepted meanwhile.
        if (!told.m_activeBuffs.empty() || told.m_passiveBuff.templateId != 0) {
            // Set before the request, so that the reply does not open the guild window on a player
            // who did not ask for it.
            m_quietRefresh = true;
            NetworkManager::sharedNetworkManager()->requestGuildMyInfo();
        }
        return false;
    }

    // The active buffs are compared position by position, so the same buffs in another order count
    // as a change.
    if (isSameBuff(told.m_passiveBuff, m_myGuild->m_passiveBuff) &&
        std::ranges::equal(told.m_activeBuffs, m_myGuild->m_activeBuffs, isSameBuff)) {
        // An account boost that ends while the guild buffs change is not lost: its flag stays set,
        // and the next unchanged reply reports it.
        return hasAccountBuffEnded();
    }
    if (TemplateManager::sharedTemplateManager()->findBuffTemplate(told.m_passiveBuff.templateId)) {
        m_myGuild->m_passiveBuff = told.m_passiveBuff;
        m_myGuild->m_activeBuffs = told.m_activeBuffs;
    } else {
        engine::log("error - my guild buff data is null!!!!!!");
    }
    return true;
}

// Reports the step from running to ended, once: with flags {true, false, false} and no boost
// running now, this call gives true and the next one false. A boost that starts is only
// remembered.
bool GuildDataManager::hasAccountBuffEnded() {
    constexpr std::array kBoosts{BuffData::kSpeedBoost, BuffData::kExpBoost, BuffData::kGoldBoost};
    bool ended = false;
    for (std::size_t i = 0; i < kBoosts.size(); ++i) {
        const bool running = GameDataManager::sharedGameDataManager()->hasBuffData(kBoosts[i]);
        // The loop goes on after a hit, since every flag must take its new value or the same
        // ending would be reported again later.
        if (std::exchange(m_accountBuffsRunning[i], running) && !running) ended = true;
    }
    return ended;
}

void GuildDataManager::sortRaidBattleLog() {
    rankByScore(m_battleLog, &RaidBossBattleLog::m_accrueDamage, comepareBattleLogData);
}

// Adds to the stored time, so each further call puts the reset off by another 10,000.
void GuildDataManager::AddOneSceondGuildraidResetTime() {
    m_raidResetTime += kRaidResetGrace;
}
