// What the game asks by itself whenever a day has turned or a kind of daily reward has opened.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

Json::Value calendar(const Call& call) {
    return object({{"next_time", startOfNextDay(call.now())}});
}

Json::Value pickedFruits(Call& call) {
    return call.today("tree").get("picked", array());
}

void sendAttendance(Call& call) {
    call.reply = calendar(call);
}

void sendTree(Call& call) {
    call.reply["info"] = pickedFruits(call);
}

void sendLevelRewards(Call& call) {
    call.reply["rewards"] = call.account().sections.get("level_rewards", array());
}

void sendJeweller(Call& call) {
    call.reply = object({{"continued", 1}, {"rewards", call.today("jeweller").get("rewards", array())}});
}

void sendRichKing(Call& call) {
    call.reply["no"] = call.today("rich_king")["plays_left"].asInt();
}

void addDailyRewards(Call& call) {
    call.reply["attendance"] = calendar(call);
    call.reply["idun_info"] = pickedFruits(call);
}

const Enrolment kDailyRewards({
    .rules =
        {
            {Command::Attendance, sendAttendance},
            {Command::IdunInfo, sendTree},
            {Command::LevelUpRewardList, sendLevelRewards},
            {Command::JewellerInfo, sendJeweller},
            {Command::RichKingRewardInfo, sendRichKing},
        },
    .enterGame = addDailyRewards,
});

}  // namespace
}  // namespace server
