// Selling units and items for gold, at the price of their rows. A hero that the selected party fields, one that wears
// equipment or one in the arena deck is not for sale; worn equipment is.
#include <algorithm>
#include <set>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

bool isInArenaDeck(Call& call, const std::string& uniqueId) {
    const Json::Value& deck = call.account().sections["arena_deck"];
    return std::ranges::any_of(deck, [&](const Json::Value& member) { return member.asString() == uniqueId; });
}

void mayBeSold(Call& call, const Thing& thing) {
    Inventory inventory = call.inventory();
    const Category category = inventory.categoryOf(thing.templateId);
    require(category != Category::Tank && category != Category::Resource, Error::NotAllowed);
    if (category != Category::Unit) return;
    const Party& fielded = call.account().party();
    require(std::ranges::count(fielded, thing.uniqueId) == 0, Error::NotAllowed);
    require(
        std::ranges::none_of(call.account().things, [&](const Thing& item) { return item.wornBy == thing.uniqueId; }),
        Error::NotAllowed);
    require(!isInArenaDeck(call, thing.uniqueId), Error::NotAllowed);
}

void sell(Call& call) {
    const Json::Value& asked = call.request["unique_id"];
    require(asked.isArray() && !asked.empty(), Error::Malformed);
    Inventory inventory = call.inventory();
    std::set<std::string> sold;
    int gold = 0;
    call.reply["sell_items"] = array();
    for (const Json::Value& uniqueId : asked) {
        const Thing& thing = found(inventory.find(uniqueId.asString()));
        require(sold.insert(thing.uniqueId).second, Error::Malformed);
        mayBeSold(call, thing);
        // An entry sells at its row's price, whatever its count, as the sale's confirmation shows it.
        gold += inventory.rowOf(thing.templateId)["sell_value"].asInt();
        call.reply["sell_items"].append(object({{"unique_id", thing.uniqueId}, {"template_id", thing.templateId}}));
    }
    for (const std::string& uniqueId : sold) inventory.remove(uniqueId);
    call.reply["gainGold"] = call.wallet().add(Resource::Gold, gold);
    call.reply["inven"] = inventory.entries();
}

const Enrolment kSelling({.rules = {{Command::ShopSell, sell}}});

}  // namespace
}  // namespace server
