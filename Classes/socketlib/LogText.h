// Replies as the log may show them: without the ids and keys that would let its reader play an account.
#pragma once

#include <json/forwards.h>

#include <string>
#include <string_view>

namespace vorn::net {

std::string describeReply(Json::Value reply);
/// Of a text that is no JSON object, only the length.
std::string describeReplyText(std::string_view text);

}  // namespace vorn::net
