#include "server/model/Payout.h"

namespace server {

void payOut(Call& call, int templateId, int count) {
    if (templateId <= 0 || count <= 0) return;
    Inventory inventory = call.inventory();
    const bool resource = inventory.categoryOf(templateId) == Category::Resource;
    Json::Value& list = call.reply[resource ? "resources" : "rewards"];
    if (list.isNull()) list = array();
    appendAll(list, inventory.grant(templateId, count));
}

void requireRoom(Call& call) {
    Inventory inventory = call.inventory();
    require(inventory.itemRoom() >= 0 && inventory.unitRoom() >= 0, Error::InventoryFull);
}

}  // namespace server
