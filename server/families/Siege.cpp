// Sieges: every account's base of two manned towers and a castle, the points that attacks move between attacker and
// defender, the day's plays, and the logs of both sides. A few seeded bases stand ready for players who find no one
// else to attack.
#include "server/families/Siege.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>

#include "server/Family.h"
#include "server/families/Battles.h"
#include "server/families/Guild.h"
#include "server/model/Populace.h"
#include "server/model/Seasons.h"

namespace server {
namespace {

// The "type" that a row of the tower table needs to count here: towerRow answers null for a row of
// another type, so its id is treated as unknown.
constexpr int kSiegeTowerType = 12;
constexpr int kArrowClass = 2;
constexpr int kCannonClass = 1;
constexpr int kCastleClass = 3;
// The order in which buildBase lays the towers down, and so the order in which a base lists them.
constexpr std::array kTowerClasses{kArrowClass, kCannonClass, kCastleClass};

// These numbers, down to kVillageOpenStage, are ids handed to globalInt, which answers the actual
// amount. The cost of a hero of class 3, for example, is read under 4003.
constexpr int kPlaysPerDay = 7006;
constexpr int kRankedByPercentileFrom = 7022;
constexpr int kRankedByPlaceFrom = 7023;
constexpr int kUnitCostOfClass = 4000;   // Plus the class.
constexpr int kVillageOpenStage = 6401;  // Past it, the player lives in the village.

// Values of "kind" in the warfare rows. A row of another kind is matched by plain score in
// warfareIdFor.
constexpr int kByPlace = 1;
constexpr int kByPercentile = 2;
constexpr int kLastRankedPlace = 100;
// Applies to each list by itself: the log and the history of one account may each hold this many
// entries.
constexpr int kLogLength = 30;
constexpr const char* kSiegeCounters = "siege";

// What a newcomer is matched with until real players have bases worth attacking.
struct SeededBase {
    const char* name;
    int level;
    int score;
    // Counted from 1, the level that buildBase gives, so a base with 1 here is not raised at all.
    int towerLevel;
    // One hero is granted and placed for each entry, so the length of the array is also the size
    // of the garrison.
    std::array<int, 3> arrowClasses;
    std::array<int, 3> cannonClasses;
    int heroTier;
};

// Only the arrow and cannon towers get heroes; the castle of a seeded base stays at its first
// level and empty.
constexpr std::array kSeededBases{
    SeededBase{"Ylva Stonehand", 18, 120, 1, {1, 3, 5}, {2, 4, 6}, 1},
    SeededBase{"Hakon the Grey", 24, 480, 2, {3, 5, 7}, {1, 2, 4}, 2},
    SeededBase{"Sigrun Ashvale", 31, 1100, 3, {1, 3, 5}, {2, 4, 6}, 3},
    SeededBase{"Bjarni Frostbeard", 38, 1750, 4, {3, 6, 7}, {1, 2, 5}, 4},
};

// Ids

const Json::Value* towerRow(Tables& tables, int towerId) {
    const Json::Value* row = tables.find("tower", towerId);
    return row && (*row)["type"].asInt() == kSiegeTowerType ? row : nullptr;
}

// Answers 0 for an id that is no siege tower, a value that is not among kTowerClasses.
int towerClassOf(Tables& tables, int towerId) {
    const Json::Value* row = towerRow(tables, towerId);
    return row ? (*row)["class"].asInt() : 0;
}

/// The first level of the siege tower of that class.
int firstTower(Tables& tables, int towerClass) {
    // The first match in table order wins, and a level of 0 is accepted as well as 1.
    for (const Json::Value& row : tables.rows("tower")) {
        if (row["type"].asInt() == kSiegeTowerType && row["class"].asInt() == towerClass &&
            row["upgrade_lv"].asInt() <= 1) {
            return row["id"].asInt();
        }
    }
    // No such tower in the tables; buildBase then leaves that class out instead of storing a tower
    // without a row.
    return 0;
}

Json::Value tower(int towerId, int level, Json::Value units = array()) {
    return object({{"tower_id", towerId}, {"level", level}, {"units", std::move(units)}});
}

// Answers a reference into the list it was given, so what the caller writes lands there: in the
// stored base for upgradeTower, in a working copy for setDefence. It throws when no tower of the
// class stands, so callers need no null check.
Json::Value& towerOfClass(Tables& tables, Json::Value& defence, int towerClass) {
    for (Json::Value& standing : defence) {
        if (towerClassOf(tables, standing["tower_id"].asInt()) == towerClass) return standing;
    }
    throw Refusal{Error::NotFound};
}

// Overwrites whatever defence is stored, units included. It runs as the hook for new accounts, and
// from baseOf when an account has no towers.
void buildBase(World& world, Account& account) {
    Json::Value defence = array();
    for (const int towerClass : kTowerClasses) {
        if (const int id = firstTower(world.tables(), towerClass); id != 0) defence.append(tower(id, 1));
    }
    siegeOf(account)["defense"] = defence;
}

/// The row of the tower, moved up by so many levels while its rows allow.
int raised(Tables& tables, int towerId, int levels) {
    // Relies on the next level of a tower having the next id. From id 100, three levels lead to
    // 103, but if 102 may not be upgraded or 103 has no row, the answer is 102. Neither cost nor
    // player level is looked at.
    for (; levels > 0; --levels) {
        const Json::Value* row = towerRow(tables, towerId);
        if (!row || !(*row)["upgrade_enable"].asBool() || !towerRow(tables, towerId + 1)) break;
        ++towerId;
    }
    return towerId;
}

// Plays

Json::Value& playsOf(Account& account, Millis now) {
    Json::Value& plays = account.sections["siege_plays"];
    // The count starts again when it is first read on a new day, without any timer. A missing
    // record reads as day 0 and is replaced the same way. Read the count through this method, or
    // yesterday's plays would still weigh.
    if (plays["day"].asInt64() != startOfDay(now)) plays = object({{"day", startOfDay(now)}, {"count", 0}});
    return plays;
}

// The allowance for everyone plus the extra of the VIP level; a level without a row adds nothing.
int playAllowance(Call& call) {
    const Json::Value* vip = call.tables().findBy("vip", "type", call.account().vipLevel);
    return call.tables().globalInt(kPlaysPerDay) + (vip ? (*vip)["add_warfare_playcount"].asInt() : 0);
}

void refuseWhileTallying(Call& call) {
    // From the very moment the tally starts, no opponent can be matched, no siege started and no
    // revenge taken. The method settle does not ask this, so this check does not hold back the
    // result of a siege begun earlier.
    require(call.now() < startOfTally(call.now()), Error::NotAllowed);
}

// Points

int changeOfPoints(Tables& tables, int defenderWarfareId) {
    const Json::Value* tier = tables.find("warfare", defenderWarfareId);
    // Stands in for the reward when the tier id has no row, as can happen with the 0 that
    // warfareIdFor answers when no tier fits.
    constexpr int kWithoutTier = 20;
    return tier ? (*tier)["reward_warfare_point"].asInt() : kWithoutTier;
}

int honourFor(Tables& tables, int defenderWarfareId) {
    const Json::Value* tier = tables.find("warfare", defenderWarfareId);
    return tier ? (*tier)["reward_honor"].asInt() : 0;
}

void movePoints(Account& account, int change) {
    Json::Value& score = siegeOf(account)["score"];
    // The sum is made in 64 bits so that it cannot overflow before the clamp. A score of 10 that
    // loses 20 becomes 0, not -10, while the other side still gains its full 20, so the two
    // changes need not cancel out.
    score = static_cast<int>(std::clamp<Json::Int64>(score.asInt64() + change, 0, INT_MAX));
}

void count(Account& account, const char* key) {
    // A counter that does not exist yet reads as 0, so the first call makes it 1.
    Json::Value& counter = siegeOf(account)[key];
    counter = counter.asInt() + 1;
}

/// Adds the entry and lets the oldest go past the log's length; answers those that went.
Json::Value keepLast(Json::Value& list, const Json::Value& entry) {
    list.append(entry);
    Json::Value kept = array();
    Json::Value dropped = array();
    // With 30 entries kept, the new one makes 31, so "from" is 1 and only index 0 is dropped. A
    // list that was longer than the limit is cut down to it in one go.
    const Json::ArrayIndex from = list.size() > kLogLength ? list.size() - kLogLength : 0;
    for (Json::ArrayIndex index = 0; index < list.size(); ++index) (index < from ? dropped : kept).append(list[index]);
    list = kept;
    return dropped;
}

bool listsReplay(const Json::Value& list, const std::string& key) {
    return std::ranges::any_of(list, [&](const Json::Value& entry) { return entry["replay_key"].asString() == key; });
}

/// A replay is kept while a log of either side can still list its battle.
void forgetUnlistedReplays(World& world, const Json::Value& dropped) {
    // Reads the lists as they stand now, so callers must shorten or empty them first. Otherwise
    // the entry that was meant to go would itself keep the replay.
    for (const Json::Value& entry : dropped) {
        const std::string key = entry["replay_key"].asString();
        if (key.empty()) continue;
        bool listed = false;
        for (const char* side : {"attacker_uuid", "defender_uuid"}) {
            Account* account = world.findAccount(entry[side].asString());
            // An account that is gone lists nothing, so the other side alone decides whether the
            // replay stays.
            if (!account) continue;
            const Json::Value& siege = siegeOf(*account);
            // An entry dropped from one list may still stand in another, since settle writes it to
            // three, so both lists of both sides are searched.
            listed = listed || listsReplay(siege["log"], key) || listsReplay(siege["history"], key);
        }
        if (!listed) world.store().erase(kSiegeReplays, key);
    }
}

// The role becomes the prefix of each member, such as "attacker_uuid" or "defender_uuid", which
// lets settle merge both sides into one entry without a clash. The tier is the one held at the
// time of the call.
Json::Value sideOf(World& world, Account& account, const char* role) {
    const std::string prefix = role;
    const SiegeStanding standing = standingOf(world, account);
    return object({{(prefix + "_uuid").c_str(), account.uuid},
                   {(prefix + "_name").c_str(), account.name},
                   {(prefix + "_level").c_str(), account.level},
                   {(prefix + "_stage").c_str(), account.maxStage},
                   {(prefix + "_photo_url").c_str(), ""},
                   {(prefix + "_warfare_id").c_str(), standing.warfareId}});
}

// Opponents

bool hasDefenders(World& world, Account& account) {
    // Goes through defenceOf, so ids of units that the account no longer owns do not count as a
    // garrison.
    for (const Json::Value& standing : defenceOf(world, account)) {
        if (!standing["units"].empty()) return true;
    }
    return false;
}

void seedBases(World& world) {
    for (const SeededBase& seeded : kSeededBases) {
        Account* made = seedAccount(world, seeded.name, seeded.level);
        // Without an account to fill there is nothing to man, so this base is skipped and the
        // others are still tried.
        if (!made) continue;
        Account& bot = *made;
        Json::Value& siege = siegeOf(bot);
        siege["seeded"] = true;
        siege["score"] = seeded.score;
        Inventory inventory(world, bot);
        const auto garrison = [&](int towerClass, const std::array<int, 3>& classes) {
            // A reference into the stored base, so the changes below need no separate save.
            Json::Value& standing = towerOfClass(world.tables(), baseOf(world, bot), towerClass);
            standing["tower_id"] = raised(world.tables(), standing["tower_id"].asInt(), seeded.towerLevel - 1);
            // Read back from the row that was reached, since the tower may have stopped short of
            // the level asked for. The row exists because towerOfClass found the tower by the
            // class in it.
            standing["level"] = (*towerRow(world.tables(), standing["tower_id"].asInt()))["upgrade_lv"].asInt();
            for (const int heroClass : classes) {
                inventory.grant(heroOfClass(heroClass, seeded.heroTier));
                // Takes the id from the last of the account's things, so it depends on grant
                // putting the new hero at the end.
                standing["units"].append(bot.things.back().uniqueId);
            }
        };
        garrison(kArrowClass, seeded.arrowClasses);
        garrison(kCannonClass, seeded.cannonClasses);
    }
}

/// Someone else with a manned base whose points lie near the attacker's; not the last one when there is a choice.
Account& chooseOpponent(Call& call) {
    Account& attacker = call.account();
    const auto candidates = [&] {
        std::vector<Account*> found;
        for (Account* other : call.world.accounts()) {
            if (other->uuid != attacker.uuid && hasDefenders(call.world, *other)) found.push_back(other);
        }
        return found;
    };
    std::vector<Account*> others = candidates();
    // Bases are seeded only when nobody else has a manned one, and the candidates are then
    // gathered anew to include them.
    if (others.empty()) {
        seedBases(call.world);
        others = candidates();
    }
    require(!others.empty(), Error::NotFound);
    const std::string last = siegeOf(attacker)["last_opponent"].asString();
    // The last opponent is struck off only while someone else remains, so the list cannot run
    // empty here.
    if (others.size() > 1) std::erase_if(others, [&](Account* other) { return other->uuid == last; });

    const int score = siegeOf(attacker)["score"].asInt();
    const auto distance = [&](Account* other) { return std::abs(siegeOf(*other)["score"].asInt() - score); };
    // Nearest score first, and equal distances keep the order of the accounts. For an attacker at
    // 500 and others at 120, 480, 1100 and 1750, the distances are 380, 20, 600 and 1250, so the
    // roll is between 480, 120 and 1100.
    std::ranges::stable_sort(others, {}, distance);
    constexpr int kNearest = 3;
    return *others[call.world.roll(std::min<int>(kNearest, static_cast<int>(others.size())))];
}

Json::Value opponentRecord(World& world, Account& defender) {
    const SiegeStanding standing = standingOf(world, defender);
    Json::Value manned = array();
    for (const Json::Value& standingTower : defenceOf(world, defender)) {
        const int towerClass = towerClassOf(world.tables(), standingTower["tower_id"].asInt());
        // Despite the name of the list, a tower is chosen by its class alone: an empty arrow or
        // cannon tower is sent too, and the castle is left out.
        if (towerClass == kArrowClass || towerClass == kCannonClass) manned.append(standingTower);
    }
    Json::Value record = guildShownOf(world, defender);
    record["uuid"] = defender.uuid;
    record["name"] = defender.name;
    record["photo_url"] = "";
    record["level"] = defender.level;
    record["score"] = standing.score;
    record["rank"] = standing.rank;
    record["total_user"] = standing.total;
    record["warfare_id"] = standing.warfareId;
    // Full entries of the units in all towers, whereas the towers themselves carry only the ids.
    record["units"] = defendersOf(world, defender);
    record["defense_unit_data"] = manned;
    return record;
}

// Rules

void setDefence(Call& call) {
    Tables& tables = call.tables();
    // A copy, so that a refusal anywhere below leaves the stored base as it was. Towers that the
    // request does not name keep their units.
    Json::Value defence = baseOf(call.world, call.account());
    for (const Json::Value& asked : call.request["defense_data"]) {
        const int towerId = asked["tower_id"].asInt();
        Json::Value& standing = towerOfClass(tables, defence, towerClassOf(tables, towerId));
        // The tower is found by its class and must then have exactly the id asked for, so a
        // request cannot man or claim a level that has not been built.
        require(standing["tower_id"].asInt() == towerId, Error::NotFound);
        standing["units"] = array();
        for (const Json::Value& uniqueId : asked["units"]) standing["units"].append(uniqueId.asString());
    }

    Inventory inventory = call.inventory();
    // Both sets are declared outside the loop over the towers, so a hero, or two heroes of one
    // "set_id", may not be spread over different towers either. The cost, in contrast, starts at 0
    // for each tower.
    std::set<std::string> placed;
    std::set<int> sets;
    for (const Json::Value& standing : defence) {
        const Json::Value& towerRowOf = found(towerRow(tables, standing["tower_id"].asInt()));
        int cost = 0;
        for (const Json::Value& uniqueId : standing["units"]) {
            const Thing& unit = inventory.owned(uniqueId.asString(), Category::Unit);
            const Json::Value& row = inventory.rowOf(unit.templateId);
            require(placed.insert(unit.uniqueId).second, Error::NotAllowed);
            require(sets.insert(row["set_id"].asInt()).second, Error::NotAllowed);
            // A hero of class 5 costs what global 4005 says, and the sum may reach the tower's
            // capacity but not pass it.
            cost += tables.globalInt(kUnitCostOfClass + row["class"].asInt());
        }
        require(cost <= towerRowOf["unit_capacity"].asInt(), Error::LimitReached);
    }
    // Stored only now that every tower has passed, including those that the request left alone.
    siegeOf(call.account())["defense"] = defence;
}

void addPlays(Call& call) {
    call.reply["play_count"] = playsOf(call.account(), call.now())["count"];
    call.reply["reset_time"] = startOfNextDay(call.now());
}

void sendDecks(Call& call) {
    const SiegeStanding standing = standingOf(call.world, call.account());
    call.reply["defense_unit_data"] = defenceOf(call.world, call.account());
    addPlays(call);
    call.reply["warfare_id"] = standing.warfareId;
    call.reply["rank"] = standing.rank;
    call.reply["badge_count"] = unreadHistory(call.account());
}

void upgradeTower(Call& call) {
    Tables& tables = call.tables();
    const int towerId = call.request["tower_id"].asInt();
    Json::Value& defence = baseOf(call.world, call.account());
    Json::Value& standing = towerOfClass(tables, defence, towerClassOf(tables, towerId));
    // A repeated request for a level already left behind fails here, before anything is paid.
    require(standing["tower_id"].asInt() == towerId, Error::NotFound);

    const Json::Value& row = found(towerRow(tables, towerId));
    const Json::Value* next = towerRow(tables, towerId + 1);
    // Ids run on from one tower to the next, so the following id may belong to another class;
    // comparing the classes keeps the last level of one tower from turning into a different tower.
    require(row["upgrade_enable"].asBool() && next && (*next)["class"] == row["class"], Error::NotAllowed);
    require(call.account().level >= row["upgrade_player_lv"].asInt(), Error::NotAllowed);
    const int level = row["upgrade_lv"].asInt();
    // The fraction is cut off, not rounded: a product of 149.9 costs 149.
    const int cost =
        static_cast<int>(row["upgrade_cost"].asDouble() * tables.scale(row["upgrade_time_cid"].asInt(), level));
    call.pay(static_cast<Resource>(row["upgrade_type"].asInt()), cost);

    // Only the id and the level change, so the garrison stays in place.
    standing["tower_id"] = towerId + 1;
    standing["level"] = (*next)["upgrade_lv"];
    Json::Value both = array();
    for (const Json::Value& shown : defenceOf(call.world, call.account())) {
        const int towerClass = towerClassOf(tables, shown["tower_id"].asInt());
        if (towerClass == kArrowClass || towerClass == kCannonClass) both.append(shown);
    }
    call.reply["defense_unit_data"] = both;
}

void match(Call& call) {
    refuseWhileTallying(call);
    // Only checked here, not counted: the play is spent in start, so asking for another opponent
    // costs none.
    require(playsOf(call.account(), call.now())["count"].asInt() < playAllowance(call), Error::LimitReached);
    call.reply = matchOpponent(call.world, call.account(), chooseOpponent(call));
}

void start(Call& call) {
    refuseWhileTallying(call);
    Json::Value& siege = siegeOf(call.account());
    const std::string enemy = call.request["enemy_uuid"].asString();
    // The enemy must be the one that match or revenge wrote down last. As settle removes it, each
    // new siege needs a new opponent first.
    require(!enemy.empty() && siege["opponent"].asString() == enemy, Error::NotAllowed);
    Json::Value& plays = playsOf(call.account(), call.now());
    require(plays["count"].asInt() < playAllowance(call), Error::LimitReached);
    // Spent at the start, so a siege whose result never arrives still counts as a play.
    plays["count"] = plays["count"].asInt() + 1;
    // Remembered until settle, which writes it to the log entry as "type".
    siege["revenge"] = call.request["is_revenge"].asBool();

    const SiegeStanding standing = standingOf(call.world, call.account());
    call.reply["score"] = standing.score;
    call.reply["rank"] = standing.rank;
    addPlays(call);
    // Ties the key to this enemy; settle redeems it with an object of the same form, so the two
    // must be changed together.
    issuePlayKey(call, object({{"siege", enemy}}));
}

/// Each siege has one number in the logs of both sides, and no other siege in the world has it, so that a defender
/// who names it for a revenge finds that very raid.
int nextLogIndex(World& world) {
    const Json::Value counter = world.store().get(kSiegeCounters, "logs");
    // A missing counter reads as 0, so the first siege gets number 1.
    const int index = counter["last"].asInt() + 1;
    world.store().put(kSiegeCounters, "logs", object({{"last", index}}));
    return index;
}

std::string keepReplay(Call& call) {
    Json::Value& kept = call.account().sections["replays_kept"];
    kept = kept.asInt() + 1;
    // The number only grows within an account, and the uuid keeps accounts apart, so a key does
    // not come back after its replay was erased. The third siege of an attacker gets its uuid
    // followed by "-3".
    const std::string key = call.account().uuid + "-" + kept.asString();
    call.world.store().put(kSiegeReplays, key,
                           object({{"replay", call.request["replay"]},
                                   {"is_win", call.request["is_win"]},
                                   {"client_version", call.request["client_version"]}}));
    return key;
}

void settle(Call& call) {
    const std::string enemy = call.request["enemy_uuid"].asString();
    // Comes before any change to points or logs, so that a result is tied to a siege that start
    // issued a key for.
    redeemPlayKey(call, object({{"siege", enemy}}));
    Account& attacker = call.account();
    Account& defender = found(call.world.findAccount(enemy));
    Json::Value& siege = siegeOf(attacker);
    siege.removeMember("opponent");

    const bool win = call.request["is_win"].asBool();
    // Read before the points move, because the reward follows the tier that the defender held
    // during the siege, and the loss may push them into another.
    const int defenderTier = standingOf(call.world, defender).warfareId;
    const int points = changeOfPoints(call.tables(), defenderTier);
    const int honour = win ? honourFor(call.tables(), defenderTier) : 0;
    movePoints(attacker, win ? points : -points);
    movePoints(defender, win ? -points : points);
    count(attacker, "attack_count");
    count(defender, "defense_count");
    // Exactly one side gets a win: the attacker for an attack, or the defender for a defence.
    count(win ? attacker : defender, win ? "attack_win_count" : "defense_win_count");
    if (honour > 0) call.reply["resources"].append(call.wallet().add(Resource::HonorPoint, honour));

    // Taken after the points have moved, so the entry shows the tiers that both sides hold as a
    // result.
    Json::Value entry = sideOf(call.world, attacker, "attacker");
    const Json::Value defending = sideOf(call.world, defender, "defender");
    for (const std::string& member : defending.getMemberNames()) entry[member] = defending[member];
    entry["idx"] = nextLogIndex(call.world);
    entry["reg_date"] = call.now();
    entry["read_date"] = 0;
    entry["is_win"] = win;
    entry["type"] = siege["revenge"].asBool();
    // Seen from the attacker, in both logs: negative when the base held. It is the change before
    // movePoints clamps the score.
    entry["changed_warfarepoint"] = win ? points : -points;
    entry["changed_honorpoint"] = honour;
    entry["client_version"] = call.request["client_version"];
    entry["replay_key"] = keepReplay(call);
    call.reply["replay_key"] = entry["replay_key"];
    Json::Value dropped = array();
    // The log holds attacks and defences alike, the history only defences, which is why the
    // attacker's history gets nothing. The dropped entries of all three lists are gathered first,
    // so replays are judged once every list is in its final state.
    for (Json::Value* log : {&siege["log"], &siegeOf(defender)["log"], &siegeOf(defender)["history"]}) {
        for (const Json::Value& gone : keepLast(*log, entry)) dropped.append(gone);
    }
    forgetUnlistedReplays(call.world, dropped);

    const SiegeStanding standing = standingOf(call.world, attacker);
    addPlays(call);
    call.reply["score"] = standing.score;
    call.reply["rank"] = standing.rank;
    call.reply["warfare_id"] = standing.warfareId;
    // Worked out again, since the siege may have changed the tier that was read above.
    call.reply["enemy_warfare_id"] = standingOf(call.world, defender).warfareId;
}

void sendMyInfo(Call& call) {
    Account& account = call.account();
    Json::Value& siege = siegeOf(account);
    const SiegeStanding standing = standingOf(call.world, account);
    // Here "reset_time" is the start of the tally, while addPlays and addStanding send the start
    // of the next day under the same name.
    call.reply = object({{"warfare_id", standing.warfareId},
                         {"warfarepoint", standing.score},
                         {"rank", standing.rank},
                         {"total", standing.total},
                         {"attack_count", siege["attack_count"].asInt()},
                         {"attack_win_count", siege["attack_win_count"].asInt()},
                         {"defense_count", siege["defense_count"].asInt()},
                         {"defense_win_count", siege["defense_win_count"].asInt()},
                         {"reset_time", startOfTally(call.now())},
                         {"photo_url", ""},
                         {"log_list", siege.get("log", array())}});
}

void readHistory(Call& call) {
    for (Json::Value& entry : siegeOf(call.account())["history"]) {
        // Entries read before keep their first date. A date of 0 is what unreadHistory counts for
        // the badge.
        if (entry["read_date"].asInt64() == 0) entry["read_date"] = call.now();
    }
}

/// The entry of that siege in a list of the account, as long as it is one that the account defended.
Json::Value* defenceNumbered(Json::Value& list, const Account& account, int index) {
    for (Json::Value& entry : list) {
        // The log also holds the account's own attacks, so the number alone is not enough: those
        // must not be offered for revenge.
        if (entry["idx"].asInt() == index && entry["defender_uuid"].asString() == account.uuid) return &entry;
    }
    return nullptr;
}

void revenge(Call& call) {
    refuseWhileTallying(call);
    const int index = call.request["idx"].asInt();
    Json::Value& siege = siegeOf(call.account());
    Json::Value& raid = found(defenceNumbered(siege["history"], call.account(), index));
    // A raid that was itself a revenge cannot be avenged, and any other only once, so two players
    // cannot trade revenges without end over one siege.
    require(!raid["type"].asBool() && !raid.isMember("revenge_date"), Error::AlreadyClaimed);
    // Looked up before the raid is marked, so a raider who no longer exists does not use up the
    // revenge.
    Account& attacker = found(call.world.findAccount(raid["attacker_uuid"].asString()));
    raid["revenge_date"] = call.now();
    // The log that the siege information lists is told too, so that it no longer offers the revenge.
    if (Json::Value* listed = defenceNumbered(siege["log"], call.account(), index)) {
        (*listed)["revenge_date"] = call.now();
    }
    // Lets start accept this enemy. No play is checked or spent until then, and "last_opponent"
    // stays as it was, since this was no drawn match.
    siege["opponent"] = attacker.uuid;
    call.reply = opponentRecord(call.world, attacker);
}

// A player who has set defenders on their siege base is visited there, and its data has no "bucket". Others are
// visited in their village or cave, which shows their party, in its "bucket".
void sendVisit(Call& call) {
    Account& visited = found(call.world.findAccount(call.request["user_uuid"].asString()));
    if (hasDefenders(call.world, visited)) {
        call.reply = opponentRecord(call.world, visited);
        return;
    }
    Inventory inventory(call.world, visited);
    call.reply = object({{"bucket", inventory.bucket(visited.party())},
                         {"inven", inventory.entries()},
                         {"name", visited.name},
                         {"level", visited.level},
                         {"photo_url", ""},
                         {"open_village", visited.maxStage > call.tables().globalInt(kVillageOpenStage)}});
}

/// The attacks on the base that no login has told of yet: the lobby shows each of them once.
Json::Value untoldHistory(Account& account) {
    Json::Value& siege = siegeOf(account);
    Millis toldUntil = siege["history_told_until"].asInt64();
    Json::Value untold = array();
    for (const Json::Value& entry : siege["history"]) {
        // Compared with the stored mark, not the growing one, so the order of entries does not
        // matter. With a mark of 100 and dates 90, 120 and 110, both 120 and 110 are told and the
        // mark becomes 120.
        if (entry["reg_date"].asInt64() <= siege["history_told_until"].asInt64()) continue;
        untold.append(entry);
        toldUntil = std::max(toldUntil, entry["reg_date"].asInt64());
    }
    siege["history_told_until"] = toldUntil;
    return untold;
}

/// The same raids as the game's alarm reads them. A siege carries off no gold or keys; the trophies are the points that
/// the raider won, or lost when the base held.
Json::Value raidAlarms(const Json::Value& raids) {
    Json::Value alarms = array();
    for (const Json::Value& raid : raids) {
        alarms.append(object({{"attacker_info", object({{"name", raid["attacker_name"]},
                                                        {"trophy", raid["changed_warfarepoint"]},
                                                        {"plunder_gold", 0},
                                                        {"plunder_key", 0}})},
                              {"saveTime", raid["reg_date"]}}));
    }
    return alarms;
}

void addStanding(Call& call) {
    Account& account = call.account();
    const SiegeStanding standing = standingOf(call.world, account);
    call.reply["warfare_info"] = object({{"play_count", playsOf(account, call.now())["count"]},
                                         {"reset_time", startOfNextDay(call.now())},
                                         {"rank", standing.rank},
                                         {"total", standing.total}});
    call.reply["warfare_id"] = standing.warfareId;
    call.reply["warfarepoint"] = standing.score;
    // Asked once and used for both lists below: the call moves the mark forward, so a second one
    // would find nothing left to tell.
    const Json::Value untold = untoldHistory(account);
    call.reply["warfare_history"] = untold;
    call.reply["defenceLog"] = raidAlarms(untold);
}

void dropDefender(World&, Account& account, const Thing& thing) {
    // Reads the stored towers directly instead of through baseOf, so losing a thing does not build
    // a base. Things that are no defenders match no id and change nothing.
    for (Json::Value& standing : siegeOf(account)["defense"]) {
        Json::Value kept = array();
        for (const Json::Value& uniqueId : standing["units"]) {
            if (uniqueId.asString() != thing.uniqueId) kept.append(uniqueId);
        }
        standing["units"] = kept;
    }
}

/// The replays that only the account's logs still list go with it.
void forgetLogs(World& world, Account& account) {
    Json::Value& siege = siegeOf(account);
    Json::Value dropped = array();
    for (const char* log : {"log", "history"}) {
        for (const Json::Value& entry : siege[log]) dropped.append(entry);
        // Emptied before the replays are judged, or the account's own lists would keep them all.
        // Replays that the other side still lists survive.
        siege[log] = array();
    }
    forgetUnlistedReplays(world, dropped);
}

const Enrolment kSiege({
    .rules = {{Command::WarfareSetDefenseUnits, setDefence},
              {Command::WarfareGetDecksInfo, sendDecks},
              {Command::WarfareTowerUpgrade, upgradeTower},
              {Command::WarfareMatch, match},
              {Command::WarfareStart, start},
              {Command::WarfareResult, settle},
              {Command::WarfareGetMyInfo, sendMyInfo},
              {Command::WarfareResetHistoryBadge, readHistory},
              {Command::WarfareRevenge, revenge},
              {Command::UserVisitInfo, sendVisit}},
    .gameData = addStanding,
    .onNewAccount = buildBase,
    .onDeleteAccount = forgetLogs,
    .onThingLost = dropDefender,
});

}  // namespace

// A live reference to the stored section, so writing to it changes the account. Members that were
// never set read as null, hence as 0 or an empty list.
Json::Value& siegeOf(Account& account) {
    return account.sections["siege"];
}

Json::Value matchOpponent(World& world, Account& attacker, Account& defender) {
    // The first lets start accept the enemy and goes when the siege is settled; the second stays,
    // so that chooseOpponent can avoid the same one next time.
    siegeOf(attacker)["opponent"] = defender.uuid;
    siegeOf(attacker)["last_opponent"] = defender.uuid;
    return opponentRecord(world, defender);
}

Json::Value& baseOf(World& world, Account& account) {
    Json::Value& defence = siegeOf(account)["defense"];
    // The reference stays good, since buildBase assigns to this same member. The towers may still
    // be empty afterwards if the tables have none.
    if (defence.empty()) buildBase(world, account);
    return defence;
}

std::vector<Account*> siegeRanking(World& world) {
    std::vector<Account*> ranked;
    for (Account* account : world.accounts()) {
        // Accounts without points are not ranked and do not count towards the total that
        // percentiles are based on.
        if (siegeOf(*account)["score"].asInt() > 0) ranked.push_back(account);
    }
    std::ranges::sort(ranked, [](Account* a, Account* b) {
        const int left = siegeOf(*a)["score"].asInt();
        const int right = siegeOf(*b)["score"].asInt();
        // Equal scores are settled by uuid, so no two accounts share a place and the order is the
        // same on each call.
        return left != right ? left > right : a->uuid < b->uuid;
    });
    return ranked;
}

SiegeStanding standingOf(World& world, Account& account) {
    SiegeStanding standing{.score = siegeOf(account)["score"].asInt()};
    const std::vector<Account*> ranked = siegeRanking(world);
    standing.total = static_cast<int>(ranked.size());
    // The same condition as in siegeRanking, so the account is sure to be in the list. Without
    // points the rank keeps its default.
    if (standing.score > 0) {
        const auto place = std::ranges::find(ranked, account.uuid, &Account::uuid);
        standing.rank = static_cast<int>(place - ranked.begin()) + 1;
    }
    standing.warfareId = warfareIdFor(world.tables(), standing.score, standing.rank, standing.total);
    return standing;
}

int warfareIdFor(Tables& tables, int score, int rank, int total) {
    const int percentileFrom = tables.globalInt(kRankedByPercentileFrom);
    const int placeFrom = tables.globalInt(kRankedByPlaceFrom);
    // Several tiers may fit a high score, by place and by percentile, and the first in table order
    // wins, so the order of the rows matters.
    for (const Json::Value& tier : tables.rows("warfare")) {
        const double low = tier["range_point_min"].asDouble();
        const double high = tier["range_point_max"].asDouble();
        // The upper end is excluded, so neighbouring tiers may share a bound: with ranges 1 to 10
        // and 10 to 50, the value 10 falls in the second.
        const auto within = [&](double value) { return low <= value && value < high; };
        bool fits = false;
        switch (tier["kind"].asInt()) {
            case kByPlace: fits = score >= placeFrom && rank >= 1 && rank <= kLastRankedPlace && within(rank); break;
            case kByPercentile:
                // Smaller is better: rank 5 of 200 gives 2.5. The check on the total comes first
                // and prevents a division by zero.
                fits = score >= percentileFrom && total > 0 && rank >= 1 && within(100.0 * rank / total);
                break;
            // Plain score tiers end where percentiles begin, so a score at that bound no longer
            // fits them.
            default: fits = score < percentileFrom && within(score); break;
        }
        if (fits) return tier["id"].asInt();
    }
    return 0;
}

Json::Value defenceOf(World& world, Account& account) {
    Inventory inventory(world, account);
    Json::Value shown = array();
    for (const Json::Value& standing : baseOf(world, account)) {
        Json::Value units = array();
        for (const Json::Value& uniqueId : standing["units"]) {
            const Thing* unit = inventory.find(uniqueId.asString());
            // Leaves out ids that are no longer owned units, but only in the answer: the stored
            // base is not touched.
            if (unit && inventory.categoryOf(unit->templateId) == Category::Unit) units.append(uniqueId);
        }
        shown.append(tower(standing["tower_id"].asInt(), standing["level"].asInt(), units));
    }
    return shown;
}

Json::Value defendersOf(World& world, Account& account) {
    Inventory inventory(world, account);
    Json::Value entries = array();
    // Must go through defenceOf, which has already dropped ids that cannot be found; the result of
    // find is used below without a check.
    for (const Json::Value& standing : defenceOf(world, account)) {
        for (const Json::Value& uniqueId : standing["units"])
            entries.append(inventory.entry(*inventory.find(uniqueId.asString())));
    }
    return entries;
}

int unreadHistory(Account& account) {
    int unread = 0;
    for (const Json::Value& entry : siegeOf(account)["history"]) unread += entry["read_date"].asInt64() == 0 ? 1 : 0;
    return unread;
}

}  // namespace server
