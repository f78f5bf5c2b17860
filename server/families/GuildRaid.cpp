// The guild raid: the bosses of a guild, one to a slot, whose HP all its members wear down together. A slot opens when
// the guild's level reaches its number. Every day at midnight new bosses stand in every slot; a beaten boss waits for
// that reset, unless the master pays to bring it back. Each member has a few plays a day, which diamonds win back a
// few times. The bosses of a guild are filed under the guild, with the damage that each member has dealt them.
#include <algorithm>
#include <string>
#include <vector>

#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"
#include "server/families/Battles.h"
#include "server/families/Guild.h"
#include "server/families/GuildRaid.h"
#include "server/model/Payout.h"

namespace server {
namespace {

constexpr Error kBossGone{22};
constexpr Error kNewBosses{24};
constexpr Error kNoLongerMember{103};
constexpr Error kNoPlaysLeft{108};

constexpr int kPlaysPerDay = 5006;  // Type codes of the global table.
constexpr int kRechargePrice = 5008;
constexpr int kRechargesPerDay = 5009;

constexpr int kSlots = 5;
/// The boss's own HP is that of one fight; the guild's boss has that many fights' worth.
constexpr int kSharedHpFactor = 40;

constexpr std::string_view kRaids = "guild_raid";

/// The base boss row of a slot: the one of class 0 among the rows of its "type".
const Json::Value* bossRowOf(Call& call, int slot) {
    const Json::Value* base = nullptr;
    for (const Json::Value& row : call.tables().rows("guild_boss")) {
        if (row["type"].asInt() == slot && row["class"].asInt() == 0) base = &row;
    }
    return base;
}

int fullHpOf(Call& call, const Json::Value& row) {
    const Json::Value* unit = call.tables().find("character", row["boss_id"].asInt());
    return std::max(unit ? (*unit)["hp"].asInt() : 0, 1) * kSharedHpFactor;
}

Json::Value newBoss(Call& call, const Json::Value& row) {
    const int hp = fullHpOf(call, row);
    return object(
        {{"boss_uuid", makeSecret()}, {"template_id", row["id"]}, {"cur_hp", hp}, {"max_hp", hp}, {"log", object()}});
}

Millis nextReset(Call& call) {
    return startOfDay(call.now()) + kDay;
}

/// The guild's raid, with new bosses in every slot once its reset time has passed.
Json::Value raidOf(Call& call, const std::string& guildId) {
    Json::Value raid = call.world.store().get(kRaids, guildId);
    if (!raid.isNull() && call.now() < raid["reset_time"].asInt64()) return raid;
    raid = object({{"reset_time", static_cast<Json::Int64>(nextReset(call))}, {"bosses", object()}});
    for (int slot = 1; slot <= kSlots; ++slot) {
        if (const Json::Value* row = bossRowOf(call, slot)) raid["bosses"][std::to_string(slot)] = newBoss(call, *row);
    }
    call.world.store().put(kRaids, guildId, raid);
    return raid;
}

void saveRaid(Call& call, const std::string& guildId, const Json::Value& raid) {
    call.world.store().put(kRaids, guildId, raid);
}

/// The caller's guild, of which the caller must still be a member.
Json::Value myGuild(Call& call) {
    const std::string guildId = guildIdOf(call.account());
    Json::Value guild = guildId.empty() ? Json::Value() : loadGuild(call.world, guildId);
    const bool member = !guild.isNull() && std::ranges::any_of(guild["members"], [&](const Json::Value& entry) {
        return entry["uuid"].asString() == call.account().uuid;
    });
    require(member, kNoLongerMember);
    return guild;
}

/// The slot of the boss with that id, if it stands in a slot that the guild's level opens.
std::string slotOf(const Json::Value& raid, const std::string& bossId, int level) {
    for (const std::string& slot : raid["bosses"].getMemberNames()) {
        if (std::stoi(slot) <= level && raid["bosses"][slot]["boss_uuid"].asString() == bossId) return slot;
    }
    return "";
}

struct Standing {
    std::string uuid;
    int damage = 0;
    int plays = 0;
};

/// Most damage first; those who dealt the same share a rank and the next takes its place.
std::vector<Standing> standingsOf(const Json::Value& boss) {
    std::vector<Standing> standings;
    for (const std::string& uuid : boss["log"].getMemberNames()) {
        const Json::Value& entry = boss["log"][uuid];
        standings.push_back({uuid, entry["damage"].asInt(), entry["plays"].asInt()});
    }
    std::ranges::stable_sort(standings, std::greater{}, &Standing::damage);
    return standings;
}

/// From 1; 0 for a player who has not fought the boss.
int rankIn(const std::vector<Standing>& standings, const std::string& uuid) {
    int rank = 0;
    for (std::size_t index = 0; index < standings.size(); ++index) {
        if (index == 0 || standings[index].damage != standings[index - 1].damage) rank = static_cast<int>(index) + 1;
        if (standings[index].uuid == uuid) return rank;
    }
    return 0;
}

int playsUsed(Call& call) {
    return call.today("guild_raid")["plays"].asInt();
}

void tellCounts(Call& call) {
    Json::Value& today = call.today("guild_raid");
    call.reply["remain_count"] = std::max(call.tables().globalInt(kPlaysPerDay) - today["plays"].asInt(), 0);
    call.reply["recharge_count"] = today["recharges"].asInt();
}

/// For the badges: nothing, rather than a refusal, for a player who is in no guild.
void countAttackable(Call& call) {
    const std::string guildId = guildIdOf(call.account());
    const Json::Value guild = guildId.empty() ? Json::Value() : loadGuild(call.world, guildId);
    if (!guild.isNull()) call.reply["cnt_guild_boss"] = attackableRaidBosses(call, guild);
}

void listBosses(Call& call) {
    const Json::Value guild = myGuild(call);
    const std::string guildId = guild["guild_uuid"].asString();
    const Json::Value raid = raidOf(call, guildId);
    const int level = guildLevelOf(call.world, guild);
    tellCounts(call);
    Json::Value& list = call.reply["guild_boss_list"] = array();
    for (int slot = 1; slot <= std::min(level, kSlots); ++slot) {
        const Json::Value& boss = raid["bosses"][std::to_string(slot)];
        if (boss.isNull()) continue;
        Json::Value entry = object({{"template_id", boss["template_id"]},
                                    {"boss_uuid", boss["boss_uuid"]},
                                    {"cur_hp", boss["cur_hp"]},
                                    {"max_hp", boss["max_hp"]}});
        if (const int rank = rankIn(standingsOf(boss), call.account().uuid); rank > 0) entry["rank"] = rank;
        list.append(entry);
    }
    call.reply["reset_time"] = raid["reset_time"];
}

void listBattleLog(Call& call) {
    const Json::Value guild = myGuild(call);
    const Json::Value raid = raidOf(call, guild["guild_uuid"].asString());
    const std::string slot = slotOf(raid, call.request["boss_uuid"].asString(), guildLevelOf(call.world, guild));
    require(!slot.empty(), kNewBosses);
    Json::Value& log = call.reply["battle_log"] = array();
    for (const Standing& standing : standingsOf(raid["bosses"][slot])) {
        const Account* fighter = call.world.findAccount(standing.uuid);
        if (!fighter) continue;
        log.append(object({{"user_uuid", fighter->uuid},
                           {"name", fighter->name},
                           {"level", fighter->level},
                           {"accrue_damage", standing.damage},
                           {"play_count", standing.plays},
                           {"photo_url", ""},
                           {"stage", fighter->maxStage}}));
    }
}

/// A play is counted when the fight starts, so that a fight left unfinished does not come back.
void startRaid(Call& call) {
    const Json::Value guild = myGuild(call);
    const Json::Value raid = raidOf(call, guild["guild_uuid"].asString());
    const std::string bossId = call.request["boss_uuid"].asString();
    const std::string slot = slotOf(raid, bossId, guildLevelOf(call.world, guild));
    require(!slot.empty(), kNewBosses);
    const Json::Value& boss = raid["bosses"][slot];
    require(boss["cur_hp"].asInt() > 0, kBossGone);
    const int plays = playsUsed(call);
    require(plays < call.tables().globalInt(kPlaysPerDay), kNoPlaysLeft);

    call.today("guild_raid")["plays"] = plays + 1;
    call.reply["resources"] = array();
    call.reply["cur_hp"] = boss["cur_hp"];
    call.reply["max_hp"] = boss["max_hp"];
    issuePlayKey(call, object({{"guild_raid", bossId}}));
}

/// Everyone who fought the boss shares the win: the guild points at once, the reward mail in the mailbox.
void rewardFighters(Call& call, const Json::Value& boss) {
    const Json::Value* row = call.tables().find("guild_boss", boss["template_id"].asInt());
    if (!row) return;
    for (const std::string& uuid : boss["log"].getMemberNames()) {
        Account* fighter = call.world.findAccount(uuid);
        if (!fighter) continue;
        Wallet wallet{call.world, *fighter};
        const Json::Value points = wallet.add(Resource::GuildPoint, (*row)["reward_guild_point"].asInt());
        if (fighter == &call.account()) call.reply["resources"].append(points);
        sendRewardMail(call, *fighter, (*row)["rewrad_mail_1"].asInt(), "Guild raid reward");
    }
}

void finishRaid(Call& call) {
    const std::string bossId = call.request["boss_uuid"].asString();
    redeemPlayKey(call, object({{"guild_raid", bossId}}));
    const Json::Value guild = myGuild(call);
    const std::string guildId = guild["guild_uuid"].asString();
    Json::Value raid = raidOf(call, guildId);
    const std::string slot = slotOf(raid, bossId, guildLevelOf(call.world, guild));
    require(!slot.empty(), kNewBosses);
    Json::Value& boss = raid["bosses"][slot];

    // A boss that fell to someone else during the fight takes no more damage.
    const int before = boss["cur_hp"].asInt();
    const int damage = std::clamp(call.request["damage"].asInt(), 0, before);
    boss["cur_hp"] = before - damage;
    Json::Value& entry = boss["log"][call.account().uuid];
    entry["damage"] = entry["damage"].asInt() + damage;
    entry["plays"] = entry["plays"].asInt() + 1;
    call.reply["resources"] = array();
    const bool slain = before > 0 && boss["cur_hp"].asInt() == 0;
    if (slain) rewardFighters(call, boss);
    saveRaid(call, guildId, raid);

    Wallet wallet = call.wallet();
    const int pickedUp = goldPickedUp(call);
    call.reply["resources"].append(wallet.add(Resource::Gold, pickedUp));
    chargeCalledNumen(call);
    call.reply["status"] = slain ? "win" : "lose";
    call.reply["cur_hp"] = boss["cur_hp"];
    call.reply["max_hp"] = boss["max_hp"];
    call.reply["damage"] = damage;
    call.reply["guild_point"] = call.wallet().amount(Resource::GuildPoint);
}

void rechargePlays(Call& call) {
    Json::Value& raid = call.today("guild_raid");
    const int recharges = raid["recharges"].asInt() + 1;
    require(recharges <= call.tables().globalInt(kRechargesPerDay), Error::LimitReached);
    call.pay(Resource::Diamond, call.tables().globalInt(kRechargePrice));

    raid["recharges"] = recharges;
    raid["plays"] = 0;
    tellCounts(call);
}

/// Only the master may bring a beaten boss back before the reset, at the price its row names.
void respawnBoss(Call& call) {
    const Json::Value guild = myGuild(call);
    require(guild["master"].asString() == call.account().uuid, Error::NotAllowed);
    const std::string guildId = guild["guild_uuid"].asString();
    Json::Value raid = raidOf(call, guildId);
    const std::string slot = slotOf(raid, call.request["boss_uuid"].asString(), guildLevelOf(call.world, guild));
    require(!slot.empty(), kNewBosses);
    require(raid["bosses"][slot]["cur_hp"].asInt() == 0, Error::NotAllowed);
    const Json::Value& row = found(call.tables().find("guild_boss", raid["bosses"][slot]["template_id"].asInt()));
    if (row["respawn_cost"].asInt() > 0) {
        call.pay(static_cast<Resource>(row["respawn_cost_type"].asInt()), row["respawn_cost"].asInt());
    }
    raid["bosses"][slot] = newBoss(call, row);
    saveRaid(call, guildId, raid);
    if (!call.reply.isMember("resources")) call.reply["resources"] = array();
}

const Enrolment kGuildRaid({.rules = {{Command::GuildRaidList, listBosses},
                                      {Command::GuildRaidLog, listBattleLog},
                                      {Command::GuildRaidStart, startRaid},
                                      {Command::GuildRaidResult, finishRaid},
                                      {Command::GuildRaidRechargeCount, rechargePlays},
                                      {Command::GuildRaidRespawn, respawnBoss}},
                            .badges = countAttackable});

}  // namespace

int attackableRaidBosses(Call& call, const Json::Value& guild) {
    const Json::Value raid = raidOf(call, guild["guild_uuid"].asString());
    const int level = std::min(guildLevelOf(call.world, guild), kSlots);
    int standing = 0;
    for (int slot = 1; slot <= level; ++slot) {
        if (raid["bosses"][std::to_string(slot)]["cur_hp"].asInt() > 0) ++standing;
    }
    return standing;
}

}  // namespace server
