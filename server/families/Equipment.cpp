// What heroes wear. Taking equipment off puts it back among the items, so there must be room for it there.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

void takeOff(Call& call) {
    Inventory inventory = call.inventory();
    const std::string unitId = inventory.owned(call.request["unit_uuid"].asString(), Category::Unit).uniqueId;
    const Json::Value& items = call.request["item_uuid"];
    require(items.isArray() && !items.empty(), Error::Malformed);
    for (const Json::Value& itemId : items) {
        Thing& item = inventory.owned(itemId.asString(), Category::Equipment);
        require(item.wornBy == unitId, Error::NotAllowed);
        item.wornBy.clear();
        item.wornSlot = 0;
    }
    require(inventory.itemRoom() >= 0, Error::InventoryFull);
    call.reply["inven"] = inventory.entries();
}

const Enrolment kEquipment({.rules = {{Command::Unequip, takeOff}}});

}  // namespace
}  // namespace server
