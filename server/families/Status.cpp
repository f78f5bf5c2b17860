// What screens ask for in passing: the running events, the seasons' ends, the badges and the boss hub. The last two are
// sums of other families' state, so each starts as that of a player with nothing, and those families fill in their
// part.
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

void sendEvents(Call& call) {
    call.reply["event"] = runningEvents(call.world);
}

void addEvents(Call& call) {
    call.reply["event_info"] = runningEvents(call.world);
}

void sendTallies(Call& call) {
    const Millis start = startOfTally(call.now());
    for (const char* mode : {"ARENA", "WORLDBOSS", "WARFARE"}) {
        call.reply[mode] = object({{"start_time", start}, {"end_time", start + kTallyLength}});
    }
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
              {Command::BadgeInfo, sendBadges},
              {Command::BossLinkInfo, sendBossHub}},
    .enterGame = addEvents,
});

}  // namespace
}  // namespace server
