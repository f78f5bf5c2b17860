/*
 * Turns server replies into log lines. A text is parsed first, then every secret member at any
 * depth is replaced by "*", and what remains is printed as trimmed JSON.
 */
#include "socketlib/LogText.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "foundation/UtilJson.h"

namespace vorn::net {
namespace {

// "orgData" is a whole request, with its session key, inside a string. A replay's key holds its account id.
constexpr std::array<std::string_view, 8> kSecrets{"session_key", "account_id",   "play_key", "action_key",
                                                   "platform_id", "guild_master", "orgData",  "replay_key"};

// Listed keys must match exactly, while the ending also catches longer names such as
// "device_uuid".
bool isSecret(std::string_view key) {
    return key.ends_with("uuid") || std::ranges::count(kSecrets, key) > 0;
}

void hideSecrets(Json::Value& value) {
    for (auto member = value.begin(); member != value.end(); ++member) {
        // Elements of an array have no names, so only an object's members are tested; a secret one
        // is replaced whole, with all it holds.
        if (value.isObject() && isSecret(member.name())) {
            *member = "*";
        } else {
            hideSecrets(*member);
        }
    }
}

}  // namespace

// The reply is taken by value, so the masking leaves the caller's copy intact.
std::string describeReply(Json::Value reply) {
    hideSecrets(reply);
    return UtilJson::trimJsonString(reply.toStyledString()).c_str();
}

std::string describeReplyText(std::string_view text) {
    const std::optional<Json::Value> reply = UtilJson::parse(text);
    return reply && reply->isObject() ? describeReply(*reply) : fmt::format("{} unreadable bytes", text.size());
}

}  // namespace vorn::net
