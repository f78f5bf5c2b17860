/*
 * Builds guild and member records from the replies and answers which buffs of a guild still run.
 * GuildData::fromJson reads the plain fields, then hands the buff object to readBuffs, which uses
 * each buff's template to put it in the active list or the single passive slot. Nothing here
 * removes a buff that has ended: the has and count methods compare end times with the server time
 * on every call.
 */
#include "data/social/GuildData.h"

#include "data/Lookup.h"
#include "data/player/GameDataManager.h"
#include "foundation/UtilJson.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateManager.h"

using namespace UtilJson;

namespace {

// At least 1 must be left: a buff that ends at 5000 still runs at 4999, but no longer at 4999.5.
bool isRunning(const BuffData& buff) {
    return buff.endTime - GameDataManager::sharedGameDataManager()->getServerTime() >= 1;
}

}  // namespace

GuildMemberData GuildMemberData::fromJson(const Json::Value& member) {
    return {
        .m_uuid = asString(member, "user_uuid"),
        .m_name = asString(member, "name"),
        .m_level = asInt(member, "level"),
        .m_weeklyPoint = asInt(member, "guild_weekly_point"),
        .m_guildPoint = asInt(member, "guild_point"),
        .m_lastLoginTime = asDouble(member, "lastLoginTime"),
        .m_stage = asInt(member, "stage"),
    };
}

GuildData GuildData::fromJson(const Json::Value& guild) {
    GuildData result{
        .m_uuid = asString(guild, "guild_uuid"),
        .m_name = asString(guild, "guild_name"),
        .m_intro = asString(guild, "guild_intro"),
        .m_level = asInt(guild, "guild_level"),
        .m_maxMembers = asInt(guild, "guild_max_members"),
        .m_members = asInt(guild, "guild_members"),
        .m_iconBack = asInt(guild, "guild_icon_b"),
        .m_iconFront = asInt(guild, "guild_icon_f"),
        .m_guildPoint = asInt(guild, "guild_point"),
        .m_weeklyPoint = asInt(guild, "guild_weekly_point"),
        .m_totalRank = asInt(guild, "guild_total_rank"),
        .m_weeklyRank = asInt(guild, "guild_weekly_rank"),
        .m_freeJoin = asBool(guild, "guild_option_freeJoin"),
        .m_masterUuid = asString(guild, "guild_master"),
        .m_joinCount = asInt(guild, "join_count"),
    };
    result.readBuffs(member(guild, "guild_buff"));
    return result;
}

void GuildData::readBuffs(const Json::Value& endTimes) {
    for (const auto& [buffId, endTime] : numberedMembers(endTimes)) {
        // An id without a template row cannot be sorted into active or passive, so it is skipped.
        const BuffTemplate* row = TemplateManager::sharedTemplateManager()->findBuffTemplate(buffId);
        if (row && row->is(BuffType::GuildActive)) setActiveBuff(buffId, asDouble(*endTime));
        if (row && row->is(BuffType::GuildPassive)) m_passiveBuff = {buffId, asDouble(*endTime)};
    }
}

void GuildData::setActiveBuff(int buffId, double endTime) {
    if (BuffData* running = elementWith(m_activeBuffs, &BuffData::templateId, buffId)) {
        running->endTime = endTime;
    } else {
        m_activeBuffs.push_back({buffId, endTime});
    }
}

bool GuildData::hasActiveBuff(int buffId) const {
    return std::ranges::any_of(m_activeBuffs,
                               [&](const BuffData& buff) { return buff.templateId == buffId && isRunning(buff); });
}

bool GuildData::hasBuff() const {
    // The id test keeps an empty passive slot, whose id is 0, from counting as a buff.
    const auto counts = [](const BuffData& buff) { return buff.templateId > 0 && isRunning(buff); };
    return std::ranges::any_of(m_activeBuffs, counts) || counts(m_passiveBuff);
}

// The end time is not looked at, so a buff that is already over is returned as well.
BuffData GuildData::getBuffData(int buffId) const {
    if (m_passiveBuff.templateId == buffId) return m_passiveBuff;
    const BuffData* active = elementWith(m_activeBuffs, &BuffData::templateId, buffId);
    return active ? *active : BuffData{};
}

int GuildData::getActiveBuffCount() const {
    return static_cast<int>(std::ranges::count_if(m_activeBuffs, isRunning));
}

// Slot 1 is element 0 of the array. The result is null while the slot holds no boss, and otherwise
// points into this record.
RaidBossInfo* GuildData::getRaidBoss(int slot) {
    auto* boss = elementAt(m_raidBosses, slot - 1);
    return boss && *boss ? &**boss : nullptr;
}

void GuildData::update(const GuildData& other) {
    // GuildData::fromJson fills in no bosses, so the assignment below would wipe those held here
    // if they were not set aside first.
    const auto bosses = m_raidBosses;
    *this = other;
    m_raidBosses = bosses;
}
