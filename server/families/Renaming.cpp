// Buying a new name in the shop: the player's own, or the guild's.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr int kNicknameClass = 2;

void buyName(Call& call) {
    const Json::Value& offer = found(call.tables().find("shop", call.request["shoptemplateid"].asInt()));
    require(offer["enable"].asBool(), Error::NotAllowed);
    if (offer["class"].asInt() != kNicknameClass) {
        // This realm keeps no guilds, so there is no guild name to change.
        require(call.request.isMember("guild_name"), Error::Malformed);
        throw Refusal{Error::NotAllowed};
    }
    const std::string name = call.request["nick_name"].asString();
    call.world.rename(call.account(), name);
    call.pay(Resource{offer["buy_type"].asInt()}, static_cast<int>(offer["buy_value"].asDouble()));
    call.reply["name"] = name;
}

const Enrolment kRenaming({.rules = {{Command::ShopBuy3, buyName}}});

}  // namespace
}  // namespace server
