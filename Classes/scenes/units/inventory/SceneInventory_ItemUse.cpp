// The detail's buttons that use an item up: opening chests, calling heroes with war horns, handing in quest tokens,
// drinking draughts and spending selection tickets.
#include "data/items/ItemDataManager.h"
#include "engine/core/Log.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// Asked before a draught is drunk; the other handlers here act without a question.
constexpr TextId kAskDrink{720000376};

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}
const ItemTemplate* rowOf(const ItemDataItem& item) {
    return TemplateManager::sharedTemplateManager()->findItemTemplate(item.m_templateId);
}

}  // namespace

// Searches m_vecItemList alone, so owned entries of the template that this list leaves out are not
// returned. The ids keep the list's order.
std::vector<std::string> SceneInventory::__ListedIdsOfTemplate(int templateId) const {
    std::vector<std::string> ids;
    for (const ItemDataItemPtr& item : m_vecItemList) {
        if (item->m_templateId == templateId) ids.push_back(item->m_uniqueId);
    }
    return ids;
}

// Common end of the open and spawn handlers. It reads m_pSelectedItem unchecked, so a caller must
// first make sure that a detail button is shown. The network flag is set before sending, and since
// those handlers return while it stands, a second tap cannot repeat the request.
void SceneInventory::__UseSelectedItem(const std::vector<std::string>& spent, bool everyOne) {
    // The level-up mode keeps its materials in the same member, so each use replaces the ids of
    // the one before.
    m_vecBadgedIds = spent;
    team().setNetworkUse(true);
    if (everyOne) {
        // The argument's type picks the request: a template id covers the whole kind, a unique id
        // a single entry.
        network().requestGachaBox(m_pSelectedItem->m_templateId);
    } else {
        network().requestGachaBox(m_pSelectedItem->m_uniqueId);
    }
}

void SceneInventory::_onItemOpen() {
    if (!__IsDetailButtonShown(kOpenButton) || team().isNetworkUse()) return;
    kit::playClick();
    __UseSelectedItem({m_pSelectedItem->m_uniqueId}, false);
}

void SceneInventory::_onItemOpenAll() {
    if (!__IsDetailButtonShown(kOpenAllButton) || team().isNetworkUse()) return;
    kit::playClick();
    __UseSelectedItem(__ListedIdsOfTemplate(m_pSelectedItem->m_templateId), true);
}

void SceneInventory::_onItemSpawn() {
    if (!__IsDetailButtonShown(kSpawnButton) || team().isNetworkUse()) return;
    kit::playClick();
    // One hero needs one free place. A refusal returns before the network flag is set, so there is
    // nothing to undo.
    if (!kit::checkRoomForUnits(1)) return;
    __UseSelectedItem({m_pSelectedItem->m_uniqueId}, false);
}

void SceneInventory::_onItemSpawnAll() {
    if (!__IsDetailButtonShown(kSpawnAllButton) || team().isNetworkUse()) return;
    kit::playClick();
    // Entries, not the count of a stack, as the barracks are asked.
    const int entries = ItemDataManager::sharedItemDataManager()->getSameItemCount(m_pSelectedItem->m_templateId);
    // Three entries of one horn ask for three places; if there is less room, none of them is
    // spent.
    if (!kit::checkRoomForUnits(entries)) return;
    __UseSelectedItem(__ListedIdsOfTemplate(m_pSelectedItem->m_templateId), true);
}

void SceneInventory::_onItemQuest() {
    if (!isVisibleSideLayer()) log("TeamSettingUnitUIlayerItemInfoInven::onUseQuestItem");
    if (!__IsDetailButtonShown(kQuestButton) || team().isNetworkUse()) return;
    kit::playClick();
    // Takes the same two steps as __UseSelectedItem, in the same order, but ends in a different
    // request.
    m_vecBadgedIds = {m_pSelectedItem->m_uniqueId};
    team().setNetworkUse(true);
    network().requestUseQuestItem(m_pSelectedItem->m_uniqueId);
}

void SceneInventory::_onItemBuff() {
    if (!__IsDetailButtonShown(kBuffButton) || m_pSelectedItem->m_category != ItemCategory::Immediate) return;
    if (!rowOf(*m_pSelectedItem)) return;
    kit::playClick();
    // Nothing is sent from here, so the network flag stays untouched. The id is stored before the
    // question opens, so that it is already there when the answer is handled.
    team().SetMainUniqueId(m_pSelectedItem->m_uniqueId);
    kit::ask(PopupType::AskUseBuffItem, kAskDrink);
}

void SceneInventory::_onItemSelection() {
    if (!__IsDetailButtonShown(kSelectionButton) || m_pSelectedItem->m_category != ItemCategory::Etc) return;
    const ItemTemplate* row = rowOf(*m_pSelectedItem);
    // The category alone is not enough: Etc also holds the experience items of the level-up mode,
    // which differ by class.
    if (!row || row->class_ != kSelectionItemClass) return;
    kit::playClick();
    team().SetMainUniqueId(m_pSelectedItem->m_uniqueId);
    kit::open(PopupType::Selection);
}
