// The guild raid: a few attempts a day, which diamonds win back a few times.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kPlaysPerDay = 5006;
constexpr int kRechargePrice = 5008;
constexpr int kRechargesPerDay = 5009;

void rechargePlays(Call& call) {
    Json::Value& raid = call.today("guild_raid");
    const int recharges = raid["recharges"].asInt() + 1;
    require(recharges <= call.tables().globalInt(kRechargesPerDay), Error::LimitReached);
    call.pay(Resource::Diamond, call.tables().globalInt(kRechargePrice));

    raid["recharges"] = recharges;
    raid["plays"] = 0;
    call.reply["recharge_count"] = recharges;
    call.reply["remain_count"] = call.tables().globalInt(kPlaysPerDay);
}

const Enrolment kGuildRaid({.rules = {{Command::GuildRaidRechargeCount, rechargePlays}}});

}  // namespace
}  // namespace server
