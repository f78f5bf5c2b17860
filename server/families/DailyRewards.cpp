// What the lobbies ask whenever a day has turned: the attendance calendar, and which of the tree's fruits are picked.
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

void addDailyRewards(Call& call) {
    call.reply["attendance"] = calendar(call);
    call.reply["idun_info"] = pickedFruits(call);
}

const Enrolment kDailyRewards({
    .rules = {{Command::Attendance, sendAttendance}, {Command::IdunInfo, sendTree}},
    .enterGame = addDailyRewards,
});

}  // namespace
}  // namespace server
