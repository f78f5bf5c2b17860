/*
 * Collects the unique ids of the items a hero wears and sends them in one request with the hero's
 * own id; true means sent, not taken off.
 */
#include "scenes/units/growth/TakeOffAll.h"

#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "net/NetworkManager.h"
#include "templates/TemplateManager.h"
#include "ui/kit/InventoryRoom.h"

namespace growth {

bool requestTakeOffAll(const std::string& uniqueId) {
    const ItemDataUnitPtr unit = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(uniqueId);
    if (!unit) return false;
    Json::Value items(Json::arrayValue);
    for (const ItemDataItem& item : unit->m_items) {
        // A slot with template id 0 or an unknown template is skipped, so the room check counts
        // exactly the items that are sent.
        if (item.m_templateId != 0 && TemplateManager::sharedTemplateManager()->findItemTemplate(item.m_templateId)) {
            items.append(item.m_uniqueId);
        }
    }
    if (!kit::checkRoomForItems(static_cast<int>(items.size()))) return false;
    Json::Value data;
    data["item_uuid"] = items;
    data["unit_uuid"] = unit->m_uniqueId;
    NetworkManager::sharedNetworkManager()->requestItemDataOffAllEquip(data);
    return true;
}

}  // namespace growth
