// The records of sieges. Each is kept just as the attacker's game sent it, for whoever has its key.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr const char* kReplays = "replay";

void keepReplay(Call& call) {
    Json::Value& kept = call.account().sections["replays_kept"];
    kept = kept.asInt() + 1;
    const std::string key = call.account().uuid + "-" + kept.asString();
    call.world.store().put(kReplays, key,
                           object({{"replay", call.request["replay"]},
                                   {"is_win", call.request["is_win"]},
                                   {"client_version", call.request["client_version"]}}));
    call.reply["replay_key"] = key;
}

void sendReplay(Call& call) {
    const Json::Value record = call.world.store().get(kReplays, call.request["replay_key"].asString());
    require(!record.isNull(), Error::NotFound);
    call.reply = record;
}

const Enrolment kReplayRules({.rules = {{Command::WarfareResult, keepReplay},
                                        {Command::WarfareReplayData, sendReplay}}});

}  // namespace
}  // namespace server
