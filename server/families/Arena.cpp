// The arena: each account's points, rank and win streak, the search for an opponent among the accounts that have an
// arena deck (a few seeded champions among them, so that a new world is never empty), challenges after a stage and by
// name, and the season's rewards, settled at the first login after a season has closed.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "server/families/Arena.h"

#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"
#include "server/families/Battles.h"
#include "server/families/Guild.h"
#include "server/model/Populace.h"
#include "server/model/SeasonRewards.h"
#include "server/model/Seasons.h"

namespace server {
namespace {

constexpr Error kNoOpponent{13};
constexpr Error kCannotBeChallenged{138};
constexpr Error kSettling{140};
constexpr Error kNoArenaPoints{141};

constexpr int kArenaStage = 1050;  // Type codes of the global table.
constexpr int kRematchPrice = 7001;
constexpr int kKeepPrice = 1045;
constexpr int kHighestScalingLevel = 100;

constexpr int kStartingPoints = 1000;
constexpr int kPointsForAWin = 20;
constexpr int kStreakBonus = 2;  // For each win of the streak before this one, up to ten.
constexpr int kPointsForALoss = 10;
constexpr int kListLength = 50;
constexpr int kArenaRanking = 1;  // The "type" of reward-rank rows.
constexpr int kWinsBetweenChallenges = 5;

constexpr const char* kSection = "arena";

/// The seeded champions: the same seven classes as any player, each team one tier and level apart.
struct Champion {
    const char* name;
    int level;
    int variant;  // The last digits of the heroes' template ids.
    int heroLevel;
    int score;
    const char* guild;
    int guildLevel;
    int emblemBack;
    int emblemFront;
};
constexpr std::array kChampions{
    Champion{"Sigrun", 24, 16, 20, 1480, "Valkyrie Wings", 5, 1, 101},
    Champion{"Hakon", 18, 14, 15, 1260, "Iron Ravens", 3, 2, 102},
    Champion{"Ingrid", 14, 13, 11, 1120, "Iron Ravens", 3, 2, 102},
    Champion{"Egil", 11, 12, 8, 1040, "", 0, 0, 0},
    Champion{"Thyra", 8, 11, 5, 990, "Frost Hearth", 1, 3, 103},
    Champion{"Ulf", 5, 11, 2, 950, "", 0, 0, 0},
};
constexpr int kHeroClasses = 7;

Json::Value& arenaOf(Account& account) {
    return account.sections[kSection];
}

Json::Value& arenaOf(Call& call) {
    return arenaOf(call.account());
}

/// Reads without adding members to the account.
const Json::Value& viewOf(const Account& account) {
    return account.sections[kSection];
}

int pointsOf(const Account& account) {
    return viewOf(account)["score"].asInt();
}

bool isChampion(const Account& account) {
    return viewOf(account)["champion"].asBool();
}

/// Ranked: whoever has points, that is every champion and everyone who has fought in the arena.
bool isRanked(const Account& account) {
    return pointsOf(account) > 0;
}

/// Seeds the champions that are missing, by name. Their heroes and guilds never change.
void seedChampions(World& world) {
    for (const Champion& champion : kChampions) {
        Account* seeded = seedAccount(world, champion.name, champion.level);
        if (!seeded) continue;
        Account& account = *seeded;
        Inventory inventory(world, account);
        Json::Value deck = array();
        for (int heroClass = 1; heroClass <= kHeroClasses; ++heroClass) {
            const int templateId = 110100000 + heroClass * 1000 + champion.variant;
            for (const Json::Value& entry : inventory.grant(templateId)) {
                if (Thing* hero = inventory.find(entry["unique_id"].asString())) {
                    hero->level = champion.heroLevel;
                    deck.append(hero->uniqueId);
                }
            }
        }
        account.sections["arena_deck"] = deck;
        arenaOf(account) = object({{"champion", true}, {"score", champion.score}});
        if (champion.guildLevel > 0) {
            account.sections["guild"] = object({{"guild_name", champion.guild},
                                                {"guild_level", champion.guildLevel},
                                                {"guild_icon_b", champion.emblemBack},
                                                {"guild_icon_f", champion.emblemFront}});
        }
    }
}

/// The heroes of an arena deck that are still owned.
std::vector<Thing*> arenaTeam(World& world, Account& account) {
    Inventory inventory(world, account);
    std::vector<Thing*> team;
    for (const Json::Value& uniqueId : std::as_const(account.sections)["arena_deck"]) {
        if (Thing* hero = inventory.find(uniqueId.asString())) team.push_back(hero);
    }
    return team;
}

/// Ranked accounts, best first; equal points by name.
std::vector<Account*> standings(World& world) {
    std::vector<Account*> ranked;
    for (Account* account : world.accounts()) {
        if (isRanked(*account)) ranked.push_back(account);
    }
    std::ranges::sort(ranked, [](Account* a, Account* b) {
        const int left = pointsOf(*a);
        const int right = pointsOf(*b);
        return left != right ? left > right : a->name < b->name;
    });
    return ranked;
}

/// From 1; 0 for an account without points.
int rankOf(World& world, Account& account) {
    if (!isRanked(account)) return 0;
    const std::vector<Account*> ranked = standings(world);
    return static_cast<int>(std::ranges::find(ranked, &account) - ranked.begin()) + 1;
}

/// What the game learns of its opponent, and of where the player stands.
Json::Value opponentOf(Call& call, Account& opponent) {
    Json::Value data = guildShownOf(call.world, opponent);
    data["guild_icon"] = data["guild_icon_b"];
    data["uuid"] = opponent.uuid;
    data["name"] = opponent.name;
    data["level"] = opponent.level;
    data["photo_url"] = "";
    data["enemyrank"] = rankOf(call.world, opponent);
    data["enemyscore"] = pointsOf(opponent);
    data["myrank"] = rankOf(call.world, call.account());
    data["myscore"] = pointsOf(call.account());
    Inventory inventory(call.world, opponent);
    data["unit"] = array();
    for (const Thing* hero : arenaTeam(call.world, opponent)) data["unit"].append(inventory.entry(*hero));
    return data;
}

/// Anyone with an arena team but the player and, for another opponent, the one faced now.
Account& drawOpponent(Call& call, const std::string& notThisOne) {
    seedChampions(call.world);
    std::vector<Account*> candidates;
    for (Account* account : call.world.accounts()) {
        if (account->uuid == call.account().uuid || account->uuid == notThisOne) continue;
        if (!arenaTeam(call.world, *account).empty()) candidates.push_back(account);
    }
    // The store's order is that of random ids; names give every seed of the dice the same field.
    std::ranges::sort(candidates, {}, &Account::name);
    require(!candidates.empty(), kNoOpponent);
    return *candidates[call.world.roll(static_cast<int>(candidates.size()))];
}

bool isSettling(Call& call) {
    const Millis tally = startOfTally(call.now());
    return call.now() >= tally && call.now() < tally + kTallyLength;
}

const Json::Value& arenaStage(Call& call) {
    return found(call.tables().find("stage", call.tables().globalInt(kArenaStage)));
}

void listRanking(Call& call) {
    seedChampions(call.world);
    std::vector<Account*> ranked = standings(call.world);
    if (call.request["list_type"].asString() == "FRIEND") {
        const Json::Value& friends = call.account().sections["friends"];
        std::erase_if(ranked, [&](Account* account) {
            if (account == &call.account()) return false;
            return std::ranges::none_of(friends, [&](const Json::Value& id) { return id.asString() == account->uuid; });
        });
    }
    Json::Value& list = call.reply["list"] = array();
    for (int index = 0; index < std::min<int>(kListLength, static_cast<int>(ranked.size())); ++index) {
        Account& account = *ranked[index];
        list.append(object({{"uuid", account.uuid},
                            {"rank", index + 1},
                            {"score", pointsOf(account)},
                            {"level", account.level},
                            {"name", account.name},
                            {"photo_url", ""},
                            {"stage", account.maxStage}}));
    }

    Account& me = call.account();
    const Json::Value& arena = arenaOf(me);
    call.reply["total"] = static_cast<int>(standings(call.world).size());
    call.reply["myinfo"] = object({{"uuid", me.uuid},
                                   {"name", me.name},
                                   {"level", me.level},
                                   {"rank", rankOf(call.world, me)},
                                   {"score", pointsOf(me)},
                                   {"win_count", arena["wins"].asInt()},
                                   {"max_relay_win_count", arena["best"].asInt()},
                                   {"relay_win_count", arena["relay"].asInt()},
                                   {"play_count", arena["plays"].asInt()}});
}

Json::Value battleOf(const std::string& kind, const std::string& opponent) {
    return object({{"mode", kind}, {"opponent", opponent}});
}

void offer(Call& call, Account& opponent, const std::string& kind) {
    arenaOf(call)["opponent"] = opponent.uuid;
    call.reply = opponentOf(call, opponent);
    issuePlayKey(call, battleOf(kind, opponent.uuid));
}

/// A match costs the arena stage's price in arena points, paid when the opponent is found.
void match(Call& call) {
    require(!isSettling(call), kSettling);
    const int price = arenaStage(call)["use_value"].asInt();
    require(call.wallet().amount(Resource::ArenaPoint) >= price, kNoArenaPoints);
    Account& opponent = drawOpponent(call, "");
    offer(call, opponent, "arena");
    call.reply["is_first_arena"] = !arenaOf(call)["fought"].asBool();
    call.pay(Resource::ArenaPoint, price);
}

void rematch(Call& call) {
    const std::string current = arenaOf(call)["opponent"].asString();
    require(!current.empty(), Error::NotAllowed);
    Account& opponent = drawOpponent(call, current);
    offer(call, opponent, "arena");
    call.pay(Resource::Gold, call.tables().globalInt(kRematchPrice));
}

Account& currentOpponent(Call& call) {
    return found(call.world.findAccount(arenaOf(call)["opponent"].asString()), Error::NotAllowed);
}

/// The start asks for no key of its own: it replaces the one that the match was offered with.
void start(Call& call, const std::string& kind) {
    Account& opponent = currentOpponent(call);
    const Json::Value battle = battleOf(kind, opponent.uuid);
    require(call.account().sections["play"]["battle"] == toText(battle), Error::PlayKeyInvalid);
    issuePlayKey(call, battle);
}

void startMatch(Call& call) {
    start(call, "arena");
}

/// The diamonds for keeping a streak of that length: the row's price times its factor for the streak, or times itself
/// without a scaling row.
int keepPrice(Call& call, int streak) {
    const Json::Value& row = found(call.tables().findBy("global", "type", kKeepPrice));
    const double price = row["value"].asDouble();
    const Json::Value* scaling = call.tables().find("constant", row["value_cid"].asInt());
    const double factor =
        scaling ? (*scaling)["lv" + std::to_string(std::clamp(streak, 1, kHighestScalingLevel))].asDouble() : price;
    return static_cast<int>(price) * static_cast<int>(factor);
}

/// A double knock-out is fought again, so its key stays good.
void checkPlayKey(Call& call, const Json::Value& battle) {
    require(call.account().sections["play"]["digest"] == digestOf(call.request["play_key"].asString()) &&
                call.account().sections["play"]["battle"] == toText(battle),
            Error::PlayKeyInvalid);
}

void grantPrize(Call& call, const Json::Value& stage) {
    const int itemId = stage["reward_01"].asInt();
    if (itemId <= 0) return;
    for (const Json::Value& entry : call.inventory().grant(itemId, stage["reward_01_count"].asInt())) {
        call.reply["resources"].append(entry);
    }
}

void matchResult(Call& call) {
    Account& opponent = currentOpponent(call);
    const Json::Value battle = battleOf("arena", opponent.uuid);
    const std::string result = call.request["result"].asString();
    if (result == "double") {
        checkPlayKey(call, battle);
        call.reply["result"] = "double";
        return;
    }
    require(result == "win" || result == "lose", Error::Malformed);
    redeemPlayKey(call, battle);

    Json::Value& arena = arenaOf(call);
    const bool won = result == "win";
    const int before = isRanked(call.account()) ? pointsOf(call.account()) : kStartingPoints;
    int streak = arena["relay"].asInt();
    int points = before;
    if (won) {
        points += kPointsForAWin + kStreakBonus * std::min(streak, 10);
        arena["wins"] = arena["wins"].asInt() + 1;
        ++streak;
        grantPrize(call, arenaStage(call));
    } else {
        points = std::max(before - kPointsForALoss, 1);
        if (call.request["keep_relay_win"].asBool() && streak > 0) {
            call.pay(Resource::Diamond, keepPrice(call, streak));
        } else {
            streak = 0;
        }
    }
    arena["score"] = points;
    arena["relay"] = streak;
    arena["best"] = std::max(arena["best"].asInt(), streak);
    arena["plays"] = arena["plays"].asInt() + 1;
    arena["fought"] = true;
    arena["season"] = startOfTally(call.now());
    arena.removeMember("opponent");

    call.reply["result"] = result;
    call.reply["rank"] = rankOf(call.world, call.account());
    call.reply["score"] = points;
    call.reply["addScore"] = points - before;
    call.reply["win_count"] = arena["wins"];
    call.reply["relay_win_count"] = streak;
    call.reply["max_relay_win_count"] = arena["best"];
    call.reply["play_count"] = arena["plays"];
}

/// After a won stage: a champion or another player steps up to challenge the player.
void encounterMatch(Call& call) {
    Account& opponent = drawOpponent(call, "");
    offer(call, opponent, "encounter");
}

void startEncounter(Call& call) {
    start(call, "encounter");
}

void encounterResult(Call& call) {
    Account& opponent = currentOpponent(call);
    redeemPlayKey(call, battleOf("encounter", opponent.uuid));
    arenaOf(call).removeMember("opponent");
    call.reply["encount"] = 2;
    call.reply["resources"] = array();
    if (call.request["result"].asString() != "win") return;
    const Json::Value& stage = arenaStage(call);
    const int itemId = stage["reward_01"].asInt();
    if (itemId <= 0) return;
    const Json::Value entries = call.inventory().grant(itemId, stage["reward_01_count"].asInt());
    if (!entries.empty()) call.reply["stage_reward"] = entries[0];
}

/// A friendly match with anyone who has an arena team. It costs nothing and changes no standing.
void challenge(Call& call) {
    Account* opponent = call.world.findAccount(call.request["enemy_uuid"].asString());
    require(opponent && opponent != &call.account() && !arenaTeam(call.world, *opponent).empty(), kCannotBeChallenged);
    call.reply = opponentOf(call, *opponent);
}

/// At the first login after the season in which the player last fought has closed: the rewards go to the mailbox,
/// the game is told once, and the new season starts from nothing.
void settleSeason(Call& call) {
    Json::Value& arena = arenaOf(call);
    if (!arena.isMember("season") || call.now() < arena["season"].asInt64() + kTallyLength) return;
    const Millis season = arena["season"].asInt64();

    // The season's field: champions, and those who fought in it, closed or not.
    std::vector<std::pair<int, std::string>> field;
    for (Account* account : call.world.accounts()) {
        const Json::Value& other = viewOf(*account);
        if (isChampion(*account) || other["season"].asInt64() == season) {
            field.emplace_back(other["score"].asInt(), account->name);
        } else if (other["last_season"]["season"].asInt64() == season) {
            field.emplace_back(other["last_season"]["score"].asInt(), account->name);
        }
    }
    const int score = arena["score"].asInt();
    const int rank = rankInField(field, {score, call.account().name});
    const int total = static_cast<int>(field.size());
    const int plays = arena["plays"].asInt();
    const int best = arena["best"].asInt();

    const SeasonRecord record{
        .rank = rank,
        .total = total,
        .counts = {{RewardBracket::Participation, plays}, {RewardBracket::Streak, best}},
    };
    const Json::Value rewards =
        mailRewardRanks(call, earnedRewardRanks(rewardRankRows(call, kArenaRanking), record), "arena season");
    arena = object({{"fought", arena["fought"]},
                    {"last_season", object({{"season", season}, {"score", score}})},
                    {"reward", object({{"rewards", rewards},
                                       {"info", object({{"score", score},
                                                        {"play_count", plays},
                                                        {"max_relay_win_count", best},
                                                        {"total", total},
                                                        {"rank", rank}})}})}});
}

void addSeasonReward(Call& call) {
    settleSeason(call);
    Json::Value& arena = arenaOf(call);
    if (!arena.isMember("reward")) return;
    call.reply["arena_reward"] = arena["reward"];
    arena.removeMember("reward");
}

const Enrolment kArena({
    .rules = {{Command::ArenaList, listRanking},
              {Command::ArenaMatch, match},
              {Command::ArenaRematch, rematch},
              {Command::ArenaStart, startMatch},
              {Command::ArenaResult, matchResult},
              {Command::ArenaEncounterMatch, encounterMatch},
              {Command::ArenaEncounterStart, startEncounter},
              {Command::ArenaEncounterResult, encounterResult},
              {Command::ArenaChallengeMatch, challenge}},
    .gameData = addSeasonReward,
});

}  // namespace

bool isArenaChallengeDue(Call& call) {
    Account& account = call.account();
    if (!viewOf(account)["fought"].asBool() || arenaTeam(call.world, account).empty() || isSettling(call)) return false;
    Json::Value& arena = arenaOf(account);
    const int wins = arena["stage_wins"].asInt() + 1;
    arena["stage_wins"] = wins % kWinsBetweenChallenges;
    return wins == kWinsBetweenChallenges;
}
}  // namespace server
