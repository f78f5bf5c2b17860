// The records of sieges. Each is kept just as the attacker's game sent it, for whoever has its key.
#include "server/Call.h"
#include "server/Family.h"
#include "server/families/Siege.h"

namespace server {
namespace {

void sendReplay(Call& call) {
    const Json::Value record = call.world.store().get(kSiegeReplays, call.request["replay_key"].asString());
    require(!record.isNull(), Error::NotFound);
    call.reply = record;
}

const Enrolment kReplayRules({.rules = {{Command::WarfareReplayData, sendReplay}}});

}  // namespace
}  // namespace server
