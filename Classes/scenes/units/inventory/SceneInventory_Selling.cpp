// Selling items: several at once from the grid in sell mode, one from its detail, and the worn item of the panel on
// the left. Each goes through the sell popup, whose sell button tells the scene to send the request.
#include <fmt/format.h>

#include <algorithm>

#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// Collects the items to sell, fills the sell popup with their price and look, and sends their
// unique ids once the popup's answer comes back. In sell mode the choice is kept in
// m_vecSelectedIndex as positions in m_vecItemList, and the slots' dim and check marks follow it.
// The three request methods end in the same sell helper. __ResponseSell then lowers the
// network-use flag and rebuilds the unit list, the strip and the selection, in that order.
constexpr TextId kSoldFor{8082};
constexpr int kHighTier = 3;  // Above it an item lends the sale its sell type and tier.

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
const ItemTemplate* rowOf(const ItemDataItem& item) {
    return TemplateManager::sharedTemplateManager()->findItemTemplate(item.m_templateId);
}
void sell(const std::vector<std::string>& uniqueIds) {
    Json::Value data(Json::objectValue);
    data["unique_id"] = Json::arrayValue;
    for (const std::string& uniqueId : uniqueIds) data["unique_id"].append(uniqueId);
    NetworkManager::sharedNetworkManager()->requestSellItem(data);
}

}  // namespace

// Null for a right layer that has no grid; the three sell mode handlers test the layer before they
// come here.
Node* SceneInventory::__ShownListBackground() const {
    if (m_nRightLayer == kRightInven) return m_pRightLayer[kRightInven]->getChildByTag(kInvenBackgroundTag);
    if (m_nRightLayer == kRightEquipment) return m_pRightLayer[kRightEquipment]->getChildByTag(kEquipmentBackgroundTag);
    return nullptr;
}

// Sell mode of the grid

void SceneInventory::_onSellStart() {
    if (m_nRightLayer != kRightInven && m_nRightLayer != kRightEquipment) return;
    m_bTouchHandled = true;
    kit::playClick();
    m_vecSelectedIndex.clear();
    __ShowSellButtons(__ShownListBackground(), true);
    // The new marks give way while sell mode is on; __ResetSelectedItems puts them back from
    // NewObjectManager.
    for (int index = 0; index < __LaidOutSlotCount(); ++index)
        __ItemSlot(index)->getChildByTag(kSlotNewTag)->setVisible(false);
    m_bMultiSelect = true;
}

void SceneInventory::__ToggleSellChoice(kit::Button* slot) {
    m_bTouchHandled = true;
    // A slot's tag is its position in m_vecItemList. A slot past the end of the list holds no
    // item, so the touch counts as handled but chooses nothing.
    const int index = slot->getTag();
    if (index < 0 || index >= static_cast<int>(m_vecItemList.size())) return;
    const auto chosen = std::ranges::find(m_vecSelectedIndex, index);
    // Settled before the vector changes, since push_back and erase can invalidate the iterator.
    const bool choose = chosen == m_vecSelectedIndex.end();
    if (choose) {
        m_vecSelectedIndex.push_back(index);
    } else {
        m_vecSelectedIndex.erase(chosen);
    }
    slot->getChildByTag(kSlotDimTag)->setVisible(choose);
    slot->getChildByTag(kSlotCheckTag)->setVisible(choose);

    const int total = __SaleTotal();
    // Items worth 300 and 200 show "+500"; with both unchosen the total is 0 and the icon and
    // label go.
    m_pGoldIcon->setVisible(total != 0);
    m_pGoldLabel->setVisible(total != 0);
    if (total != 0) {
        m_pGoldLabel->setText(fmt::format("+{}", total));
        // On the list's top strip, where the header has no room between its menus and counters.
        m_pGoldLabel->setPosition({m_winSize.width / 2 + 82, 279});
        // Placed after the label because its place is reckoned from the label's.
        m_pGoldIcon->setPosition(
            {m_pGoldLabel->getPositionX() - m_pGoldIcon->getContentWidth() / 2 - 2, m_pGoldLabel->getPositionY()});
    }
}

// An index past the list's end or an item without a template row adds nothing, so the total can
// cover fewer items than are chosen.
int SceneInventory::__SaleTotal() const {
    int total = 0;
    for (const int index : m_vecSelectedIndex) {
        if (index >= static_cast<int>(m_vecItemList.size())) continue;
        if (const ItemTemplate* row = rowOf(*m_vecItemList[index])) total += row->sell_value;
    }
    return total;
}

void SceneInventory::_onSellCancel() {
    if (m_nRightLayer != kRightInven && m_nRightLayer != kRightEquipment) return;
    m_bTouchHandled = true;
    kit::playClick();
    __ResetSelectedItems();
    m_bMultiSelect = false;
}

void SceneInventory::__ResetSelectedItems() {
    __ShowSellButtons(__ShownListBackground(), false);
    __HideGoldCost();
    m_vecSelectedIndex.clear();
    // Only the slots that the grid has laid out: rewards can overfill the inventory beyond them.
    const int listed = std::min(__LaidOutSlotCount(), static_cast<int>(m_vecItemList.size()));
    // With 60 slots laid out and 65 items the loop ends at 60; with 20 items it ends at 20 and
    // leaves the empty slots alone.
    for (int index = 0; index < listed; ++index) {
        Node* slot = __ItemSlot(index);
        slot->getChildByTag(kSlotDimTag)->setVisible(false);
        slot->getChildByTag(kSlotCheckTag)->setVisible(false);
        // The slot's name is what IsNewItem looks up, so it has to hold the item's unique id.
        slot->getChildByTag(kSlotNewTag)->setVisible(NewObjectManager::sharedInstance()->IsNewItem(slot->getName()));
    }
}

void SceneInventory::_onSelectSell() {
    if (m_nRightLayer != kRightInven && m_nRightLayer != kRightEquipment) return;
    if (team().isNetworkUse()) return;
    m_bTouchHandled = true;
    kit::playClick();
    // Pressing sell with nothing chosen leaves sell mode, as cancel does.
    if (m_vecSelectedIndex.empty()) {
        __ResetSelectedItems();
        m_bMultiSelect = false;
        return;
    }
    SellItemInfo info;
    info.price = __SaleTotal();
    info.priceType = ResourceType::Gold;
    info.tier = 0;
    bool lent = false;
    for (const int index : m_vecSelectedIndex) {
        if (index >= static_cast<int>(m_vecItemList.size())) continue;
        const ItemTemplate* row = rowOf(*m_vecItemList[index]);
        if (!row) continue;
        info.name = formatText(row->text1_id);
        // The first item above tier 3 sets the popup's type and tier, and later ones don't replace
        // it: tiers 2, 5 and 6 give 5. The name, in contrast, is overwritten on each pass and ends
        // as that of the last item with a template row.
        if (!lent && row->tier > kHighTier) {
            info.priceType = row->sell_type;
            info.tier = row->tier;
            lent = true;
        }
    }
    info.count = static_cast<int>(m_vecSelectedIndex.size());
    PopupManager::sharedPopupManager()->setSellItemInfo(info);
    kit::open(PopupType::SellSelectedItems);
}

void SceneInventory::__RequestSelectedSellItem() {
    if (team().isNetworkUse()) return;
    std::vector<std::string> ids;
    for (const int index : m_vecSelectedIndex) {
        if (index >= 0 && index < static_cast<int>(m_vecItemList.size()))
            ids.push_back(m_vecItemList[index]->m_uniqueId);
    }
    // If no index fits the list any longer, nothing is sent and the network-use flag stays down.
    if (ids.empty()) return;
    team().setNetworkUse(true);
    sell(ids);
}

// One item

void SceneInventory::_onItemSell() {
    if (!__IsDetailButtonShown(kSellButton) || team().isNetworkUse()) return;
    kit::playClick();
    PopupManager::sharedPopupManager()->setSellItemInfo(rowOf(*m_pSelectedItem));
    kit::open(PopupType::SellItem);
}

void SceneInventory::__RequestSellItem() {
    if (!m_pSelectedItem) return;
    // Just the number changes here. The screen follows in __ResponseSell, whose __SelectUnit hands
    // m_nRightLayer to __RefreshRightLayers.
    m_nRightLayer = kRightInven;
    sell({m_pSelectedItem->m_uniqueId});
}

void SceneInventory::_onEquipedItemSell() {
    if (m_nLeftLayer != kLeftEquipItem || team().isNetworkUse() || !m_pSelectedEquipSlot) return;
    kit::playClick();
    PopupManager::sharedPopupManager()->setSellItemInfo(rowOf(*m_pSelectedEquipSlot));
    kit::open(PopupType::SellEquippedItem);
}

void SceneInventory::__RequestSellEquiedItem() {
    if (!m_pSelectedEquipSlot) return;
    // As with the right layer above, the reply's refresh brings the unit layer into view.
    m_nLeftLayer = kLeftUnit;
    sell({m_pSelectedEquipSlot->m_uniqueId});
}

// The reply

void SceneInventory::__ResponseSell(int gold) {
    if (gold != 0) SceneManager::sharedSceneManager()->showSystemMessage(formatText(kSoldFor, gold), 0);
    team().setNetworkUse(false);
    // Has to come before __SelectUnit, which refreshes the left layers by this number.
    if (m_nLeftLayer == kLeftItemDiff) m_nLeftLayer = kLeftUnit;

    __RefreshUnitCount();
    __LoadUnitList(m_nSelectedClass);
    // Read before the strip is rebuilt, because __RefreshUnitButtonList sets the offset to
    // m_ptUnitStripOffset.
    const Vec2 offset = m_pUnitButtonScroll->getContentOffset();
    if (m_nSelectedClass == kPartyTab) {
        __RefreshMyPartyUnit();
    } else {
        __RefreshUnitButtonList();
    }
    // The old position is used again and __SelectUnit clamps it: position 4 of five units becomes
    // 3 when four are left.
    __SelectUnit(m_nSelectedUnitIndex);
    const float width = m_pUnitButtonScroll->getContainerSize().width;
    // Keeps the strip from standing past its right end after it shrinks. In a window 480 wide,
    // eleven units on a class tab make it 725 wide with a lowest offset of -245; ten make it 666
    // and -186, so an old -245 becomes -186. A strip narrower than the window goes to 0.
    if (offset.x < m_winSize.width - width) {
        m_pUnitButtonScroll->setContentOffset({std::min(0.0f, m_winSize.width - width), offset.y});
    } else {
        m_pUnitButtonScroll->setContentOffset(offset);
    }
}
