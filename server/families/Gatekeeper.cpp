// Turns away the commands of an account that is blocked, restricted or dormant.
#include "server/Call.h"
#include "server/Family.h"
#include "server/model/Sanctions.h"

namespace server {
namespace {

constexpr Error kBlocked{110};
constexpr Error kRestricted{139};
constexpr Error kDormant{161};

/// The game puts the account's id and name into its link to the help desk.
[[noreturn]] void refuse(Error error, const Account& account, Json::Value details = object()) {
    details["user_uuid"] = account.uuid;
    details["name"] = account.name;
    throw Refusal{error, details};
}

// In a session a block is no error: the reply's data names it, in place of what was asked for.
void enforce(Call& call, Block block) {
    const Json::Value record = blockInForce(call.account(), block, call.now());
    if (record.isNull()) return;
    if (call.command == Command::Login) refuse(kBlocked, call.account(), record);
    throw Refusal{.error = Error::None, .data = object({{"block_code", codeOf(block)}, {codeOf(block), record}})};
}

void checkAccount(Call& call) {
    const Standing standing = standingOf(call.account());
    if (standing == Standing::Restricted) refuse(kRestricted, call.account());
    if (standing == Standing::Dormant) refuse(kDormant, call.account());
    enforce(call, Block::Game);
    if (call.command == Command::ChatWriteGlobal || call.command == Command::ChatWriteGuild) enforce(call, Block::Chat);
}

const Enrolment kGatekeeper({.beforeCommand = checkAccount});

}  // namespace
}  // namespace server
