// What the displayed unit wears: its six slots, the panel of a worn item, the list of what it could wear, equipping,
// taking off and automatic equipping of the best pieces.
#include <fmt/format.h>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "net/NetworkManager.h"
#include "net/protocol/Request.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kWrongClass{720000096};
constexpr TextId kNoEquipment{720000098};
constexpr TextId kNothingBetter{720000099};
constexpr TextId kEquippedCaption{6972};
constexpr TextId kSellCaption{6803};
constexpr TextId kEnchantCaption{6805};
constexpr TextId kMaxCaption{626};
constexpr TextId kTakeOffCaption{6853};
constexpr TextId kCloseCaption{52310};
constexpr TextId kAutoEquipCaption{720000128};
constexpr TextId kGearCaption{720000129};
constexpr int kDimmed = 100;
constexpr float kSlotStep = 46;
constexpr float kFirstSlotY = 153;
// These three tags are looked up among the children of a slot button. The button's own tag is its
// slot number.
constexpr int kSlotIconHolderTag = 400;
constexpr int kSlotBadgeTag = 401;
constexpr int kSlotNewTag = 402;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}
NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

// Slots count from 1, in button tags and in an item template's class_ alike. Code that indexes an
// array with one subtracts 1, so this check has to come first where the number is not known to be
// in range.
bool isSlot(int slot) {
    return slot >= 1 && slot <= ItemDataUnit::kEquipSlots;
}

}  // namespace

// The six slots

void SceneInventory::__InitEquipSlotLayer() {
    m_pEquipSlotLayer = addChild(make<Layer>(), 6);
    for (int slot = 1; slot <= kEquipSlotCount; ++slot) {
        const float x = m_winSize.width / 2 + (slot <= 3 ? -211.0f : -29.0f);
        // Slots 1 to 3 rise on the left side and 4 to 6 on the right, at heights 153, 199 and 245.
        // Slot 5, for example, gives (5 - 1) % 3 = 1 and so 199.
        const Vec2 at{x, kFirstSlotY + kSlotStep * static_cast<float>((slot - 1) % 3)};
        Sprite* glow = kit::image(m_pEquipSlotLayer, "ui_nonpack/unit_equip_equippedclassitem.png", {.at = at, .z = 2});
        // The glow and the slot button are siblings in one layer, and the button's tag is the bare
        // slot number, so the base must keep the glow tags clear of 1 to 6.
        glow->setTag(kSlotHighlightTag + slot);
        glow->setVisible(false);
        glow->setOpacity(0);
        // One round takes 1.2 seconds and begins with the fade in, hence the opacity of 0 above.
        // The action repeats forever; showing or hiding the glow is left to its visibility.
        glow->runAction(act::repeatForever(act::sequence({act::fadeIn(0.5f), act::delay(0.2f), act::fadeOut(0.5f)})));

        Sprite* pressed = kit::sprite("ui_nonpack/item_slot_bg.png");
        kit::overlay(pressed, "ui_nonpack/item_slot_tap.png");
        auto* node = kit::faceButton(m_pEquipSlotLayer, kit::sprite("ui_nonpack/item_slot_bg.png"), pressed, at,
                                     onSlot(&SceneInventory::_onEquipSlot));
        node->setScale(0.9f);
        // The tag tells _onEquipSlot which slot was tapped, and the name holds the unique id of
        // the item worn there, empty when there is none.
        node->setTag(slot);
        node->setName("");
        kit::overlay(node, fmt::format("ui_nonpack/team_unit_equip_icon_{:02}.png", slot), 1);
        kit::group(node, node->getContentCenter(), 2)->setTag(kSlotIconHolderTag);
        Sprite* badge = kit::image(node, "ui_nonpack/unit_equip_badge_01.png", {.at = {35, 35}, .z = 3});
        badge->setTag(kSlotBadgeTag);
        badge->setVisible(false);
        NineSlice* fresh = TeamUIManager::MakeNewBadge();
        node->addChild(fresh, 4, kSlotNewTag);
        fresh->setPosition(node->getContentCenter());
        m_pEquipSlot[slot - 1] = node;
    }
}

// Brings the slots in line with the displayed unit and the selected item, then corrects the left
// side's mode where it no longer fits. It changes that mode without redrawing the left layers
// itself, so the caller has to refresh them afterwards.
void SceneInventory::__RefreshEquipSlotLayer() {
    const ItemTemplate* chosen = m_pSelectedItem ? tables().findItemTemplate(m_pSelectedItem->m_templateId) : nullptr;
    const int unitClass = m_pDisplayedUnit ? m_pDisplayedUnit->m_class : -1;
    // The slot glows only for equipment of the unit's own class. With no unit the class is -1.
    const bool chosenFits = chosen && chosen->isEquipItem() && chosen->option_class == unitClass;
    for (int slot = 1; slot <= kEquipSlotCount; ++slot) {
        m_pEquipSlotLayer->getChildByTag(kSlotHighlightTag + slot)->setVisible(chosenFits && chosen->class_ == slot);
    }
    // Without a unit each slot is cleared by hand, since the loop below reads the unit's items.
    // The left side's mode is left alone in this case.
    if (!m_pDisplayedUnit) {
        for (kit::Button* node : m_pEquipSlot) {
            node->setName("");
            node->getChildByTag(kSlotIconHolderTag)->removeAllChildren();
            node->getChildByTag(kSlotBadgeTag)->setVisible(false);
            node->getChildByTag(kSlotNewTag)->setVisible(false);
        }
        return;
    }

    ItemDataUnit& unit = *m_pDisplayedUnit;
    for (int slot = 1; slot <= kEquipSlotCount; ++slot) {
        const ItemDataItem& worn = unit.m_items[slot - 1];
        kit::Button* node = m_pEquipSlot[slot - 1];
        node->setName(worn.m_uniqueId);
        Node* holder = node->getChildByTag(kSlotIconHolderTag);
        // The icon is built anew on each refresh, so the old one goes first or the two would lie
        // on top of each other.
        holder->removeAllChildren();
        const ItemTemplate* row = tables().findItemTemplate(worn.m_templateId);
        if (row) {
            if (Sprite* icon = TeamUIManager::getEquipItemSpriteInven(worn.m_templateId)) {
                holder->addChild(icon);
                // An icon may carry two class marks, and exactly one of them should show: the
                // active one if the item is meant for this unit's class, the other if not.
                if (Node* active = icon->getChildByTag(TeamUIManager::kActiveClassMarkTag))
                    active->setVisible(row->option_class == unit.m_class);
                if (Node* inactive = icon->getChildByTag(TeamUIManager::kInactiveClassMarkTag))
                    inactive->setVisible(row->option_class != unit.m_class);
                if (worn.m_strengthenLevel >= 1) {
                    kit::label(icon, fmt::format("+{}", worn.m_strengthenLevel),
                               {.at = {22, 30}, .size = 8, .outline = true, .z = 5});
                }
            }
        }
        // The badge points out an empty slot that something owned could fill, so it is never shown
        // over a worn item.
        node->getChildByTag(kSlotBadgeTag)->setVisible(!row && owned().HasClassOptionItem(unit.m_class, slot));
        node->getChildByTag(kSlotNewTag)->setVisible(NewObjectManager::sharedInstance()->IsNewItem(worn.m_uniqueId));
    }

    // What the left side shows follows the new unit.
    const ItemDataItemPtr worn = m_pSelectedItem ? __WornInSlotOf(*m_pSelectedItem) : nullptr;
    // A slot can exist and still be empty, so it counts as filled only with a unique id and a
    // known template.
    const bool wornFilled = worn && !worn->m_uniqueId.empty() && tables().findItemTemplate(worn->m_templateId);
    // Three moves are possible. An open comparison continues with the new unit's item or falls
    // back to the unit view if that slot is empty; the panel of a worn item closes, as it belonged
    // to the earlier unit; and the unit view turns into a comparison when the selected item has a
    // rival in its slot.
    if (m_nLeftLayer == kLeftItemDiff) {
        m_pSelectedEquipSlot = wornFilled ? worn : nullptr;
        if (!wornFilled) m_nLeftLayer = kLeftUnit;
    } else if (m_nLeftLayer == kLeftEquipItem) {
        m_pSelectedEquipSlot = nullptr;
        m_nLeftLayer = kLeftUnit;
    } else if (m_nLeftLayer == kLeftUnit && wornFilled) {
        m_pSelectedEquipSlot = worn;
        m_nLeftLayer = kLeftItemDiff;
    }
}

// Opens the list of fitting equipment for any slot, and the worn item's panel as well if the slot
// is filled.
void SceneInventory::_onEquipSlot(kit::Button* node) {
    __SelectMenu(0);
    __RefreshRightLayers(kRightEquipment);
    if (!node->getName().empty() && m_pDisplayedUnit && isSlot(node->getTag())) {
        // The pointer refers to the item inside the unit, not to a copy, and it has to be set
        // before the left layers are refreshed: __RefreshLeftEquipItemLayer returns at once
        // without it.
        m_pSelectedEquipSlot = ItemDataItemPtr(m_pDisplayedUnit, &m_pDisplayedUnit->m_items[node->getTag() - 1]);
        __RefreshLeftLayers(kLeftEquipItem);
    }
}

// The worn item's panel

void SceneInventory::__InitLeftEquipItemLayer() {
    Layer* layer = m_pLeftLayer[kLeftEquipItem];
    Sprite* panel =
        __MakeItemPanel(layer, "ui_nonpack/item_infopopup_bg.png", {m_winSize.width / 2 - 122, 187}, kTabHeadroom);
    const float top = panel->getContentHeight();
    kit::button(panel, kit::kCloseButton, {panel->getContentWidth() - 12, top - 12},
                on(&SceneInventory::_onCloseMainEquip));
    // Inside the panel's top, clear of the header's menus.
    Sprite* tab = kit::image(panel, "ui_nonpack/item_infopopup_equipped_bg.png", {.at = {48, top - 12}, .z = 2});
    kit::label(tab, kEquippedCaption, {.at = tab->getContentCenter(), .size = 10, .color = palette::kGold});

    struct Row {
        int tag;
        TextId caption;
        void (SceneInventory::*handler)();
        float x;
    };
    const std::array kRows{
        Row{kEquipSellMenuTag, kSellCaption, &SceneInventory::_onEquipedItemSell, 40},
        Row{kEquipEnchantMenuTag, kEnchantCaption, &SceneInventory::_onEquipedItemEnchantAction, 116},
        Row{kEquipMaxMenuTag, kMaxCaption, &SceneInventory::_onItemMaxEnchant, 116},
        Row{kEquipOffMenuTag, kTakeOffCaption, &SceneInventory::_onEquipedItemOff, 192},
    };
    for (const Row& row : kRows) {
        auto* button = kit::button(panel, kit::kMediumButton, row.caption, {row.x, 20}, on(row.handler));
        button->setTag(row.tag);
        // The handler gives the click, as _onEquipedItemOff does once its checks have passed. A
        // sound from the button as well would be heard twice, or for a tap that does nothing.
        button->setSound(SoundId::None);
    }
    auto* highest = panel->getChildByTag<kit::Button>(kEquipMaxMenuTag);
    // It answers whenever the scene is enabled, the side layer open or not.
    highest->setGuarded(false);
    // Lets the opacity set next reach the caption too, so that the whole button looks dimmed.
    highest->setCascadeOpacityEnabled(true);
    highest->setOpacity(kDimmed);
}

void SceneInventory::__RefreshLeftEquipItemLayer() {
    if (m_nLeftLayer != kLeftEquipItem || !m_pSelectedEquipSlot) return;
    if (!tables().findItemTemplate(m_pSelectedEquipSlot->m_templateId)) return;
    Node* panel = m_pLeftLayer[kLeftEquipItem]->getChildByTag(kPanelTag);
    __FillItemPanel(panel, *m_pSelectedEquipSlot, true);
    // At the highest enchant level the enchant button is swapped for the dimmed one that says so;
    // exactly one of them is visible after each refresh.
    const bool highest = m_pSelectedEquipSlot->m_strengthenLevel == tables().globals().m_maxItemEnchant;
    panel->getChildByTag(kEquipEnchantMenuTag)->setVisible(!highest);
    panel->getChildByTag(kEquipMaxMenuTag)->setVisible(highest);
}

void SceneInventory::_onCloseMainEquip() {
    if (m_nLeftLayer != kLeftEquipItem) return;
    // The selection is dropped before the unit view returns, so no later refresh or request can
    // work on a panel that is closed.
    m_pSelectedEquipSlot = nullptr;
    __RefreshLeftLayers(kLeftUnit);
}

// The list of what the unit can wear

void SceneInventory::__InitRightEquipmentLayer() {
    Layer* layer = m_pRightLayer[kRightEquipment];
    Sprite* background = kit::image(layer, "ui_nonpack/inventory_bg.png", {m_winSize.width / 2 + 146, 195});
    background->setTag(kEquipmentBackgroundTag);
    const float top = background->getContentHeight() - 10;
    kit::label(background, "", {.at = {8, top}, .size = 10, .anchor = anchor::kLeft, .fit = 110})
        ->setTag(kEquipmentTitleTag);
    Sprite* plate =
        kit::image(background, "ui_nonpack/inventory_amount_normal.png", {background->getContentWidth() - 36, top});
    kit::label(plate, "", {.at = plate->getContentCenter(), .size = 8})->setTag(kEquipmentCountTag);
    auto* close =
        kit::button(background, kit::kMediumButton, kCloseCaption, {48, 14}, on(&SceneInventory::_onCloseEquipment));
    close->setScale(0.85f);
    close->setTag(kEquipmentCloseTag);
    auto* automatic = kit::button(background, kit::kMediumConfirmButton, kAutoEquipCaption, {136, 14},
                                  on(&SceneInventory::_onEquipAuto));
    automatic->setSound(SoundId::None);
    automatic->setScale(0.85f);
    automatic->setTag(kEquipmentAutoTag);
}

// Rebuilds m_vecItemList with the owned equipment for the displayed unit's class. _onEquipAuto
// chooses from this same list, so the filter here is also what keeps pieces of another class from
// being put on automatically.
void SceneInventory::__RefreshRightEquipmentLayer() {
    if (m_nRightLayer != kRightEquipment || !m_pDisplayedUnit) return;
    const int unitClass = m_pDisplayedUnit->m_class;
    m_vecItemList.clear();
    for (const ItemDataItemPtr& item : owned().getEquipItemDataList()) {
        const ItemTemplate* row = tables().findItemTemplate(item->m_templateId);
        if (row && row->option_class == unitClass) m_vecItemList.push_back(item);
    }
    // A stable sort keeps equal pieces in the order they are owned. That order decides ties in
    // chooseAutoEquipment as well.
    if (m_vecItemList.size() >= 2) std::ranges::stable_sort(m_vecItemList, compareItemInventory);
    m_bMultiSelect = false;
    __LayOutItemGrid(onSlot(&SceneInventory::_onInvenSlot));

    Node* background = m_pRightLayer[kRightEquipment]->getChildByTag(kEquipmentBackgroundTag);
    // The class name's text id is 100 plus the class, so class 2 reads text 102.
    background->getChildByTag<Label>(kEquipmentTitleTag)
        ->setText(fmt::format("{} {}", kit::Text(TextId{100 + unitClass}).value, kit::Text(kGearCaption).value));
    const int size = GameDataManager::sharedGameDataManager()->getInvenSize();
    // The plate that holds the count has no tag of its own, so the children are searched for the
    // one that contains the label.
    for (Node* plate : background->getChildren()) {
        if (auto* count = plate->getChildByTag<Label>(kEquipmentCountTag))
            count->setText(fmt::format("{}/{}", m_vecItemList.size(), size));
    }
}

void SceneInventory::_onEquipment() {
    if (m_nRightLayer != kRightInven || team().isNetworkUse()) return;
    m_bTouchHandled = true;
    kit::playClick();
    __RefreshRightLayers(kRightEquipment);
}

void SceneInventory::_onCloseEquipment() {
    if (m_nRightLayer != kRightEquipment) return;
    m_bTouchHandled = true;
    __RefreshRightLayers(kRightInven);
}

// Putting on and taking off

void SceneInventory::_onItemEquip() {
    if (!__IsDetailButtonShown(kEquipButton) || team().isNetworkUse()) return;
    if (m_pSelectedItem->m_category != ItemCategory::Equipment) return;
    const ItemTemplate* row = tables().findItemTemplate(m_pSelectedItem->m_templateId);
    if (!row || !m_pDisplayedUnit) return;
    kit::playClick();
    // An item of another class is refused here with a message, before the network flag is raised
    // and without a request.
    if (row->option_class != m_pDisplayedUnit->m_class) return kit::showMessage(kWrongClass);
    // The flag goes up just before the request, and each handler here that sends one gives up
    // while it is set, so a second tap cannot send the same change twice. Every early return must
    // come before this line, or the buttons would stay locked with nothing under way.
    team().setNetworkUse(true);
    network().requestItemDataWearEquip(m_pDisplayedUnit->m_uniqueId, m_pSelectedItem->m_uniqueId, row->class_);
}

void SceneInventory::_onEquipedItemOff() {
    if (m_nLeftLayer != kLeftEquipItem || team().isNetworkUse() || !m_pSelectedEquipSlot || !m_pDisplayedUnit) return;
    kit::playClick();
    // A piece taken off goes back into the inventory, so one free place is needed before the
    // request is made.
    if (!kit::checkRoomForItems(1)) return;
    team().setNetworkUse(true);
    network().requestItemDataOffEquip(m_pDisplayedUnit->m_uniqueId, m_pSelectedEquipSlot->m_uniqueId,
                                      m_pSelectedEquipSlot->m_class);
}

void SceneInventory::_onEquipOffAll() {
    if (team().isNetworkUse() || !m_pDisplayedUnit) return;
    kit::playClick();
    Json::Value worn(Json::arrayValue);
    for (const ItemDataItem& item : m_pDisplayedUnit->m_items) {
        // Empty slots have no template row and are skipped, so the list holds only what is really
        // worn.
        if (tables().findItemTemplate(item.m_templateId)) worn.append(item.m_uniqueId);
    }
    // With nothing worn it ends quietly, without asking for room. Otherwise all pieces must fit at
    // once: four worn items need four free places, and nothing is taken off if there are fewer.
    if (worn.empty() || !kit::checkRoomForItems(static_cast<int>(worn.size()))) return;
    team().setNetworkUse(true);
    network().requestItemDataOffAllEquip(
        jsonObject({{"item_uuid", worn}, {"unit_uuid", m_pDisplayedUnit->m_uniqueId}}));
}

// Picks for each slot the piece with the highest main value that beats the worn one, and returns
// slot and unique id in slot order. Slots without an improvement are left out, so an empty result
// means that nothing would change. The unit's class is not checked, so the list must already be
// limited to it.
std::vector<std::pair<int, std::string>> SceneInventory::chooseAutoEquipment(const ItemDataUnit& unit,
                                                                             const std::vector<ItemDataItemPtr>& list) {
    std::array<double, ItemDataUnit::kEquipSlots> best{};
    std::array<std::string, ItemDataUnit::kEquipSlots> candidate{};
    for (int slot = 1; slot <= kEquipSlotCount; ++slot) {
        const ItemDataItem& worn = unit.m_items[slot - 1];
        // An empty slot starts at 0, so any piece with a value above 0 fills it.
        best[slot - 1] = tables().findItemTemplate(worn.m_templateId) ? getItemMainValue(worn) : 0;
    }
    // In list order, so of equal pieces the first wins, and the worn one beats them all.
    for (const ItemDataItemPtr& item : list) {
        const ItemTemplate* row = tables().findItemTemplate(item->m_templateId);
        if (!row || !isSlot(row->class_)) continue;
        const double value = getItemMainValue(*item);
        // The comparison is strict. With 120 worn and 120, 150 and 150 in the list, the first 150
        // is taken: the 120 does not beat the worn piece, and the second 150 does not beat the
        // first.
        if (value > best[row->class_ - 1]) {
            best[row->class_ - 1] = value;
            candidate[row->class_ - 1] = item->m_uniqueId;
        }
    }
    std::vector<std::pair<int, std::string>> chosen;
    for (int slot = 1; slot <= kEquipSlotCount; ++slot) {
        if (!candidate[slot - 1].empty()) chosen.emplace_back(slot, candidate[slot - 1]);
    }
    return chosen;
}

// Puts on the best pieces in a single request, so the slots change together and the network flag
// is raised once.
void SceneInventory::_onEquipAuto() {
    if (m_nRightLayer != kRightEquipment || team().isNetworkUse() || !m_pDisplayedUnit) return;
    m_bTouchHandled = true;
    kit::playClick();
    const auto chosen = chooseAutoEquipment(*m_pDisplayedUnit, m_vecItemList);
    // The message tells the two reasons apart: no equipment for this class at all, or none better
    // than what is worn.
    if (chosen.empty()) return kit::showMessage(m_vecItemList.empty() ? kNoEquipment : kNothingBetter);
    Json::Value list(Json::arrayValue);
    // Each entry is a pair of slot and id, so improvements for slots 1 and 4 become [[1, id], [4,
    // id]] under "list", next to the unit's id.
    for (const auto& [slot, uniqueId] : chosen) {
        Json::Value pair(Json::arrayValue);
        pair.append(slot);
        pair.append(uniqueId);
        list.append(pair);
    }
    team().setNetworkUse(true);
    network().requestItemDataWearEquip(
        jsonObject({{"equip", jsonObject({{"unit_uuid", m_pDisplayedUnit->m_uniqueId}, {"list", list}})}}));
}
