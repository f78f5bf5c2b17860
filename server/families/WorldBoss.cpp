// The world boss: one boss for every player, fought a few times a day. Each fight adds its points to the player's score
// of the week, and the week's scores make the ranking, of all players or of friends. While a week is being settled
// nobody may fight; at the first login after that the week's rewards go to the mailbox and the game is told once.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/Call.h"
#include "server/Family.h"
#include "server/families/Battles.h"
#include "server/model/SeasonRewards.h"
#include "server/model/Seasons.h"

namespace server {
namespace {

constexpr Error kNoPlaysLeft{26};
constexpr Error kSettling{27};

constexpr int kPlaysADay = 1048;  // Type codes of the global table.
constexpr int kGoldBase = 7116;
constexpr int kGoldFactor = 7117;
constexpr int kMostGold = 7118;
constexpr int kWorldBossStageType = 4;  // The "type" of boss-stage rows.
constexpr int kWorldBossRanking = 2;    // The "type" of reward-rank rows.
constexpr int kListLength = 50;

constexpr const char* kSection = "world_boss";

Json::Value& worldBossOf(Account& account) {
    return account.sections[kSection];
}

/// Reads without adding members to the account.
const Json::Value& viewOf(const Account& account) {
    return account.sections[kSection];
}

/// The week that is running: its scores count until its settlement starts.
Millis currentWeek(Call& call) {
    return startOfTally(call.now());
}

/// The score of the running week; 0 for a player who has not fought in it.
std::int64_t scoreOf(Call& call, const Account& account) {
    const Json::Value& record = viewOf(account);
    return record["week"].asInt64() == currentWeek(call) ? record["score"].asInt64() : 0;
}

int weeklyFightsOf(Call& call, const Account& account) {
    const Json::Value& record = viewOf(account);
    return record["week"].asInt64() == currentWeek(call) ? record["weekly_count"].asInt() : 0;
}

int playsToday(Call& call, const Account& account) {
    const Json::Value& plays = viewOf(account)["plays"];
    return plays["day"].asInt64() == startOfDay(call.now()) ? plays["count"].asInt() : 0;
}

bool isSettling(Call& call) {
    const Millis tally = startOfTally(call.now());
    return call.now() >= tally && call.now() < tally + kTallyLength;
}

/// Who has scored this week, best first; equal scores by name.
std::vector<Account*> standings(Call& call) {
    std::vector<Account*> ranked;
    for (Account* account : call.world.accounts()) {
        if (scoreOf(call, *account) > 0) ranked.push_back(account);
    }
    std::ranges::sort(ranked, [&](Account* a, Account* b) {
        const std::int64_t left = scoreOf(call, *a);
        const std::int64_t right = scoreOf(call, *b);
        return left != right ? left > right : a->name < b->name;
    });
    return ranked;
}

/// From 1; 0 for a player without points this week.
int rankIn(const std::vector<Account*>& ranked, const Account& account) {
    const auto found = std::ranges::find(ranked, &account);
    return found == ranked.end() ? 0 : static_cast<int>(found - ranked.begin()) + 1;
}

const Json::Value& bossStage(Call& call) {
    return found(call.tables().findBy("boss_stage", "type", kWorldBossStageType));
}

const Json::Value& stageOfBoss(Call& call) {
    return found(call.tables().find("stage", bossStage(call)["stage_id"].asInt()));
}

/// The gold of a fight grows with the logarithm of its points, as the battle's panel shows it while it is fought.
int goldForPoints(Call& call, int points) {
    const double base = call.tables().global(kGoldBase);
    if (points < 1 || base <= 1) return 0;
    const double gold = std::round(std::log(points) / std::log(base) * call.tables().global(kGoldFactor));
    return static_cast<int>(std::min(gold, call.tables().global(kMostGold)));
}

bool isFriend(Call& call, const Account& other) {
    const Json::Value& friends = call.account().sections["friends"];
    return std::ranges::any_of(friends, [&](const Json::Value& id) { return id.asString() == other.uuid; });
}

void listRanking(Call& call) {
    std::vector<Account*> ranked = standings(call);
    const int total = static_cast<int>(ranked.size());
    Account& me = call.account();
    const int myRank = rankIn(ranked, me);
    if (call.request["list_type"].asString() == "FRIEND") {
        std::erase_if(ranked, [&](Account* account) { return account != &me && !isFriend(call, *account); });
    }

    Json::Value& list = call.reply["list"] = array();
    for (int index = 0; index < std::min<int>(kListLength, static_cast<int>(ranked.size())); ++index) {
        const Account& account = *ranked[index];
        list.append(object({{"uuid", account.uuid},
                            {"rank", index + 1},
                            {"score", static_cast<Json::Int64>(scoreOf(call, account))},
                            {"level", account.level},
                            {"name", account.name},
                            {"photo_url", ""},
                            {"stage", account.maxStage}}));
    }
    call.reply["myinfo"] = object({{"uuid", me.uuid},
                                   {"name", me.name},
                                   {"level", me.level},
                                   {"rank", myRank},
                                   {"score", static_cast<Json::Int64>(scoreOf(call, me))},
                                   {"weekly_count", weeklyFightsOf(call, me)},
                                   {"play_count", playsToday(call, me)},
                                   {"total_user_count", total}});
    call.reply["worldboss"] = object({{"template_id", bossStage(call)["id"]}});
}

void settleWeek(Call& call);

/// A play is counted when the fight starts, so that a fight left unfinished does not come back.
void startFight(Call& call) {
    require(!isSettling(call), kSettling);
    settleWeek(call);
    const int plays = playsToday(call, call.account());
    require(plays < call.tables().globalInt(kPlaysADay), kNoPlaysLeft);
    const Json::Value& stage = stageOfBoss(call);
    if (stage["use_value"].asInt() > 0) {
        call.pay(static_cast<Resource>(stage["use_type"].asInt()), stage["use_value"].asInt());
    }
    worldBossOf(call.account())["plays"] = object({{"day", startOfDay(call.now())}, {"count", plays + 1}});
    call.reply["play_count"] = plays + 1;
    issuePlayKey(call, object({{"world_boss", bossStage(call)["id"]}}));
}

void finishFight(Call& call) {
    redeemPlayKey(call, object({{"world_boss", bossStage(call)["id"]}}));
    // A fight begun in a week that has closed since counts for the new one, once the old one is settled.
    settleWeek(call);
    Account& me = call.account();
    const int points = std::max(call.request["point"].asInt(), 0);
    const std::int64_t score = scoreOf(call, me) + points;
    Json::Value& record = worldBossOf(me);
    const int fights = weeklyFightsOf(call, me) + 1;
    record["week"] = static_cast<Json::Int64>(currentWeek(call));
    record["score"] = static_cast<Json::Int64>(score);
    record["weekly_count"] = fights;

    const Json::Value& stage = stageOfBoss(call);
    if (const int gold = goldForPoints(call, points); stage["reward_01"].asInt() > 0 && gold > 0) {
        const Json::Value granted = call.inventory().grant(stage["reward_01"].asInt(), gold);
        if (!granted.empty()) call.reply["stage_reward"] = granted[0];
    }
    chargeCalledNumen(call);
    Wallet wallet = call.wallet();
    const int pickedUp = goldPickedUp(call);
    call.reply["resources"].append(wallet.add(Resource::Gold, pickedUp));
    call.reply["guild_point"] = wallet.amount(Resource::GuildPoint);
    call.reply["point"] = points;
    call.reply["score"] = static_cast<Json::Int64>(score);
    call.reply["boss_score"] = points;
    call.reply["rank"] = rankIn(standings(call), me);
}

/// The game has shown last week's rewards.
void takeRewardNotice(Call& call) {
    worldBossOf(call.account()).removeMember("reward");
}

/// The score of that week, of a player who fought in it: kept in the record until the player's next fight after it,
/// or in the last week's summary once that has been settled.
std::optional<std::int64_t> scoreInWeek(const Account& account, Millis week) {
    const Json::Value& record = viewOf(account);
    if (record["week"].asInt64() == week && record["score"].asInt64() > 0) return record["score"].asInt64();
    if (record["last_week"]["week"].asInt64() == week) return record["last_week"]["score"].asInt64();
    return std::nullopt;
}

/// At the first login, or fight, after the week in which the player last fought has been settled.
void settleWeek(Call& call) {
    Json::Value& record = worldBossOf(call.account());
    if (!record.isMember("week") || call.now() < record["week"].asInt64() + kTallyLength) return;
    const Millis week = record["week"].asInt64();

    std::vector<std::pair<std::int64_t, std::string>> field;
    for (Account* account : call.world.accounts()) {
        if (const std::optional<std::int64_t> score = scoreInWeek(*account, week); score && *score > 0) {
            field.emplace_back(*score, account->name);
        }
    }
    const std::int64_t score = record["score"].asInt64();
    const int rank = rankInField(field, {score, call.account().name});
    const int total = static_cast<int>(field.size());
    const int fights = record["weekly_count"].asInt();

    const SeasonRecord standing{.rank = rank, .total = total, .counts = {{RewardBracket::Participation, fights}}};
    const Json::Value rewards =
        mailRewardRanks(call, earnedRewardRanks(rewardRankRows(call, kWorldBossRanking), standing), "world boss week");
    const Json::Value plays = record["plays"];
    record = object(
        {{"plays", plays},
         {"last_week", object({{"week", static_cast<Json::Int64>(week)}, {"score", static_cast<Json::Int64>(score)}})},
         {"reward", object({{"rewards", rewards},
                            {"info", object({{"score", static_cast<Json::Int64>(score)},
                                             {"weekly_count", fights},
                                             {"total", total},
                                             {"rank", rank}})}})}});
}

void addWeekReward(Call& call) {
    settleWeek(call);
    Json::Value& record = worldBossOf(call.account());
    if (!record.isMember("reward")) return;
    call.reply["worldboss_reward"] = record["reward"];
    record.removeMember("reward");
}

void addToHub(Call& call) {
    const std::vector<Account*> ranked = standings(call);
    Account& me = call.account();
    call.reply["worldboss"] = object({{"play_count", playsToday(call, me)},
                                      {"rank", rankIn(ranked, me)},
                                      {"total_user_count", static_cast<int>(ranked.size())},
                                      {"score", static_cast<Json::Int64>(scoreOf(call, me))}});
}

const Enrolment kWorldBoss({
    .rules = {{Command::WorldBossList, listRanking},
              {Command::WorldBossStart, startFight},
              {Command::WorldBossResult, finishFight},
              {Command::WorldBossRewardReceived, takeRewardNotice}},
    .gameData = addWeekReward,
    .bossHub = addToHub,
});

}  // namespace
}  // namespace server
