// The item list that every grid of the inventory shares: the item inventory, the equipment list and the material lists
// of the two modes. Its slots are made once, as many as the largest inventory has, and only refilled.
#include <algorithm>

#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilMath.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

constexpr float kListX = 58.5f;  // From the middle of the window.
constexpr float kListY = 129;
constexpr int kColumns = 4;
// Distance from the left and the top edge of the content to the middle of the first slot.
constexpr float kFirstSlot = 21.5f;

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

}  // namespace

double SceneInventory::getItemMainValue(const ItemDataItem& item, bool* unscaled) {
    // Reset first, so the early returns below leave the flag false and a caller never reads an old
    // value.
    if (unscaled) *unscaled = false;
    const ItemTemplate* row = tables().findItemTemplate(item.m_templateId);
    if (!row) return 0;
    const double base = row->m_optionValue[0];
    if (item.m_strengthenLevel <= 0) return base;
    const ConstantTemplate* scale = tables().findConstantTemplate(row->option_value_cids[0]);
    if (!scale) {
        // The item has a level but no row to scale by, so the base value returned is not its real
        // strength. The flag tells the caller not to compare it.
        if (unscaled) *unscaled = true;
        return base;
    }
    return base * scale->getValue(item.m_strengthenLevel);
}

void SceneInventory::__InitInvenLayer() {
    m_pInvenLayer = addChild(make<Layer>(), 7);
    m_pInvenLayer->setVisible(false);
    m_pInvenContainer = make<Node>();
    m_pInvenScroll = m_pInvenLayer->addChild(make<ScrollView>(Size{kListWidth, kListHeight}, m_pInvenContainer));
    m_pInvenScroll->setPosition({m_winSize.width / 2 + kListX, kListY});
    m_pInvenScroll->setDirection(ScrollView::Direction::Vertical);

    const int pool = tables().globals().m_maxItemInvenSize;
    m_pItemSlot.reserve(pool);
    for (int index = 0; index < pool; ++index) {
        // The handler is null because __UpdateItemSlot sets one each time the slot is laid out.
        auto* slot = kit::faceButton(m_pInvenContainer, kit::sprite("ui_nonpack/item_slot_bg.png"),
                                     kit::sprite("ui_nonpack/item_slot_bg.png"), {}, nullptr);
        slot->setSound(SoundId::None);
        // Never changes afterwards; _onInvenSlot reads it as the index into m_vecItemList.
        slot->setTag(index);
        slot->setName("");
        slot->setVisible(false);
        // The screen's own touch handler reads where the touch began, for the list's visible band.
        slot->setPassesTouchesOn(true);
        const Vec2 middle = slot->getContentCenter();
        kit::image(slot, "ui_nonpack/item_bg_tier.png", {.at = middle, .z = 1})->setTag(kSlotTierTag);
        // The tier picture is only a placeholder here. __UpdateItemSlot puts in the item's icon
        // and shows the sprite only if that picture loads.
        kit::image(slot, "ui_nonpack/item_bg_tier.png", {.at = middle, .z = 2})->setTag(kSlotIconTag);
        kit::image(slot, "ui_nonpack/item_bullet_warrior_active.png", {.at = {10, 10}, .z = 3})->setTag(kSlotBulletTag);
        kit::image(slot, "ui_nonpack/common_upgrade_arrow.png", {.at = {37, 8}, .z = 3})->setTag(kSlotArrowTag);
        kit::group(slot, {middle.x, 37}, 3)->setTag(kSlotStarsTag);
        kit::label(slot, "",
                   {.at = {slot->getContentWidth() - 5, 3},
                    .size = 10,
                    .anchor = anchor::kBottomRight,
                    .outline = true,
                    .z = 4})
            ->setTag(kSlotCountTag);
        kit::label(slot, "", {.at = {22, 30}, .size = 10, .outline = true, .z = 4})->setTag(kSlotEnchantTag);
        // The item stays in sight under the dimmer.
        Sprite* dim = kit::image(slot, "ui_nonpack/item_slot_disable.png", {.at = middle, .z = 5});
        dim->setTag(kSlotDimTag);
        dim->setOpacity(150);
        kit::image(slot, "ui_nonpack/common_check_yellow.png", {.at = middle, .z = 6})->setTag(kSlotCheckTag);
        NineSlice* fresh = TeamUIManager::MakeNewBadge();
        slot->addChild(fresh, 7, kSlotNewTag);
        fresh->setPosition(middle);
        // Parts are shown one by one when an item is put in, so a new slot starts as a bare
        // background.
        for (Node* child : slot->getChildren()) child->setVisible(false);
        m_pItemSlot.push_back(slot);
    }
}

Node* SceneInventory::__ItemSlot(int index) const {
    return index >= 0 && index < static_cast<int>(m_pItemSlot.size()) ? m_pItemSlot[index] : nullptr;
}

int SceneInventory::__LaidOutSlotCount() const {
    // Ten laid out rows give 40 slots, but never more than the pool holds.
    return std::min(m_nLaidOutRows * kColumns, static_cast<int>(m_pItemSlot.size()));
}

void SceneInventory::_onItemSlotDefaultAction() {
    log("SceneInventory::_onItemSlotDefaultAction");
}

void SceneInventory::__UpdateItemSlot(int index, const SlotHandler& callback) {
    kit::Button* slot = m_pItemSlot.at(index);
    slot->setVisible(true);
    // Slots past the end of the list stay visible as empty places with a handler that only logs.
    // With 10 items on 20 slots these are indices 10 to 19. The name is cleared too, so no old
    // item id remains on them.
    if (index >= static_cast<int>(m_vecItemList.size())) {
        slot->setTapHandler(on(&SceneInventory::_onItemSlotDefaultAction));
        slot->setName("");
        for (Node* child : slot->getChildren()) child->setVisible(false);
        slot->setEnabled(true);
        return;
    }

    slot->setEnabled(true);
    const ItemDataItem& item = *m_vecItemList[index];
    const ItemTemplate* row = tables().findItemTemplate(item.m_templateId);
    slot->setName(item.m_uniqueId);
    slot->setTapHandler(callback);
    // Slots are reused, so every part is hidden before the ones this item needs are shown;
    // otherwise marks of the previous item would remain. An item without a template row then stays
    // blank but keeps its name and handler.
    for (Node* child : slot->getChildren()) child->setVisible(false);
    if (!row) return;

    const bool equipment = row->type == static_cast<int>(ItemCategory::Equipment);
    const int unitClass = m_pDisplayedUnit ? m_pDisplayedUnit->m_class : 0;
    if (equipment) {
        Node* tier = slot->getChildByTag(kSlotTierTag);
        tier->setColor(TeamUIManager::getTierColor(row->tier));
        tier->setVisible(true);
    }
    auto* icon = slot->getChildByTag<Sprite>(kSlotIconTag);
    if (icon->setImage(kit::uiFile(row->icon))) icon->setVisible(true);
    if (equipment) {
        auto* bullet = slot->getChildByTag<Sprite>(kSlotBulletTag);
        bullet->setImage(fmt::format("ui_nonpack/item_bullet_{}_{}.png",
                                     TeamUIManager::getStrFileNameUnit(row->option_class),
                                     row->option_class == unitClass ? "active" : "inactive"));
        bullet->setVisible(true);
    }

    // Better than what the displayed unit wears in that slot.
    if (equipment && m_pDisplayedUnit && row->option_class == unitClass && row->class_ >= 1 &&
        row->class_ <= ItemDataUnit::kEquipSlots) {
        const ItemDataItem& worn = m_pDisplayedUnit->m_items[row->class_ - 1];
        // Holds when the unit wears nothing with a known template in that slot, so an item for an
        // empty slot gets the arrow.
        bool better = true;
        if (tables().findItemTemplate(worn.m_templateId)) {
            bool wornUnscaled = false;
            bool ownUnscaled = false;
            const double wornValue = getItemMainValue(worn, &wornUnscaled);
            const double ownValue = getItemMainValue(item, &ownUnscaled);
            const auto shown = [](const ItemDataItem& of, double value) {
                // Enchanted values are rounded to two decimals before the comparison, so a
                // difference too small to be seen earns no arrow: 13.751 and 13.754 both become
                // 13.75. Values without a level are only narrowed to float.
                return static_cast<float>(of.m_strengthenLevel > 0 ? UtilMath::round(value, 2) : value);
            };
            // If either value could not be scaled, the arrow is left out. Equal values get none
            // either.
            better = !wornUnscaled && !ownUnscaled && shown(worn, wornValue) < shown(item, ownValue);
        }
        slot->getChildByTag(kSlotArrowTag)->setVisible(better);
    }

    Node* stars = slot->getChildByTag(kSlotStarsTag);
    stars->removeAllChildren();
    stars->setVisible(true);
    if (row->tier > 0) kit::itemStars(stars, *row, {});

    auto* enchant = slot->getChildByTag<Label>(kSlotEnchantTag);
    enchant->setText(fmt::format("+{}", item.m_strengthenLevel));
    enchant->setVisible(item.m_strengthenLevel >= 1);
    auto* count = slot->getChildByTag<Label>(kSlotCountTag);
    count->setText(fmt::format("{}", item.m_itemCount));
    count->setVisible(item.m_itemCount >= 2);
    slot->getChildByTag(kSlotNewTag)->setVisible(NewObjectManager::sharedInstance()->IsNewItem(item.m_uniqueId));
}

void SceneInventory::__LayOutItemGrid(const SlotHandler& callback) {
    m_pInvenLayer->setVisible(true);
    m_pInvenScroll->setTouchEnabled(true);
    // The division yields whole rows: a size of 40 gives 10. The next line limits them to the
    // pool, so the loop below never indexes past m_pItemSlot.
    const int rows = GameDataManager::sharedGameDataManager()->getInvenSize() / kColumns;
    m_nLaidOutRows = std::min(rows, static_cast<int>(m_pItemSlot.size()) / kColumns);
    const float height = static_cast<float>(m_nLaidOutRows) * kSlotStep;
    m_pInvenScroll->setContainerSize({kListWidth, height});
    // Hides the whole pool first. __UpdateItemSlot shows the slots in use again, so those beyond
    // the current size stay hidden.
    for (kit::Button* slot : m_pItemSlot) slot->setVisible(false);
    for (int row = 0; row < m_nLaidOutRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int index = row * kColumns + column;
            __UpdateItemSlot(index, callback);
            // Rows are counted from the top, so y is taken off the full height. Index 5 is row 1,
            // column 1: one step to the right of the first slot and one step below it.
            m_pItemSlot[index]->setPosition({kFirstSlot + kSlotStep * static_cast<float>(column),
                                             height - kFirstSlot - kSlotStep * static_cast<float>(row)});
        }
    }
    // Comes after the container has its new size, because the offset is worked out from that
    // height.
    __ScrollItemList();
}

void SceneInventory::__ScrollItemList() {
    const float height = m_pInvenScroll->getContainerSize().height;
    // An x of -1 stands for no saved offset. Then the list opens at its top: content 100 taller
    // than the view gets the offset -100. A saved offset is applied as it is and is not cleared
    // here.
    if (m_ptSavedInvenOffset.x != -1) {
        m_pInvenScroll->setContentOffset(m_ptSavedInvenOffset);
    } else {
        m_pInvenScroll->setContentOffset({0, kListHeight - height});
    }
}
