// What the game asks by itself whenever a day has turned or a kind of daily reward has opened: attendance, whose gift
// goes to the mailbox, and the gifts of the levels reached, which wait until they are claimed.
#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "server/Call.h"
#include "server/Family.h"
#include "server/model/Payout.h"

namespace server {
namespace {

// Hands out the daily gifts and keeps the state that limits them. Lasting state, such as the
// attendance board, the jeweller's series and the rich king's rest, lives in the account's
// sections, while what was picked, opened or played today is read through call.today. Level gifts
// take two steps: hooks around a command compare the level before and after and note the gifts,
// and a later claim pays them. On entering the game, addDailyRewards collects the state of all
// these features in one reply.
constexpr int kNoVipGrade = 999;
constexpr int kRewardEntries = 5;
constexpr const char* kLevelBefore = "level_before_rewards";
constexpr const char* kLevelRewards = "level_rewards";

/// The month and year of a moment, in the server's time zone.
std::pair<int, int> monthOf(Millis time) {
    // The zone offset is added first so that gmtime_r, which works in UTC, yields local calendar
    // fields. Months count from 0 and years from 1900 there: tm_mon 0 with tm_year 100 gives {1,
    // 2000}.
    const auto seconds = static_cast<std::time_t>((time + kZoneOffset) / kSecond);
    std::tm day{};
    gmtime_r(&seconds, &day);
    return {day.tm_mon + 1, day.tm_year + 1900};
}

// Keeps the table's order, on which attend relies: the first row found is the gift for the first
// visit of the month. The pointers lead into the table's rows.
std::vector<const Json::Value*> daysOf(Tables& tables, int month) {
    std::vector<const Json::Value*> days;
    for (const Json::Value& row : tables.rows("attendance")) {
        if (row["type"].asInt() == month) days.push_back(&row);
    }
    return days;
}

/// The first visit of a day marks it on the month's board and mails its gift; later ones only tell the state.
void attend(Call& call) {
    Json::Value& board = call.account().sections["attendance"];
    const auto [month, year] = monthOf(call.now());
    // A new month, or the same month of another year, starts an empty board. A missing section
    // reads as 0 for both and is set up here too.
    if (board["month"].asInt() != month || board["year"].asInt() != year) {
        board = object({{"month", month}, {"year", year}, {"days", 0}, {"last_day", 0}});
    }
    const std::vector<const Json::Value*> days = daysOf(call.tables(), month);
    const Millis today = startOfDay(call.now());
    // The board counts visits, not calendar days. Once it has as many visits as the month has
    // rows, further days give nothing, which also keeps the index below within the list.
    const bool firstVisit =
        board["last_day"].asInt64() != today && board["days"].asInt() < static_cast<int>(days.size());
    if (firstVisit) {
        board["last_day"] = today;
        board["days"] = board["days"].asInt() + 1;
        // The count has already been raised, so the third visit of a month makes it 3 and takes
        // the row at index 2.
        const Json::Value& row = *days[board["days"].asInt() - 1];
        const std::string note = fmt::format("Attendance, day {}", board["days"].asInt());
        sendRewardMail(call, call.account(), row["basic_reward_mail_id"].asInt(), note);
        const int grade = row["require_vip_grade"].asInt();
        // The VIP gift comes on top of the basic one. A grade of 999 marks a day without a VIP
        // gift and has to be tested separately, or a level that high would qualify.
        if (grade != kNoVipGrade && call.account().vipLevel >= grade)
            sendRewardMail(call, call.account(), row["vip_reward_mail_id"].asInt(), note);
    }
    call.reply = object({{"next_time", startOfNextDay(call.now())},
                         {"attendance", firstVisit ? 1 : 0},
                         {"month", month},
                         {"days", board["days"]}});
}

// Stores the level ahead of a command for keepLevelRewards to compare with. A note left over from
// earlier is overwritten.
void noteLevel(Call& call) {
    call.account().sections[kLevelBefore] = call.account().level;
}

/// Every level passed that has a gift leaves it waiting.
void keepLevelRewards(Call& call) {
    Json::Value before;
    // Taking the note out here keeps it from staying in the account. Without a note, or with the
    // level unchanged, the table needn't be searched.
    if (!call.account().sections.removeMember(kLevelBefore, &before) || before == call.account().level) return;
    for (const Json::Value& row : call.tables().rows("user_level")) {
        const int level = row["type"].asInt();
        // The old level is excluded and the new one included: going from 4 to 7 notes the gifts of
        // 5, 6 and 7. A drop in level matches no row.
        if (row["reward_item_id"].asInt() != 0 && level > before.asInt() && level <= call.account().level) {
            call.account().sections[kLevelRewards].append(object({{"level", level}}));
        }
    }
}

void claimLevelReward(Call& call) {
    const Json::Value& asked = call.request["reward_id"];
    require(asked.isString(), Error::Malformed);
    int rewardId = 0;
    try {
        // stoi throws on text that doesn't start with a number or is out of range; both become a
        // Malformed error.
        rewardId = std::stoi(asked.asString());
    } catch (const std::exception&) {
        require(false, Error::Malformed);
    }
    const Json::Value* reward = call.tables().find("reward_item", rewardId);
    require(reward != nullptr, Error::Malformed);

    Json::Value& waiting = call.account().sections[kLevelRewards];
    Json::Value kept = array();
    bool found = false;
    for (const Json::Value& entry : waiting) {
        // A waiting entry holds just its level, so the gift it stands for is found through the
        // level's row.
        const Json::Value* row = nullptr;
        for (const Json::Value& level : call.tables().rows("user_level")) {
            if (level["type"] == entry["level"]) row = &level;
        }
        // One claim takes one entry. If two waiting levels give the same reward, the first is
        // removed and the second stays for another claim.
        if (!found && row && (*row)["reward_item_id"].asInt() == rewardId) {
            found = true;
        } else {
            kept.append(entry);
        }
    }
    // With nothing waiting the loop doesn't run, so the error is the same as for a gift already
    // taken. The list is replaced after this check, so a refused claim leaves it unchanged.
    require(found, Error::AlreadyClaimed);
    waiting = kept;

    call.reply["rewards"] = array();
    for (int n = 1; n <= kRewardEntries; ++n) {
        payOut(call, (*reward)[fmt::format("item{}_id", n)].asInt(), (*reward)[fmt::format("item{}_count", n)].asInt());
    }
    requireRoom(call);
}

Json::Value calendar(const Call& call) {
    return object({{"next_time", startOfNextDay(call.now())}});
}

// Falls back to an empty array, so the game gets a list even before the day's first fruit.
Json::Value pickedFruits(Call& call) {
    return call.today("tree").get("picked", array());
}

constexpr int kTowerVillageBuilding = 11;
constexpr int kTreeClass = 6;
constexpr int kTimedTier = 1;

std::vector<const Json::Value*> treeRows(Tables& tables) {
    std::vector<const Json::Value*> rows;
    for (const Json::Value& row : tables.rows("tower")) {
        if (row["type"].asInt() == kTowerVillageBuilding && row["class"].asInt() == kTreeClass) rows.push_back(&row);
    }
    return rows;
}

bool isPicked(const Json::Value& picked, int kind) {
    for (const Json::Value& entry : picked) {
        if (entry["kind"].asInt() == kind) return true;
    }
    return false;
}

/// The fruit that may be picked now: the one whose hours these are, or the blessing once the others are in.
const Json::Value* ripeFruit(Call& call, const Json::Value& picked) {
    // The hour of the local day, 0 to 23: shifting by the zone offset before the modulo makes the
    // day begin at local midnight.
    const int hour = static_cast<int>((call.now() + kZoneOffset) % kDay / kHour);
    const std::vector<const Json::Value*> rows = treeRows(call.tables());
    int timed = 0;
    int timedPicked = 0;
    for (const Json::Value* row : rows) {
        if ((*row)["tier"].asInt() != kTimedTier) continue;
        ++timed;
        // A picked fruit adds 1 and an unpicked one 0, so the two counters agree once every timed
        // fruit is in.
        timedPicked += isPicked(picked, (*row)["kind"].asInt());
    }
    for (const Json::Value* row : rows) {
        const int kind = (*row)["kind"].asInt();
        if (isPicked(picked, kind)) continue;
        if ((*row)["tier"].asInt() == kTimedTier) {
            // The start hour is included and the last one is not: 11 to 13 is ripe at 11 and 12.
            // Start and last are compared within one day, so a window has to end later than it
            // starts.
            if ((*row)["reward_start_time"].asInt() <= hour && hour < (*row)["reward_last_time"].asInt()) return row;
        } else if (timed > 0 && timedPicked == timed) {
            return row;
        }
    }
    return nullptr;
}

/// One entry of a reward row, drawn by the entries' rates.
std::pair<int, int> drawFrom(Call& call, int rewardId) {
    const Json::Value* pool = call.tables().find("reward_item", rewardId);
    if (!pool) return {0, 0};
    int total = 0;
    for (int n = 1; n <= kRewardEntries; ++n) total += (*pool)[fmt::format("item{}_rate", n)].asInt();
    if (total <= 0) return {0, 0};
    // The roll is reduced by one rate after another until it falls below 0. With rates 50, 30 and
    // 20, a roll of 60 becomes 10, then -20, and so picks the second entry; an entry with rate 0
    // can't be picked.
    int roll = call.world.roll(total);
    for (int n = 1; n <= kRewardEntries; ++n) {
        roll -= (*pool)[fmt::format("item{}_rate", n)].asInt();
        if (roll < 0)
            return {(*pool)[fmt::format("item{}_id", n)].asInt(), (*pool)[fmt::format("item{}_count", n)].asInt()};
    }
    return {0, 0};
}

void pickFruit(Call& call) {
    Json::Value& picked = call.today("tree")["picked"];
    if (!picked.isArray()) picked = array();
    // Ripeness is judged against the list before this pick is added. With nothing ripe the reply
    // says false and nothing is paid.
    const Json::Value* fruit = ripeFruit(call, picked);
    call.reply["idun_reward"] = fruit != nullptr;
    if (!fruit) return;

    payOut(call, (*fruit)["reward_item01_id"].asInt(), (*fruit)["reward_item01_count"].asInt());
    payOut(call, (*fruit)["reward_item02_id"].asInt(), (*fruit)["reward_item02_count"].asInt());
    const auto [extra, count] = drawFrom(call, (*fruit)["reward_item"].asInt());
    payOut(call, extra, count);
    // The kind noted here is what stops a second pick today and counts towards the blessing. The
    // drawn item is kept for the game to show, and is 0 if the draw gave nothing.
    picked.append(object({{"kind", (*fruit)["kind"]}, {"randitem_id", extra}}));
    requireRoom(call);
}

void sendTree(Call& call) {
    call.reply["info"] = pickedFruits(call);
}

Json::Value levelRewards(Call& call) {
    return call.account().sections.get(kLevelRewards, array());
}

void sendLevelRewards(Call& call) {
    call.reply["rewards"] = levelRewards(call);
}

constexpr int kJewellerBoxes = 6415;
constexpr int kRichKingPlays = 6422;
constexpr int kJewellerGifts = 191700001;
constexpr int kRichKingPrizes = 191700002;
constexpr int kRichKingSlots = 5;
constexpr Millis kRichKingRest = 30 * kMinute;

/// Days in a row on which the player has come to the jeweller; a day missed starts the series again.
int jewellerSeries(Call& call) {
    Json::Value& stall = call.account().sections["jeweller_series"];
    const Millis today = startOfDay(call.now());
    const Millis last = stall["last_day"].asInt64();
    if (last != today) {
        // A last visit exactly one day back extends the series, so 3 becomes 4; an older one, or
        // none at all, starts it at 1. Later calls on the same day change nothing, so it may be
        // called freely.
        stall["continued"] = last == today - kDay ? stall["continued"].asInt() + 1 : 1;
        stall["last_day"] = today;
    }
    return stall["continued"].asInt();
}

Json::Value jewellerStall(Call& call, int series) {
    return object({{"continued", series}, {"rewards", call.today("jeweller").get("rewards", array())}});
}

void sendJeweller(Call& call) {
    call.reply = jewellerStall(call, jewellerSeries(call));
}

/// Today's boxes: one for each day of the series, as many as the stall has.
void openJewelBoxes(Call& call) {
    Json::Value& today = call.today("jeweller");
    // The list of opened boxes doubles as the mark that today's were taken; it is empty or missing
    // until then.
    require(today["rewards"].empty(), Error::AlreadyClaimed);
    const Json::Value* gifts = call.tables().find("reward_item", kJewellerGifts);
    require(gifts != nullptr, Error::NotFound);
    // The smallest of three limits counts: on day 3 of the series with five boxes allowed, three
    // open. kRewardEntries keeps the column names below within item1 to item5.
    const int boxes = std::min({jewellerSeries(call), call.tables().globalInt(kJewellerBoxes), kRewardEntries});
    Json::Value amounts = array();
    int total = 0;
    for (int box = 1; box <= boxes; ++box) {
        const int amount = (*gifts)[fmt::format("item{}_count", box)].asInt();
        amounts.append(object({{"item_count", amount}}));
        total += amount;
    }
    today["rewards"] = amounts;
    call.reply["rewards"] = amounts;
    // The boxes are paid as one grant of the first entry's item, so the amounts 10, 20 and 30 give
    // 60 of it. The row's entries must therefore stand for the same item.
    call.reply["resources"] = call.inventory().grant((*gifts)["item1_id"].asInt(), total);
}

/// The five prizes of the wheel, the same every day.
Json::Value richKingSlots(Call& call) {
    const Json::Value* prizes = call.tables().find("reward_item", kRichKingPrizes);
    Json::Value slots = array();
    if (!prizes) return slots;
    for (int slot = 1; slot <= kRichKingSlots; ++slot) {
        slots.append(object({{"slot_no", slot},
                             {"item_id", (*prizes)[fmt::format("item{}_id", slot)]},
                             {"item_count", (*prizes)[fmt::format("item{}_count", slot)]}}));
    }
    return slots;
}

/// The gold entry that carries when the rich king will play again.
Json::Value richKingRest(Call& call) {
    // Adding 0 gold yields the wallet's entry for the reply without changing the balance. The rest
    // times are hung on it, both 0 before the first play.
    Json::Value entry = call.wallet().add(Resource::Gold, 0);
    const Json::Value& rest = call.account().sections["rich_king_rest"];
    entry["bonus_gold_time"] = object({{"start", rest["start"].asInt64()}, {"end", rest["end"].asInt64()}});
    return entry;
}

Json::Value richKingStall(Call& call) {
    Json::Value resources = array();
    resources.append(richKingRest(call));
    return object(
        {{"no", call.today("rich_king")["used"].asInt()}, {"slots", richKingSlots(call)}, {"resources", resources}});
}

void sendRichKing(Call& call) {
    call.reply = richKingStall(call);
}

void playRichKing(Call& call) {
    Json::Value& today = call.today("rich_king");
    require(today["used"].asInt() < call.tables().globalInt(kRichKingPlays), Error::LimitReached);
    Json::Value& rest = call.account().sections["rich_king_rest"];
    // Two limits hold at once: the plays of the day, and a rest of 30 minutes after the last one.
    // Before the first play the end reads as 0, so it passes.
    require(call.now() >= rest["end"].asInt64(), Error::NotAllowed);
    const Json::Value* prizes = call.tables().find("reward_item", kRichKingPrizes);
    require(prizes != nullptr, Error::NotFound);

    int total = 0;
    for (int slot = 1; slot <= kRichKingSlots; ++slot) total += (*prizes)[fmt::format("item{}_rate", slot)].asInt();
    // The roll is made over at least 1 even if the rates add up to 0. In that case no step falls
    // below 0 and the last slot, preset as won, is the prize.
    int roll = call.world.roll(std::max(total, 1));
    int won = kRichKingSlots;
    for (int slot = 1; slot <= kRichKingSlots; ++slot) {
        roll -= (*prizes)[fmt::format("item{}_rate", slot)].asInt();
        if (roll < 0) {
            won = slot;
            break;
        }
    }

    today["used"] = today["used"].asInt() + 1;
    // The new rest must be stored before richKingRest is called below, as the reply reads its
    // times from the account.
    rest = object({{"start", call.now()}, {"end", call.now() + kRichKingRest}});
    payOut(call, (*prizes)[fmt::format("item{}_id", won)].asInt(), (*prizes)[fmt::format("item{}_count", won)].asInt());
    call.reply["resources"].append(richKingRest(call));
    call.reply["no"] = today["used"];
    Json::Value slots = richKingSlots(call);
    // Marks the winning slot and sets false on the others, so the game knows where the wheel
    // stops.
    for (Json::Value& slot : slots) slot["reward"] = slot["slot_no"].asInt() == won;
    call.reply["slots"] = slots;
}

// Entering the game counts as a day at the jeweller, whose series the game shows from then on.
void addDailyRewards(Call& call) {
    call.reply["attendance"] = calendar(call);
    call.reply["levelup_reward_list"] = levelRewards(call);
    call.reply["idun_info"] = pickedFruits(call);
    call.reply["jeweller_info"] = jewellerStall(call, jewellerSeries(call));
    call.reply["richking_info"] = richKingStall(call);
}

// The level hooks belong together: noteLevel leaves the old level and keepLevelRewards uses it up.
// Without the first, the second returns at once and no level gift is noted.
const Enrolment kDailyRewards({
    .rules =
        {
            {Command::Attendance, attend},
            {Command::LevelUpReward, claimLevelReward},
            {Command::IdunReward, pickFruit},
            {Command::IdunInfo, sendTree},
            {Command::LevelUpRewardList, sendLevelRewards},
            {Command::JewellerInfo, sendJeweller},
            {Command::RichKingRewardInfo, sendRichKing},
            {Command::JewellerReward, openJewelBoxes},
            {Command::RichKingReward, playRichKing},
        },
    .enterGame = addDailyRewards,
    .beforeCommand = noteLevel,
    .afterCommand = keepLevelRewards,
});

}  // namespace
}  // namespace server
