// Buying from the shop's shelves: a new name, the player's own or the guild's, and items by the pack.
#include "server/Call.h"
#include "server/Family.h"
#include "server/families/Guild.h"

namespace server {
namespace {

constexpr int kNicknameClass = 2;

constexpr int kFunctionItem = 4;
constexpr int kMostPacks = 30;

/// "count" items a pack; the game shows them from "rewards" and keeps them from "inven".
void buyItems(Call& call, const Json::Value& offer) {
    const int packs = call.request.isMember("buyCount") ? call.request["buyCount"].asInt() : 1;
    require(packs >= 1 && packs <= kMostPacks, Error::Malformed);
    call.pay(Resource{offer["buy_type"].asInt()}, static_cast<int>(offer["buy_value"].asDouble()) * packs);
    Inventory inventory = call.inventory();
    const Json::Value entries = inventory.grant(offer["template_id"].asInt(), offer["count"].asInt() * packs);
    call.reply["rewards"] = entries;
    // The game replaces what it holds by these, so a stack goes with its whole count, not just what was added.
    call.reply["inven"] = array();
    for (const Json::Value& entry : entries) {
        if (const Thing* thing = inventory.find(entry["unique_id"].asString())) {
            call.reply["inven"].append(inventory.entry(*thing));
        }
    }
}

void buyName(Call& call) {
    const Json::Value& offer = found(call.tables().find("shop", call.request["shoptemplateid"].asInt()));
    require(offer["enable"].asBool(), Error::NotAllowed);
    if (offer["type"].asInt() != kFunctionItem) return buyItems(call, offer);
    const bool forGuild = offer["class"].asInt() != kNicknameClass;
    const std::string name = call.request[forGuild ? "guild_name" : "nick_name"].asString();
    if (forGuild) {
        renameGuild(call, name);
    } else {
        call.world.rename(call.account(), name);
    }
    call.pay(Resource{offer["buy_type"].asInt()}, static_cast<int>(offer["buy_value"].asDouble()));
    call.reply["name"] = name;
}

const Enrolment kRenaming({.rules = {{Command::ShopBuy3, buyName}}});

}  // namespace
}  // namespace server
