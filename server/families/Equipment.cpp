// What heroes wear. A piece fits the slot of its row's class on a hero of its "option_class"; putting it on sends what
// the slot held back among the items. Taking equipment off puts it back among the items, so there must be room for
// it there.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

void putOn(Call& call, const std::string& unitId, int slot, const std::string& itemId) {
    Inventory inventory = call.inventory();
    const Thing& unit = inventory.owned(unitId, Category::Unit);
    Thing& item = inventory.owned(itemId, Category::Equipment);
    const Json::Value& row = inventory.rowOf(item.templateId);
    require(item.wornBy.empty(), Error::NotAllowed);
    require(slot >= 1 && slot <= kEquipSlots && row["class"].asInt() == slot, Error::NotAllowed);
    require(row["option_class"].asInt() == inventory.rowOf(unit.templateId)["class"].asInt(), Error::NotAllowed);
    for (Thing& worn : call.account().things) {
        if (worn.wornBy == unit.uniqueId && worn.wornSlot == slot - 1) worn.wornBy.clear();
    }
    item.wornBy = unit.uniqueId;
    item.wornSlot = slot - 1;
}

/// One piece into one slot, or a list of slots and pieces for one hero.
void equip(Call& call) {
    const Json::Value& request = call.request;
    if (request.isMember("equip")) {
        const Json::Value& equip = request["equip"];
        const Json::Value& list = equip["list"];
        require(list.isArray() && !list.empty(), Error::Malformed);
        for (const Json::Value& pair : list) {
            require(pair.isArray() && pair.size() == 2, Error::Malformed);
            putOn(call, equip["unit_uuid"].asString(), pair[0].asInt(), pair[1].asString());
        }
    } else {
        const Json::Value& ids = request["unique_id"];
        require(ids.isArray() && ids.size() == 2, Error::Malformed);
        putOn(call, ids[0].asString(), request["slot_no"].asInt(), ids[1].asString());
    }
    call.reply["inven"] = call.inventory().entries();
}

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

const Enrolment kEquipment({.rules = {{Command::Equip, equip}, {Command::Unequip, takeOff}}});

}  // namespace
}  // namespace server
