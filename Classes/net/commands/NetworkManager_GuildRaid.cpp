// The guild raid's commands.
#include <fmt/format.h>

#include <string_view>

#include "battle/session/GameManager.h"
#include "data/Lookup.h"
#include "data/modes/BigBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/BattleSteps.h"
#include "net/protocol/ReplyTable.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/modes/GuildBossTemplate.h"

using namespace ReplySteps;
using namespace UtilJson;

namespace {

/// The player is no longer in the guild. Its error box leads out of the raid by itself.
constexpr int kNotInGuild = 103;

void takeRaidCounts(const Json::Value& data) {
    player().SetGuildRaidRemainCount(asInt(data, "remain_count"));
    player().SetGuildRaidRechargeCount(globals().m_guildRaidRechargeCount - asInt(data, "recharge_count"));
}

/// True when it is another boss than its slot held.
bool takeRaidBoss(const Json::Value& entry, GuildData& guild) {
    const GuildBossTemplate* row = tables().findGuildBossTemplate(asInt(entry, "template_id"));
    auto* slot = row ? elementAt(guild.m_raidBosses, row->type - 1) : nullptr;
    if (!slot) return false;

    const int hp = asInt(entry, "cur_hp");
    const RaidBossInfo boss{
        .m_templateId = row->id,
        .m_bossId = row->boss_id,
        .m_bossUuid = asString(entry, "boss_uuid"),
        .m_startHp = hp,
        .m_curHp = hp,
        .m_maxHp = asInt(entry, "max_hp"),
        .m_rank = has(entry, "rank") ? asInt(entry, "rank") : -1,
        .m_state = hp == 0 ? RaidBossState::Defeated : RaidBossState::Alive,
    };
    const bool changed = !*slot || (*slot)->m_bossUuid != boss.m_bossUuid;
    *slot = boss;
    return changed;
}

void takeRaidBosses(const Json::Value& data) {
    GuildData* guild = guilds().getMyGuildData();
    if (!guild) return;
    bool changed = false;
    for (const Json::Value& entry : asArray(data, "guild_boss_list")) changed |= takeRaidBoss(entry, *guild);
    if (changed) guilds().SetGuildraidResetTime(asDouble(data, "reset_time"));
}

RaidBossInfo* attackedBoss() {
    GuildData* guild = guilds().getMyGuildData();
    return guild ? guild->getRaidBoss(guilds().GetAttackRaidBossIndex()) : nullptr;
}

void responseGuildraidBossList(const Json::Value& reply) {
    // Without the bosses and the counts the lobby would be drawn from what an earlier list left.
    const Json::Value* data = takeData(reply, {{"remain_count", Kind::Number},
                                               {"recharge_count", Kind::Number},
                                               {"guild_boss_list", Kind::Array},
                                               {"reset_time", Kind::Number}});
    if (!data) return;
    if (const std::string_view negative = belowZero(*data, {"remain_count", "recharge_count", "reset_time"});
        !negative.empty()) {
        return refuseUnreadable(reply, fmt::format("\"{}\" at zero or above", negative));
    }
    // A boss without its HP would stand beaten, one below zero with a bar that runs backwards.
    for (const Json::Value& entry : asArray(*data, "guild_boss_list")) {
        if (refuseLacking(reply, entry,
                          {{"template_id", Kind::Number},
                           {"boss_uuid", Kind::Text},
                           {"cur_hp", Kind::Number},
                           {"max_hp", Kind::Number}},
                          "a boss's")) {
            return;
        }
        if (!belowZero(entry, {"cur_hp", "max_hp", "rank"}).empty()) return refuseUnreadable(reply, "a boss's HP");
    }
    takeRaidCounts(*data);
    takeRaidBosses(*data);
    refreshPopupsThenScene(RefreshCode::GuildRaidBossList);
}

void responseGuildraidBattleLog(const Json::Value& reply) {
    const Json::Value* data = takeData(reply, {{"battle_log", Kind::Array}});
    if (!data) return;
    // A fighter's row shows the name and what the fight did: without the name, or with damage or plays below zero, it
    // is no fighter that the server said.
    for (const Json::Value& entry : asArray(*data, "battle_log")) {
        if (!member(entry, "user_uuid").isString() || !member(entry, "name").isString()) {
            return refuseUnreadable(reply, "a fighter's name");
        }
        if (!belowZero(entry, {"level", "accrue_damage", "play_count", "stage"}).empty()) {
            return refuseUnreadable(reply, "a fighter's damage and plays at zero or above");
        }
    }
    guilds().InitBattleLog();
    for (const Json::Value& entry : asArray(*data, "battle_log")) {
        guilds().AddRaidBattleLog({
            .m_name = asString(entry, "name"),
            .m_level = asInt(entry, "level"),
            .m_uuid = asString(entry, "user_uuid"),
            .m_accrueDamage = asInt(entry, "accrue_damage"),
            .m_playCount = asInt(entry, "play_count"),
            .m_photoUrl = asString(entry, "photo_url"),
            .m_stage = asInt(entry, "stage"),
        });
    }
    refreshScene(RefreshCode::GuildRaidBattleLog);
}

void responseGuildRaidStart(const Json::Value& reply) {
    const Json::Value* found = takeData(reply, {{"cur_hp", Kind::Number}, {"max_hp", Kind::Number}});
    // A boss with HP below zero cannot be fought.
    if (found && !belowZero(*found, {"cur_hp", "max_hp"}).empty()) {
        refuseUnreadable(reply, "HP at zero or above");
        found = nullptr;
    }
    if (!found) {
        if (errorOf(reply) != kNotInGuild) broadcastRefresh(RefreshCode::GuildRaidStartFailed);
        return;
    }
    const Json::Value& data = *found;
    applyAlarms(data);
    applyResources(data);

    RaidBossInfo* boss = attackedBoss();
    if (!boss) {
        // The boss attacked has left the guild's records meanwhile: no fight can begin, and the lobby reads afresh.
        refuseUnreadable(reply, "the boss attacked");
        return broadcastRefresh(RefreshCode::GuildRaidStartFailed);
    }
    boss->m_startHp = boss->m_curHp = asInt(data, "cur_hp");
    boss->m_maxHp = asInt(data, "max_hp");
    network().savePlayKey(data);
    refreshScene(RefreshCode::GuildRaidStart);
}

void responseGuildRaidEnd(const Json::Value& reply) {
    // A refused raid earned no gold, and its screen shows none of what a fight before it earned.
    BigBossManager::getInstance()->setAddGold(0);
    // A reply without its data is refused as any other; the fight still ends, and the boss keeps the HP last known.
    const Json::Value* found = takeData(reply);
    // Neither a win nor a loss, the fight is not known to have felled the boss or not: read as a loss it could show a
    // boss felled as standing.
    if (found && !isOutcome(member(*found, "status"))) {
        refuseUnreadable(reply, "\"status\" as a win or a loss");
        found = nullptr;
    }
    if (found && refuseUnreadableSpoils(reply, *found)) found = nullptr;
    if (found) {
        const Json::Value& data = *found;
        applyAlarms(data);
        BigBossManager::getInstance()->setAddGold(takeStageReward(data));
        game().setWin(isWon(data));
        if (!guilds().isMyGuild()) return;
        // Without a readable HP the boss keeps the one it had: read as 0 it would stand beaten in the lobby, and below
        // zero it would show a bar that runs backwards.
        RaidBossInfo* boss = attackedBoss();
        if (boss && isOfKind(member(data, "cur_hp"), Kind::Number) && belowZero(data, {"cur_hp"}).empty()) {
            boss->m_curHp = asInt(data, "cur_hp");
        }
        takeGuildPoints(data);
    }
    if (errorOf(reply) != kNotInGuild) refreshScene(RefreshCode::GuildRaidResult);
}

void responseGuildRaidResetCount(const Json::Value& reply) {
    // A count of another kind would be taken for no raids left.
    const Json::Value* data = takeData(reply, {{"remain_count", Kind::Number}, {"recharge_count", Kind::Number}});
    if (!data) return;
    if (const std::string_view negative = belowZero(*data, {"remain_count", "recharge_count"}); !negative.empty()) {
        return refuseUnreadable(reply, fmt::format("\"{}\" at zero or above", negative));
    }
    applyAlarms(*data);
    applyResources(*data);
    takeRaidCounts(*data);
    broadcastRefresh(RefreshCode::GuildRaidCountReset);
}

void responseGuildraidBossRespawn(const Json::Value& reply) {
    if (!accept(reply)) return giveUp(reply);
    // Whether the boss came back or not, the list that follows shows it; the price paid is only in the reply.
    network().requestGuildraidBossList();
    if (!isOfKind(member(dataOf(reply), "resources"), Kind::Array)) return refuseUnreadable(reply, "\"resources\"");
    applyAlarms(dataOf(reply));
    applyResources(dataOf(reply));
}

const ReplyRows kRows{
    {Command::GuildRaidList, responseGuildraidBossList},
    {Command::GuildRaidLog, responseGuildraidBattleLog},
    {Command::GuildRaidStart, responseGuildRaidStart},
    {Command::GuildRaidResult, responseGuildRaidEnd},
    {Command::GuildRaidRechargeCount, responseGuildRaidResetCount},
    {Command::GuildRaidRespawn, responseGuildraidBossRespawn},
};

}  // namespace

void NetworkManager::requestGuildraidBossList() {
    sendRequest(Command::GuildRaidList);
}

void NetworkManager::requestGuildraidBattleLog(const std::string& bossUuid) {
    sendRequest(Command::GuildRaidLog, {{"boss_uuid", bossUuid}});
}

void NetworkManager::requestGuildRaidStart(const std::string& bossUuid, int deckNumber) {
    sendRequest(Command::GuildRaidStart, {{"boss_uuid", bossUuid}, {"deck_number", deckNumber}});
}

void NetworkManager::requestGuildRaidEnd(const std::string& bossUuid, int damage, int gold) {
    sendRequest(Command::GuildRaidResult,
                {{"play_key", sendPlayKey(true)}, {"boss_uuid", bossUuid}, {"damage", damage}, {"gain_gold", gold}});
}

void NetworkManager::requestGuildRaidResetCount() {
    sendRequest(Command::GuildRaidRechargeCount);
}

void NetworkManager::requestGuildraidBossRespawn(const std::string& bossUuid) {
    sendRequest(Command::GuildRaidRespawn, {{"boss_uuid", bossUuid}});
}
