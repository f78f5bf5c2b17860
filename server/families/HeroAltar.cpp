// The altar, where enough pieces of one hero and some gold make that hero. A row of the combine table names the
// piece, how many it takes, the price and the hero.
#include <algorithm>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

/// The stack of pieces as the game is to keep it: with its count after the combination, which may be 0.
Json::Value stackAfter(Inventory& inventory, const Thing& stack, int left) {
    Json::Value entry = inventory.entry(stack);
    entry["count"] = left;
    return entry;
}

void combine(Call& call) {
    const int rowId = std::atoi(call.request["combine_id"].asString().c_str());
    const Json::Value& row = found(call.tables().find("character_combine", rowId));
    Inventory inventory = call.inventory();
    require(inventory.unitRoom() >= 1, Error::InventoryFull);

    const int pieceId = row["need_item_id"].asInt();
    const int needed = row["need_item_count"].asInt();
    require(needed > 0 && inventory.count(pieceId) >= needed, Error::CannotAfford);
    const auto stack = std::ranges::find(call.account().things, pieceId, &Thing::templateId);
    const int left = stack->count - needed;
    call.reply["soulstone"] = stackAfter(inventory, *stack, left);

    inventory.consume(pieceId, needed);
    call.pay(Resource::Gold, row["combine_gold"].asInt());
    call.reply["rewards"] = inventory.grant(row["gain_character"].asInt());
}

const Enrolment kHeroAltar({.rules = {{Command::SoulstoneMake, combine}}});

}  // namespace
}  // namespace server
