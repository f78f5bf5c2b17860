/*
 * Keeps an account's standing and its blocks as JSON in one section of the account, one record for
 * each kind of block.
 */
#include "server/model/Sanctions.h"

#include "server/core/JsonText.h"

namespace server {
namespace {

constexpr const char* kSection = "sanctions";

}  // namespace

void setStanding(Account& account, Standing standing) {
    account.sections[kSection]["standing"] = static_cast<int>(standing);
}

Standing standingOf(const Account& account) {
    return Standing{account.sections[kSection]["standing"].asInt()};
}

void impose(Account& account, Block block, Millis start, Millis end, const std::string& reason) {
    // Replaces any earlier block of the same kind.
    account.sections[kSection][codeOf(block)] = object({{"start_time", start}, {"end_time", end}, {"reason", reason}});
}

Json::Value blockInForce(const Account& account, Block block, Millis now) {
    const Json::Value& record = account.sections[kSection][codeOf(block)];
    // The end is exclusive: a block from 100 to 200 holds at 199 but not at 200. A missing record
    // reads as 0 to 0, which holds at no time.
    return record["start_time"].asInt64() <= now && now < record["end_time"].asInt64() ? record : Json::Value();
}

const char* codeOf(Block block) {
    return block == Block::Game ? "GAME" : "CHAT";
}

}  // namespace server
