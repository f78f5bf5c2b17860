// What screens ask for in passing: the running events, the seasons' ends and the rewards they left waiting, the badges
// and the boss hub. The last two are sums of other families' state, so each starts as that of a player with nothing,
// and those families fill in their part.
#include <algorithm>
#include <array>

#include "server/Call.h"
#include "server/Family.h"
#include "server/model/Events.h"
#include "server/model/Seasons.h"

namespace server {
namespace {

constexpr std::array kBadges{
    "cnt_mission",    "cnt_achievement",     "cnt_quest",
    "cnt_mail",       "cnt_friend",          "cnt_guild",
    "cnt_guild_boss", "cnt_collection_unit", "cnt_collection_equipment",
    "cnt_bigboss",    "cnt_free_1000",       "cnt_free_2000",
};

Json::Value tallies(const Call& call) {
    const Millis start = startOfTally(call.now());
    Json::Value modes;
    for (const char* mode : {"ARENA", "WORLDBOSS", "WARFARE"}) {
        modes[mode] = object({{"start_time", start}, {"end_time", start + kTallyLength}});
    }
    return modes;
}

void sendEvents(Call& call) {
    call.reply["event"] = runningEvents(call.world);
}

void addEvents(Call& call) {
    call.reply["event_info"] = runningEvents(call.world);
    call.reply["reward_reset_time_info"] = tallies(call);
}

void sendTallies(Call& call) {
    call.reply = tallies(call);
}

/// The mails in which a mode hands out its season's rewards: those that its table's rows name.
struct SeasonMails {
    const char* mode;
    const char* table;
    int type;  // Of the rows that count; 0 for all.
    const char* mailKey;
};

constexpr std::array kSeasonMails{
    SeasonMails{"ARENA", "reward_rank", 1, "reward_mail_id"},
    SeasonMails{"WORLDBOSS", "reward_rank", 2, "reward_mail_id"},
    SeasonMails{"WARFARE", "warfare", 0, "reward_season_mail_id"},
};

bool isSeasonMail(Call& call, const SeasonMails& season, int mailId) {
    return std::ranges::any_of(call.tables().rows(season.table), [&](const Json::Value& row) {
        return (season.type == 0 || row["type"].asInt() == season.type) && row[season.mailKey].asInt() == mailId;
    });
}

/// A mode's season reward waits while one of its mails is in the mailbox, and then has no "reward_date". Otherwise
/// the date is the end of the last tally, when rewards were last handed out.
void sendRewardsWaiting(Call& call) {
    const Millis lastTallyEnd = startOfTally(call.now()) - kWeek + kTallyLength;
    const Json::Value mails = call.account().sections.get("mail", array());
    Json::Value list = array();
    for (const SeasonMails& season : kSeasonMails) {
        const bool waiting = std::ranges::any_of(
            mails, [&](const Json::Value& mail) { return isSeasonMail(call, season, mail["reward_mail_id"].asInt()); });
        list.append(object({{"name", season.mode},
                            {"reward_date", waiting ? Json::Value() : Json::Value(Json::Int64{lastTallyEnd})}}));
    }
    call.reply["reward"] = list;
}

void sendBadges(Call& call) {
    for (const char* badge : kBadges) call.reply[badge] = 0;
    call.reply["tanks"] = array();
    runHooks(&Family::badges, call);
}

void sendBossHub(Call& call) {
    call.reply["bigboss"] = object({{"count", 0}, {"template_id", 0}, {"user_name", ""}});
    call.reply["dayboss"] = object({
        {"current_week", weekday(call.now()) + 1},
        {"next_day_time", startOfNextDay(call.now())},
        {"day_boss_list", array()},
    });
    call.reply["worldboss"] = object({{"play_count", 0}, {"rank", 0}, {"total_user_count", 0}, {"score", 0}});
    runHooks(&Family::bossHub, call);
}

const Enrolment kStatus({
    .rules = {{Command::EventInfo, sendEvents},
              {Command::RewardResetTime, sendTallies},
              {Command::RewardWhetherOrNot, sendRewardsWaiting},
              {Command::BadgeInfo, sendBadges},
              {Command::BossLinkInfo, sendBossHub}},
    .enterGame = addEvents,
});

}  // namespace
}  // namespace server
