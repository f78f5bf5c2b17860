// The day bosses and the chapter bosses, whose HP outlives a fight. Each weekday has its bosses; one beaten comes
// back after its cool-down, or at once for diamonds. A chapter boss comes out of a won campaign stage, stays for its
// time and is fought by whoever has it in their list, all on the same HP; its death mails the rewards.
#include <algorithm>
#include <string>

#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"
#include "server/families/Battles.h"
#include "server/model/Payout.h"

namespace server {
namespace {

// Runs two kinds of boss fight on one frame: a start checks the boss, takes the entry price and
// issues a play key; a result redeems the key, books the damage and pays out. A day boss's state
// belongs to the player, in a section that starts empty each day, and counts the damage dealt. A
// chapter boss lies in its finder's account and counts the HP left, which its fighters share
// through references. Cool-downs and end times have no timer: they are compared with the current
// time when a boss is looked up or used. The lists, the hub and the badge use the same lookups as
// the fights.
constexpr int kMostScalingLevel = 100;

// Day bosses

/// A start for a weekday that is over: the game asks for the new day's list.
constexpr Error kDayHasTurned{24};
// Refuses a start while the boss's respawn time still lies ahead.
constexpr Error kBossIsResting{25};

/// 1 is Sunday, as the game counts.
int today(Call& call) {
    return weekday(call.now()) + 1;
}

/// Today's state of the bosses, by template id; it starts empty every day.
Json::Value& dayBosses(Call& call) {
    return call.today("day_bosses")["bosses"];
}

// The boss's HP from its character row, cut to a whole number, or 0 if there is no such row.
int fullHpOf(Call& call, const Json::Value& row) {
    const Json::Value* boss = call.tables().find("character", row["boss_id"].asInt());
    return boss ? static_cast<int>((*boss)["hp"].asDouble()) : 0;
}

/// The state of a boss, with what its cool-down has given back.
Json::Value& dayBoss(Call& call, const Json::Value& row) {
    // A boss not yet touched today gets an empty entry here, whose fields read as 0: no damage, no
    // cool-down, no respawns.
    Json::Value& boss = dayBosses(call)[row["id"].asString()];
    const Millis respawn = boss["respawn_time"].asInt64();
    // A respawn time of 0 means that the boss can be fought. Once a cool-down has run out, the
    // boss gets its full HP back, but respawn_count stays, so the price of later respawns does not
    // fall.
    if (respawn > 0 && respawn <= call.now()) {
        boss["respawn_time"] = 0;
        boss["damage"] = 0;
    }
    return boss;
}

// Reads the state through dayBoss, so a cool-down that has just run out is already cleared in the
// reply.
Json::Value dayBossEntry(Call& call, const Json::Value& row) {
    Json::Value& boss = dayBoss(call, row);
    return object({{"boss_id", row["id"]},
                   {"boss_type", row["type"]},
                   {"damage", boss["damage"].asInt()},
                   {"respawn_time", boss["respawn_time"].asInt64()},
                   {"respawn_count", boss["respawn_count"].asInt()}});
}

// The pointers lead into the table's own rows, so they hold only as long as the tables do.
std::vector<const Json::Value*> todaysRows(Call& call) {
    std::vector<const Json::Value*> rows;
    for (const Json::Value& row : call.tables().rows("day_boss")) {
        if (row["type"].asInt() == today(call)) rows.push_back(&row);
    }
    return rows;
}

Json::Value dayBossList(Call& call) {
    Json::Value list = array();
    for (const Json::Value* row : todaysRows(call)) list.append(dayBossEntry(call, *row));
    return list;
}

/// A boss of today that the request names.
const Json::Value& requestedDayBoss(Call& call) {
    const Json::Value& row = found(call.tables().find("day_boss", call.request["boss_id"].asInt()));
    // A boss belongs to the weekday in its "type". This also refuses a result or a respawn that
    // arrives after midnight for yesterday's boss.
    require(row["type"].asInt() == today(call), kDayHasTurned);
    return row;
}

void listDayBosses(Call& call) {
    call.reply["current_week"] = today(call);
    call.reply["next_day_time"] = startOfNextDay(call.now());
    call.reply["day_boss_list"] = dayBossList(call);
}

void startDayBoss(Call& call) {
    require(call.request["day_number"].asInt() == today(call), kDayHasTurned);
    const Json::Value& row = requestedDayBoss(call);
    // The comparison is strict: a boss with unlock stage 20 needs a maxStage of at least 21.
    require(row["boss_unlock_stage"].asInt() < call.account().maxStage, Error::NotAllowed);
    // dayBoss clears a cool-down that is over, so any time other than 0 is still to come.
    require(dayBoss(call, row)["respawn_time"].asInt64() == 0, kBossIsResting);
    const Json::Value& stage = found(call.tables().find("stage", row["stage_id"].asInt()));
    // Comes after the checks on day, unlock stage and cool-down, so a start that fails one of them
    // has cost nothing.
    call.pay(static_cast<Resource>(stage["use_type"].asInt()), stage["use_value"].asInt());
    call.reply["change_day_boss"] = dayBossEntry(call, row);
    // finishDayBoss has to build this same object, because redeemPlayKey compares its text with
    // the one stored here.
    issuePlayKey(call, object({{"day_boss", row["id"]}}));
}

void finishDayBoss(Call& call) {
    const Json::Value& row = requestedDayBoss(call);
    // Uses up the key before anything is booked, so one start pays for one result.
    redeemPlayKey(call, object({{"day_boss", row["id"]}}));
    Json::Value& boss = dayBoss(call, row);
    const int fullHp = fullHpOf(call, row);
    const int before = boss["damage"].asInt();
    // Counts no more than the HP left: with 1000 HP, 700 already dealt and 500 reported, 300 are
    // booked. The inner maximum keeps the upper bound from falling below 0, since clamp needs its
    // bounds in order.
    const int dealt = std::clamp(call.request["damage"].asInt(), 0, std::max(fullHp - before, 0));
    const bool won = call.request["is_win"].asBool();
    // A reported win fills the damage up whatever number came with it; otherwise the damage adds
    // to that of earlier fights.
    boss["damage"] = won ? fullHp : before + dealt;
    // The cool-down is counted in minutes from this result. It also starts when a fight not
    // reported as won brings the damage to the full HP.
    if (boss["damage"].asInt() >= fullHp) boss["respawn_time"] = call.now() + row["spawn_cooltime"].asInt64() * kMinute;

    const Json::Value& stage = found(call.tables().find("stage", row["stage_id"].asInt()));
    // The stage's reward is for the fight and is granted after a loss too; the boss's own item
    // below takes a win.
    if (stage["reward_01"].asInt() > 0) {
        const Json::Value granted =
            call.inventory().grant(stage["reward_01"].asInt(), stage["reward_01_count"].asInt());
        if (!granted.empty()) call.reply["stage_reward"] = granted[0];
    }
    if (won && row["display_item_id"].asInt() > 0) {
        const Json::Value granted = call.inventory().grant(row["display_item_id"].asInt(), 1);
        if (!granted.empty()) call.reply["boss_reward"] = granted[0];
    }
    // redeemPlayKey has already moved the mark of a numen paid for in battle onto the account.
    // This call looks for that mark, so the order keeps the numen from being charged twice.
    chargeCalledNumen(call);
    const int pickedUp = goldPickedUp(call);
    call.reply["resources"].append(call.wallet().add(Resource::Gold, pickedUp));
    call.reply["is_win"] = won;
    call.reply["change_day_boss"] = dayBossEntry(call, row);
}

/// What bringing a boss back costs: its price, with the scaling row's value for this respawn added.
int respawnPrice(Call& call, const Json::Value& row, int respawns) {
    const Json::Value* added = call.tables().find("constant", row["respawn_dia_cid"].asInt());
    // The first respawn, with 0 before it, reads "lv1"; from the hundredth on the price stays at
    // "lv100".
    const std::string level = "lv" + std::to_string(std::min(respawns + 1, kMostScalingLevel));
    // With a base price of 50 and 20 under "lv3", the third respawn costs 70. Without a scaling
    // row the base price stands alone.
    return row["respawn_dia"].asInt() + (added ? static_cast<int>((*added)[level].asDouble()) : 0);
}

// The boss's daily number plus what the player's VIP level adds. With 3 and 2, the fifth respawn
// is the last; a level without a row adds nothing.
int respawnsAllowed(Call& call, const Json::Value& row) {
    const Json::Value* vip = call.tables().findBy("vip", "type", call.account().vipLevel);
    return row["max_count"].asInt() + (vip ? (*vip)["add_buy_count_dayboss"].asInt() : 0);
}

void respawnDayBoss(Call& call) {
    const Json::Value& row = requestedDayBoss(call);
    Json::Value& boss = dayBoss(call, row);
    // dayBoss has just cleared a cool-down that is over, so nobody pays for a boss that is already
    // back.
    require(boss["respawn_time"].asInt64() > 0, Error::NotAllowed);
    const int respawns = boss["respawn_count"].asInt();
    require(respawns < respawnsAllowed(call, row), Error::LimitReached);
    // Priced with the count before this respawn, because respawnPrice adds the one itself.
    call.pay(Resource::Diamond, respawnPrice(call, row, respawns));
    boss["respawn_time"] = 0;
    boss["damage"] = 0;
    boss["respawn_count"] = respawns + 1;
    call.reply["change_day_boss"] = dayBossEntry(call, row);
}

// Chapter bosses

/// Someone else has finished the boss.
constexpr Error kBossAlreadyDead{22};
/// A boss stays in the lists for a day after it has gone, to be seen as beaten or escaped.
constexpr Millis kKeptAfterEnd = kDay;

// The bosses that this account found. A missing section becomes an empty array here, so callers
// can loop over it at once.
Json::Value& chapterBossesOf(Account& account) {
    Json::Value& bosses = account.sections["chapter_bosses"];
    if (!bosses.isArray()) bosses = array();
    return bosses;
}

// Both members are references into a finder's account, not copies. Writing cur_hp through `boss`
// changes the one HP that all its fighters see.
struct ChapterBoss {
    Account& finder;
    Json::Value& boss;
};

bool hasJoined(const Json::Value& boss, const std::string& uuid) {
    const Json::Value& users = boss["users"];
    return std::ranges::any_of(users, [&](const Json::Value& user) { return user["user_uuid"].asString() == uuid; });
}

// Looks only at the list of the account passed in, which holds uuids; whether the other player
// lists this one makes no difference.
bool isFriendOf(Account& account, const std::string& uuid) {
    const Json::Value& friends = account.sections["friends"];
    return std::ranges::any_of(friends, [&](const Json::Value& other) { return other.asString() == uuid; });
}

/// The bosses that the player or a friend found, or that the player fought, among those not long gone.
std::vector<ChapterBoss> chapterBossesOfPlayer(Call& call) {
    std::vector<ChapterBoss> found;
    const std::string me = call.account().uuid;
    // Goes through every account, because a boss is stored with its finder and the player may have
    // fought one whose finder is no friend.
    for (Account* account : call.world.accounts()) {
        const bool ours = account->uuid == me || isFriendOf(call.account(), account->uuid);
        for (Json::Value& boss : chapterBossesOf(*account)) {
            // A boss whose time ended at 10:00 is listed until 10:00 the next day. It is only
            // passed over here, not erased.
            if (boss["end_time"].asInt64() + kKeptAfterEnd <= call.now()) continue;
            if (ours || hasJoined(boss, me)) found.push_back({*account, boss});
        }
    }
    return found;
}

// Searches only the bosses in the player's own list, so one the player may not see is refused just
// like one that does not exist.
ChapterBoss requestedChapterBoss(Call& call) {
    const std::string uuid = call.request["bigboss_uuid"].asString();
    for (ChapterBoss& boss : chapterBossesOfPlayer(call)) {
        // Returning from the loop is sound: the copy refers to the accounts, not to the temporary
        // vector.
        if (boss.boss["bigboss_uuid"].asString() == uuid) return boss;
    }
    throw Refusal{Error::NotFound};
}

Json::Value chapterBossEntry(const ChapterBoss& found) {
    // A copy, so the finder's details added below reach the reply but not the stored boss.
    Json::Value entry = found.boss;
    entry["user_uuid"] = found.finder.uuid;
    entry["user_name"] = found.finder.name;
    entry["level"] = found.finder.level;
    entry["stage"] = found.finder.maxStage;
    if (!entry["users"].isArray()) entry["users"] = array();
    return entry;
}

void listChapterBosses(Call& call) {
    Json::Value list = array();
    for (const ChapterBoss& boss : chapterBossesOfPlayer(call)) list.append(chapterBossEntry(boss));
    call.reply["list"] = list;
}

// Goes from the boss's template to its boss_stage row and from there to the stage with its price
// and reward. The callers have a local named `found`, which hides the function used here.
const Json::Value& stageOfChapterBoss(Call& call, const Json::Value& boss) {
    const Json::Value& bossStage = found(call.tables().find("boss_stage", boss["template_id"].asInt()));
    return found(call.tables().find("stage", bossStage["stage_id"].asInt()));
}

void startChapterBoss(Call& call) {
    const ChapterBoss found = requestedChapterBoss(call);
    require(found.boss["cur_hp"].asInt() > 0, kBossAlreadyDead);
    // The end time is checked only at the start, so a fight begun in time can still be finished
    // while the boss stays in the list.
    require(found.boss["end_time"].asInt64() > call.now(), Error::NotAllowed);
    const Json::Value& stage = stageOfChapterBoss(call, found.boss);
    call.pay(static_cast<Resource>(stage["use_type"].asInt()), stage["use_value"].asInt());
    call.reply["cur_hp"] = found.boss["cur_hp"];
    call.reply["max_hp"] = found.boss["max_hp"];
    // The key is bound to this one boss, and finishChapterBoss must name it in the same form.
    issuePlayKey(call, object({{"bigboss_uuid", found.boss["bigboss_uuid"]}}));
}

/// The player's line of the boss's fighters, which shows the player as the player is now.
Json::Value& fighterOf(Call& call, Json::Value& boss) {
    Account& me = call.account();
    Json::Value* fighter = nullptr;
    for (Json::Value& user : boss["users"]) {
        if (user["user_uuid"].asString() == me.uuid) {
            fighter = &user;
            break;
        }
    }
    if (!fighter) {
        // append returns the stored element, so what is written through the pointer lands in the
        // boss's record. Name, level and stage are set below for new and known fighters alike.
        fighter = &boss["users"].append(object({{"user_uuid", me.uuid},
                                                {"accrue_damage", 0},
                                                {"play_count", 0},
                                                {"reg_date", call.now()},
                                                {"photo_url", ""}}));
    }
    (*fighter)["user_name"] = me.name;
    (*fighter)["level"] = me.level;
    (*fighter)["stage"] = me.maxStage;
    return *fighter;
}

void post(Call& call, Account& receiver, int mailId) {
    sendRewardMail(call, receiver, mailId, "Chapter boss reward");
}

/// The finder's reward, one for each who fought, and one for who dealt the most.
void mailChapterBossRewards(Call& call, const ChapterBoss& found) {
    const Json::Value& bossStage = *call.tables().find("boss_stage", found.boss["template_id"].asInt());
    post(call, found.finder, bossStage["reward_mail_id1"].asInt());
    const Json::Value* best = nullptr;
    for (const Json::Value& user : found.boss["users"]) {
        Account* fighter = call.world.findAccount(user["user_uuid"].asString());
        if (fighter) post(call, *fighter, bossStage["reward_mail_id2"].asInt());
        // Only a greater damage replaces the best so far, so in a tie the earlier fighter in the
        // list wins: of 500, 800 and 800, the second.
        if (!best || user["accrue_damage"].asInt() > (*best)["accrue_damage"].asInt()) best = &user;
    }
    // These mails add up: a finder who also dealt the most gets all three. If the best fighter's
    // account cannot be found, the third mail is not passed on to the next.
    if (Account* first = best ? call.world.findAccount((*best)["user_uuid"].asString()) : nullptr) {
        post(call, *first, bossStage["reward_mail_id3"].asInt());
    }
}

void finishChapterBoss(Call& call) {
    const ChapterBoss found = requestedChapterBoss(call);
    redeemPlayKey(call, object({{"bigboss_uuid", found.boss["bigboss_uuid"]}}));
    const int left = found.boss["cur_hp"].asInt();
    // Checked again although the start did so, because others may have finished the boss during
    // this fight.
    require(left > 0, kBossAlreadyDead);

    // With 300 HP left and 500 reported, 300 are dealt. The fighter is credited with the same 300,
    // so damage beyond the boss's HP does not help in the ranking.
    const int dealt = std::clamp(call.request["damage"].asInt(), 0, left);
    found.boss["cur_hp"] = left - dealt;
    // Comes before the mails, so whoever lands the last blow is among the fighters and has this
    // damage counted.
    Json::Value& fighter = fighterOf(call, found.boss);
    fighter["accrue_damage"] = fighter["accrue_damage"].asInt() + dealt;
    fighter["play_count"] = fighter["play_count"].asInt() + 1;
    const bool killed = left - dealt <= 0;
    // Happens once per boss, since at 0 HP any later result is refused above.
    if (killed) mailChapterBossRewards(call, found);

    const Json::Value& stage = stageOfChapterBoss(call, found.boss);
    // Paid for taking part, whether or not the boss fell.
    if (stage["reward_01"].asInt() > 0) {
        const Json::Value granted =
            call.inventory().grant(stage["reward_01"].asInt(), stage["reward_01_count"].asInt());
        if (!granted.empty()) call.reply["stage_reward"] = granted[0];
    }
    chargeCalledNumen(call);
    Wallet wallet = call.wallet();
    const int pickedUp = goldPickedUp(call, "gaingold");
    call.reply["resources"].append(wallet.add(Resource::Gold, pickedUp));
    call.reply["guild_point"] = wallet.amount(Resource::GuildPoint);
    // "win" means that this fight killed the boss; damage that leaves it alive is booked but
    // answers "lose".
    call.reply["status"] = killed ? "win" : "lose";
    call.reply["cur_hp"] = found.boss["cur_hp"];
}

// The hub

void addToHub(Call& call) {
    call.reply["dayboss"]["day_boss_list"] = dayBossList(call);

    int open = 0;
    const ChapterBoss* latest = nullptr;
    // Kept in a variable because `latest` points into it until the end of the function.
    const std::vector<ChapterBoss> bosses = chapterBossesOfPlayer(call);
    for (const ChapterBoss& boss : bosses) {
        if (boss.boss["cur_hp"].asInt() <= 0 || boss.boss["end_time"].asInt64() <= call.now()) continue;
        ++open;
        // Picks the open boss with the most time left; of two with the same end, the first found
        // stays.
        if (!latest || boss.boss["end_time"].asInt64() > latest->boss["end_time"].asInt64()) latest = &boss;
    }
    // With no open boss the reply gets no "bigboss" at all, rather than a count of 0.
    if (!latest) return;
    call.reply["bigboss"] =
        object({{"count", open}, {"template_id", latest->boss["template_id"]}, {"user_name", latest->finder.name}});
}

void countOpenChapterBosses(Call& call) {
    int open = 0;
    for (const ChapterBoss& boss : chapterBossesOfPlayer(call)) {
        // The lookup also returns bosses that are dead or whose time ended within the last day, so
        // these are left out of the count here.
        if (boss.boss["cur_hp"].asInt() > 0 && boss.boss["end_time"].asInt64() > call.now()) ++open;
    }
    call.reply["cnt_bigboss"] = open;
}

const Enrolment kBosses({
    .rules = {{Command::DayBossList, listDayBosses},
              {Command::DayBossStart, startDayBoss},
              {Command::DayBossResult, finishDayBoss},
              {Command::DayBossRespawn, respawnDayBoss},
              {Command::BigBossList, listChapterBosses},
              {Command::BigBossStart, startChapterBoss},
              {Command::BigBossResult, finishChapterBoss}},
    .badges = countOpenChapterBosses,
    .bossHub = addToHub,
});

}  // namespace
}  // namespace server
