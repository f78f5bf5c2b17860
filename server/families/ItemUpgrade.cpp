// An item's upgrade into the next one of its line: its row names that one, the gold it costs and the items it uses
// up. The piece keeps its enchantment and, when worn, its place on the hero.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

void upgrade(Call& call) {
    Inventory inventory = call.inventory();
    const std::string uniqueId = call.request["unique_id"].asString();
    Thing& item = found(inventory.find(uniqueId));
    const Category category = inventory.categoryOf(item.templateId);
    // Units and war machines grow by promotion and levels instead.
    require(category != Category::Unit && category != Category::Tank, Error::NotAllowed);

    const Json::Value row = inventory.rowOf(item.templateId);
    const int next = row["next_id"].asInt();
    require(next != 0, Error::LimitReached);
    require(inventory.categoryOf(next) == category, Error::Internal);
    // Changed before the materials are taken, so that a material of the item's own kind cannot be the item itself.
    item.templateId = next;

    if (const int material = row["upgrade_item"].asInt()) {
        inventory.consume(material, row["upgrade_item_count"].asInt());
        call.reply["inven"] = inventory.entries();
    }
    call.pay(Resource::Gold, row["upgrade_gold"].asInt());

    const Thing& upgraded = found(inventory.find(uniqueId));
    runHooks(&Family::onThingGained, call.world, call.account(), upgraded);
    call.reply["item"] = inventory.entry(upgraded);
}

const Enrolment kItemUpgrade({.rules = {{Command::ItemUpgrade, upgrade}}});

}  // namespace
}  // namespace server
