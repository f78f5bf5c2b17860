// The item inventory grid with its capacity and expansion entries, and the detail of one item with the buttons that
// act on it.
#include <fmt/format.h>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Text.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/CharacterTemplate.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr int kInventoryFullError = 48;
constexpr TextId kUnitInventoryLargest{6878};
constexpr TextId kSellCaption{6937};
constexpr TextId kEquipmentCaption{720000122};
constexpr TextId kSellChosenCaption{6803};
constexpr TextId kCancelCaption{607};
constexpr TextId kMaxEnchantLine{6973};
constexpr int kDimmed = 100;
constexpr float kDetailX = 122;  // From the middle of the window.
constexpr float kDetailY = 194;
constexpr float kButtonStep = 76;
// Between an option's name and its value.
constexpr float kOptionGap = 3;
constexpr TextId kOpenAllCaption{6873};
constexpr TextId kSpawnAllCaption{6874};

/// The buttons of the detail, by tag.
struct DetailButton {
    // For the open-all and spawn-all entries this text takes a count, so their buttons start with
    // an empty caption and get the formatted one when the detail is refreshed.
    TextId caption;
    void (SceneInventory::*handler)();
};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}
ItemDataManager& owned() {
    return *ItemDataManager::sharedItemDataManager();
}

// Finds a direct child by tag and passes a null parent on as null. Callers here use most results
// without a check, so each tag must already have been set by the method that builds that part of
// the screen.
template <class Kind = Node>
Kind* child(Node* parent, int tag) {
    return parent ? parent->getChildByTag<Kind>(tag) : nullptr;
}

}  // namespace

bool SceneInventory::compareItemInventory(const ItemDataItemPtr& a, const ItemDataItemPtr& b) {
    return ItemDataManager::compareItemData(a, b);
}

// The grid

void SceneInventory::__InitRightInvenLayer() {
    // Builds the fixed parts once and marks them with tags, by which __RefreshRightInvenLayer
    // finds them again. The count text, the visibility of the MAX label and the choice of bottom
    // buttons are left to that refresh.
    Layer* layer = m_pRightLayer[kRightInven];
    Sprite* background = kit::image(layer, "ui_nonpack/inventory_bg.png", {m_winSize.width / 2 + 146, 195});
    background->setTag(kInvenBackgroundTag);
    const float top = background->getContentHeight() - 10;

    auto* capacity = kit::button(background, {.image = "ui_nonpack/inventory_amount_normal.png"},
                                 {background->getContentWidth() - 36, top}, on(&SceneInventory::_onInvenSlotExpention));
    capacity->setTag(kInvenCapacityTag);
    // The button makes no sound of its own. The handler plays the click after its checks, so a tap
    // that is ignored stays silent.
    capacity->setSound(SoundId::None);
    kit::image(capacity, "ui_nonpack/inventory_expand_icon.png", {.at = {8, capacity->getContentHeight() / 2}, .z = 1})
        ->setTag(kInvenExpandIconTag);
    kit::label(capacity, "", {.at = {capacity->getContentWidth() / 2 + 6, capacity->getContentHeight() / 2}, .size = 8})
        ->setTag(kInvenCountTag);
    kit::label(
        background, "MAX",
        {.at = {background->getContentWidth() - 66, top}, .size = 9, .color = palette::kGold, .anchor = anchor::kRight})
        ->setTag(kInvenMaxTag);

    struct Row {
        int tag;
        // Held by reference, so a row must name a look that outlives the loop below, as the shared
        // kit looks do.
        const kit::ButtonLook& look;
        TextId caption;
        void (SceneInventory::*handler)();
        float x;
    };
    // Two pairs share the same places: start and cancel stand at 48, equipment and sell-chosen at
    // 136. They would overlap if shown together, so __ShowSellButtons shows just one pair at a
    // time.
    const std::array kRows{
        Row{kSellStartTag, kit::kMediumButton, kSellCaption, &SceneInventory::_onSellStart, 48},
        Row{kEquipmentButtonTag, kit::kMediumButton, kEquipmentCaption, &SceneInventory::_onEquipment, 136},
        Row{kSellCancelTag, kit::kMediumButton, kCancelCaption, &SceneInventory::_onSellCancel, 48},
        Row{kSellChosenTag, kit::kMediumConfirmButton, kSellChosenCaption, &SceneInventory::_onSelectSell, 136},
    };
    for (const Row& row : kRows) {
        auto* button = kit::button(background, row.look, row.caption, {row.x, 14}, on(row.handler));
        button->setSound(SoundId::None);
        button->setScale(0.85f);
        button->setTag(row.tag);
    }
}

void SceneInventory::__RefreshRightInvenLayer() {
    // The background and the shared item grid may be refreshed here only while the inventory is
    // the current right layer. The other lists use the same grid and the same m_vecItemList.
    if (m_nRightLayer != kRightInven) return;
    m_vecItemList = owned().getInvenItemDataList();
    // A refresh ends multi-select, and the call to __ShowSellButtons below brings back the
    // matching pair of buttons. The two must change together, because _onInvenSlot decides by this
    // flag what a tap means.
    m_bMultiSelect = false;

    Node* background = m_pRightLayer[kRightInven]->getChildByTag(kInvenBackgroundTag);
    const int size = GameDataManager::sharedGameDataManager()->getInvenSize();
    const bool largest = size == tables().globals().m_maxItemInvenSize;
    Node* capacity = child(background, kInvenCapacityTag);
    child(capacity, kInvenExpandIconTag)->setOpacity(largest ? kDimmed : 255);
    child(background, kInvenMaxTag)->setVisible(largest);
    const int listed = static_cast<int>(m_vecItemList.size());
    auto* count = child<Label>(capacity, kInvenCountTag);
    count->setText(fmt::format("{}/{}", listed, size));
    // The font shrinks once the number of listed items has three digits: "99/120" is drawn at 8,
    // "100/120" at 7.
    count->setFontSize(listed >= 100 ? 7 : 8);
    __ShowSellButtons(background, false);
    __HideGoldCost();

    // The grid reads m_vecItemList, so it is laid out only after the list has been fetched above.
    __LayOutItemGrid(onSlot(&SceneInventory::_onInvenSlot));
}

void SceneInventory::__ShowSellButtons(Node* background, bool selling) {
    if (!background) return;
    child(background, kSellStartTag)->setVisible(!selling);
    child(background, kEquipmentButtonTag)->setVisible(!selling);
    child(background, kSellCancelTag)->setVisible(selling);
    child(background, kSellChosenTag)->setVisible(selling);
}

void SceneInventory::_onInvenSlot(kit::Button* slot) {
    // The same handler serves the inventory and the equipment list; a tap that arrives while
    // another right layer is current is dropped.
    if (m_nRightLayer != kRightInven && m_nRightLayer != kRightEquipment) return;
    // A touch that another control has already taken, or that lies outside the list, must not open
    // an item as well.
    if (m_bTouchHandled || m_bTouchOutsideList) return;
    kit::playClick();
    // While items are being chosen for sale, a tap only toggles the choice and leaves the detail
    // closed.
    if (m_bMultiSelect) return __ToggleSellChoice(slot);

    // The tag is the slot's fixed position in the pool. It doubles as the index into m_vecItemList
    // because the grid fills the slots in list order.
    const int index = slot->getTag();
    if (index < 0 || index >= static_cast<int>(m_vecItemList.size())) return;
    m_pSelectedItem = m_vecItemList[index];
    // Cleared before the lookup, so an item that fits no slot of the displayed unit does not keep
    // the slot of the item selected before.
    m_pSelectedEquipSlot = nullptr;
    int left = kLeftUnit;
    if (ItemDataItemPtr worn = __WornInSlotOf(*m_pSelectedItem)) {
        // Read before the move below, which leaves worn empty. An empty slot of the right kind is
        // still remembered as the selected one, but only a filled slot switches the left side to
        // the comparison.
        const bool filled = !worn->m_uniqueId.empty();
        m_pSelectedEquipSlot = std::move(worn);
        if (filled) left = kLeftItemDiff;
    }
    __RefreshLeftLayers(left);
    __RefreshRightLayers(kRightItem);
    setFingerVisible(false);
}

ItemDataItemPtr SceneInventory::__WornInSlotOf(const ItemDataItem& item) const {
    // Gives the displayed unit's slot that this item would go into, or null if the item is not
    // equipment, no unit is displayed or the item belongs to another unit class. The slot is
    // returned even when nothing is worn in it, so the caller has to test its unique id.
    const ItemTemplate* row = tables().findItemTemplate(item.m_templateId);
    if (!row || !row->isEquipItem() || !m_pDisplayedUnit || row->option_class != m_pDisplayedUnit->m_class) return {};
    // Slot numbers in the template count from 1 and the unit's array from 0: an item with class_ 3
    // is compared with m_items[2].
    if (row->class_ < 1 || row->class_ > ItemDataUnit::kEquipSlots) return {};
    // The pointer shares ownership of the unit while pointing at one of its slots. The slot
    // therefore stays valid as long as the pointer is held, and it shows the unit's own data and
    // not a copy.
    return ItemDataItemPtr(m_pDisplayedUnit, &m_pDisplayedUnit->m_items[row->class_ - 1]);
}

void SceneInventory::_onInvenSlotExpention() {
    if (m_nRightLayer != kRightInven || team().isNetworkUse()) return;
    // Marks the touch as taken, so that _onInvenSlot ignores it if it also reaches a slot.
    m_bTouchHandled = true;
    kit::playClick();
    // At the largest size there is nothing to buy, so an error is shown. Below it only the
    // confirmation opens; the size does not change here.
    if (GameDataManager::sharedGameDataManager()->getInvenSize() == tables().globals().m_maxItemInvenSize) {
        kit::showError(kInventoryFullError);
    } else {
        kit::open(PopupType::ConfirmExtendItemInventory);
    }
}

void SceneInventory::__OnUnitInvenCapacity() {
    // The add-slot button stands after the last unit; buttons beyond it are leftovers of a longer list.
    const auto count = static_cast<int>(m_vecUnitList.size());
    // The highlight moves from the selected unit to the add-slot button, but m_nSelectedUnitIndex
    // keeps its value. With 12 units the units use indices 0 to 11 and the add-slot button is
    // index 12.
    if (m_nSelectedUnitIndex >= 0 && m_nSelectedUnitIndex < count)
        __SetButtonSelected(m_pUnitButton.at(m_nSelectedUnitIndex), false);
    if (count < static_cast<int>(m_pUnitButton.size()) && m_pUnitButton[count])
        __SetButtonSelected(m_pUnitButton[count], true);
    if (GameDataManager::sharedGameDataManager()->getUnitInvenSize() != tables().globals().m_maxUnitInvenSize) {
        kit::open(PopupType::ConfirmExtendUnitInventory);
    } else {
        kit::showMessage(kUnitInventoryLargest);
    }
}

// The detail of one item

Sprite* SceneInventory::__MakeItemPanel(Node* layer, std::string_view picture, Vec2 at, float headroom) {
    // Makes a panel with empty parts that __FillItemPanel later finds by tag. Positions are
    // measured from the top edge less the headroom, so a picture with a taller header can lower
    // the whole content with one number; the item detail passes 0.
    Sprite* panel = kit::image(layer, picture, at);
    panel->setTag(kPanelTag);
    const float width = panel->getContentWidth();
    const float top = panel->getContentHeight() - headroom;
    // Only a group, because the enchant prefix and the title inside it are made anew at each fill.
    kit::group(panel, {62, top - 24}, 1)->setTag(kPanelNameTag);
    kit::image(panel, "ui_nonpack/item_slot_bg.png", {.at = {32, top - 40}, .z = 1})->setTag(kPanelIconTag);
    kit::label(panel, "", {.at = {62, top - 42}, .size = 10, .anchor = anchor::kLeft, .z = 1})->setTag(kPanelKindTag);
    kit::label(panel, "", {.at = {62, top - 56}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft, .z = 1})
        ->setTag(kPanelMaxEnchantTag);
    // The name, value and bonus of the main option all start at x 12. The fill moves the value and
    // the bonus to the right once the widths of the texts before them are known.
    kit::label(panel, "", {.at = {12, top - 80}, .size = 11, .anchor = anchor::kLeft, .z = 1})
        ->setTag(kPanelOptionNameTag);
    kit::label(panel, "", {.at = {12, top - 80}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft, .z = 1})
        ->setTag(kPanelOptionValueTag);
    kit::label(panel, "", {.at = {12, top - 80}, .size = 10, .color = palette::kGreen, .anchor = anchor::kLeft, .z = 1})
        ->setTag(kPanelOptionBonusTag);

    auto* options = panel->addChild(make<ScrollView>(Size{kOptionListWidth, kOptionListHeight}, make<Node>()), 1);
    options->setTag(kPanelOptionListTag);
    options->setDirection(ScrollView::Direction::Vertical);
    // The position is the lower edge of the list, so its height is subtracted to keep the upper
    // edge 90 below the top.
    options->setPosition({(width - kOptionListWidth) / 2, top - 90 - kOptionListHeight});
    options->getContainer()->setTag(kPanelOptionLayerTag);

    // Takes up the same area as the option list. The fill shows the list for equipment and this
    // text for other items, never both.
    kit::label(panel, "", {.at = {width / 2, top - 118}, .size = 10, .box = {width - 24, 0}, .z = 1})
        ->setTag(kPanelDescriptionTag);
    // The price stands below the close button.
    kit::image(panel, ResourceManager::getSmallResourceIconName(ResourceType::Gold),
               {.at = {width - 60, top - 56}, .z = 1})
        ->setTag(kPanelGoldIconTag);
    kit::label(panel, "", {.at = {width - 14, top - 56}, .size = 11, .anchor = anchor::kRight, .z = 1})
        ->setTag(kPanelPriceTag);
    return panel;
}

void SceneInventory::__CopyItemIcon(Sprite* holder, int templateId, bool hideMarks) {
    // The marks of the item shown before are removed first, otherwise they would pile up with each
    // fill.
    holder->removeAllChildren();
    Sprite* standard = TeamUIManager::getEquipItemSpriteInven(templateId);
    if (!standard) return;
    holder->setTexture(standard->getTexture());
    holder->setTextureRect(standard->getTextureRect());
    // A node can hang under only one parent, so the parts are recreated and not moved. Only direct
    // children that are sprites are copied; they keep their order and tag, so the copies can be
    // found in the same way.
    for (Node* part : standard->getChildren()) {
        auto* picture = dynamic_cast<Sprite*>(part);
        if (!picture) continue;
        auto* copy = holder->addChild(make<Sprite>(), part->getZOrder(), part->getTag());
        copy->setTexture(picture->getTexture());
        copy->setTextureRect(picture->getTextureRect());
        copy->setAnchorPoint(picture->getAnchorPoint());
        copy->setPosition(picture->getPosition());
        copy->setColor(picture->getColor());
        copy->setScale(picture->getScaleX(), picture->getScaleY());
        const int tag = part->getTag();
        // With hideMarks the parts tagged 100 to 103 are still copied but stay invisible. A part
        // that was hidden in the source stays hidden in either case.
        copy->setVisible(picture->isVisible() && !(hideMarks && tag >= 100 && tag <= 103));
    }
}

void SceneInventory::__FillItemPanel(Node* panel, const ItemDataItem& item, bool alwaysShowEnchant) {
    const ItemTemplate* row = tables().findItemTemplate(item.m_templateId);
    // An item without a template row leaves the panel as it was.
    if (!panel || !row) return;
    const bool equipment = row->isEquipItem();
    const Color3 tierColor = TeamUIManager::getTierColor(row->tier);
    // The enchant level counts only for equipment.
    const int level = equipment ? item.m_strengthenLevel : 0;

    Node* name = child(panel, kPanelNameTag);
    name->removeAllChildren();
    Label* plus =
        level >= 1 ? kit::label(name, fmt::format("+{}", level), {.size = 9, .anchor = anchor::kLeft}) : nullptr;
    Label* title = kit::label(name, row->text1_id, {.size = 13, .color = tierColor, .anchor = anchor::kLeft});
    // The title starts 2 after the "+N" prefix, or at 0 when the item has no enchant level.
    title->setPositionX(plus ? plus->getContentWidth() + 2 : 0);
    // The room for the title depends on where it starts, so its position must be set first. In a
    // panel 260 wide with a prefix 14 wide, the title starts at 16 and may take 260 - 72 - 16 - 50
    // = 122.
    kit::setFittedText(*title, row->text1_id, 13, panel->getContentWidth() - 72 - title->getPositionX() - 50);

    auto* icon = child<Sprite>(panel, kPanelIconTag);
    __CopyItemIcon(icon, item.m_templateId, false);

    auto* price = child<Label>(panel, kPanelPriceTag);
    price->setText(UtilString::getNumberString(row->sell_value, false));
    // The price is anchored at its right end and grows to the left, so the icon follows its width.
    // With the price at x 186 and 30 wide, the icon goes to 146. The text has to be set before the
    // width is read.
    child(panel, kPanelGoldIconTag)->setPositionX(price->getPositionX() - price->getContentWidth() - 10);

    auto* kind = child<Label>(panel, kPanelKindTag);
    kind->setText(kit::Text(row->text2_id).value);
    kind->setColor(tierColor);

    // Equipment always shows its main option and the enchant line. Other items show them only when
    // the caller asks for it.
    const bool showEnchant = equipment || alwaysShowEnchant;
    auto* maxEnchant = child<Label>(panel, kPanelMaxEnchantTag);
    maxEnchant->setVisible(showEnchant);
    maxEnchant->setText(formatText(kMaxEnchantLine, tables().globals().m_maxItemEnchant));

    auto* optionName = child<Label>(panel, kPanelOptionNameTag);
    auto* optionValue = child<Label>(panel, kPanelOptionValueTag);
    auto* bonus = child<Label>(panel, kPanelOptionBonusTag);
    optionName->setVisible(showEnchant);
    optionValue->setVisible(showEnchant);
    bonus->setVisible(false);
    if (showEnchant) {
        const int type = row->option_types[0];
        const int valueType = row->option_value_types[0];
        // The id of an option's name is 84100 plus its type, so type 3 reads text 84103.
        optionName->setText(kit::Text(TextId{84100 + type}).value);
        optionValue->setText(TeamUIManager::getOptionValueString(row->m_optionValue[0], valueType));
        optionValue->setPositionX(optionName->getPositionX() + optionName->getContentWidth() + kOptionGap);
        const ConstantTemplate* scale = tables().findConstantTemplate(row->option_value_cids[0]);
        if (level > 0 && scale) {
            // The label in brackets shows only the gain over the base value, which is printed
            // beside it. A base of 12.5 with a factor of 1.1 gives 13.75, so the gain is 1.25.
            // Without a level or a scale row the bonus stays hidden.
            double gained = UtilMath::round(row->m_optionValue[0] * scale->getValue(level), 2) - row->m_optionValue[0];
            const auto option = static_cast<ItemOptionType>(type);
            const bool whole = option == ItemOptionType::AttackPower || option == ItemOptionType::DefensivePower ||
                               option == ItemOptionType::MaxHP;
            // For these three options a gain of value type 1 is shown as a whole number: 1.25
            // becomes 1. The rounding comes after the subtraction, so it affects the gain and not
            // the scaled value.
            if (valueType == 1 && whole) gained = UtilMath::round(gained, 0);
            bonus->setText(fmt::format("({})", TeamUIManager::getOptionValueString(gained, valueType)));
            bonus->setPositionX(optionValue->getPositionX() + optionValue->getContentWidth() + 3);
            bonus->setVisible(true);
        }
    }

    auto* options = child<ScrollView>(panel, kPanelOptionListTag);
    auto* description = child<Label>(panel, kPanelDescriptionTag);
    options->setVisible(equipment);
    description->setVisible(!equipment);
    if (equipment) {
        Node* layer = options->getContainer();
        __SetItemOptionLayer(layer, &item);
        // Lines up the top of the content with the top of the view. Content 40 taller than the
        // view gets the offset -40. The height is known only after __SetItemOptionLayer has run.
        options->setContentOffset({0, kOptionListHeight - layer->getContentHeight()});
    } else {
        description->setText(kit::Text(row->text3_id).value);
    }
}

void SceneInventory::__SetItemOptionLayer(Node* layer, const ItemDataItem* item) {
    // Cleared before the checks, so a null item or an unknown template leaves an empty list and
    // not the options of the previous item.
    layer->removeAllChildren();
    if (!item) return;
    const ItemTemplate* row = tables().findItemTemplate(item->m_templateId);
    if (!row) return;
    const int options = row->option_count;
    layer->setContentSize({kOptionListWidth, static_cast<float>(kOptionLineHeight * options)});
    // Starts at the second option, since __FillItemPanel shows the first one above the list. The
    // count k starts at 1 and the arrays at 0, hence k - 1 below.
    for (int k = 2; k <= options; ++k) {
        // Lines run from the top down while y grows upward. With four options, the second stands
        // at three line heights, the third at two and the fourth at one, which leaves the lowest
        // line free.
        const float y = static_cast<float>(kOptionLineHeight * (options - k + 1));
        kit::image(layer, "ui_nonpack/common_bullet.png", {.at = {4, y + 3}, .anchor = anchor::kBottom});
        Label* name = kit::label(layer, TextId{84100 + row->option_types[k - 1]},
                                 {.at = {10, y}, .size = 10, .color = palette::kGrey, .anchor = anchor::kBottomLeft});
        double value = row->m_optionValue[k - 1];
        // These options show the value with the enchant factor already applied, unlike the main
        // option, which shows its base and the gain apart. Without a scale row the base value
        // stands.
        if (item->m_strengthenLevel > 0) {
            if (const ConstantTemplate* scale = tables().findConstantTemplate(row->option_value_cids[k - 1]))
                value *= scale->getValue(item->m_strengthenLevel);
        }
        kit::label(layer, TeamUIManager::getOptionValueString(value, row->option_value_types[k - 1]),
                   {.at = {10 + name->getContentWidth() + kOptionGap, y}, .size = 10, .anchor = anchor::kBottomLeft});
    }
}

void SceneInventory::__InitRightItemLayer() {
    Layer* layer = m_pRightLayer[kRightItem];
    Sprite* panel =
        __MakeItemPanel(layer, "ui_nonpack/item_infopopup_bg.png", {m_winSize.width / 2 + kDetailX, kDetailY}, 0);
    kit::button(panel, kit::kCloseButton, {panel->getContentWidth() - 12, panel->getContentHeight() - 12},
                on(&SceneInventory::_onCloseRightItem));
    // By tag.
    static const std::array<DetailButton, kDetailButtonCount> kDetailButtons{{
        {TextId{6803}, &SceneInventory::_onItemSell},
        {TextId{6805}, &SceneInventory::_onItemEnchantAction},
        {TextId{626}, &SceneInventory::_onItemMaxEnchant},
        {TextId{6974}, &SceneInventory::_onItemQuest},
        {TextId{7986}, &SceneInventory::_onItemOpen},
        {kOpenAllCaption, &SceneInventory::_onItemOpenAll},
        {TextId{573}, &SceneInventory::_onItemSpawn},
        {kSpawnAllCaption, &SceneInventory::_onItemSpawnAll},
        {TextId{7986}, &SceneInventory::_onItemExp},
        {TextId{6806}, &SceneInventory::_onItemEquip},
        {TextId{7986}, &SceneInventory::_onItemSelection},
        {TextId{6991}, &SceneInventory::_onItemBuff},
    }};
    // The index serves as position in the table, as tag and as position in m_pItemInfoButton. The
    // order of the table must therefore match the tag constants; a swapped row would put the wrong
    // caption and handler on a button.
    for (int tag = 0; tag < kDetailButtonCount; ++tag) {
        const DetailButton& row = kDetailButtons[tag];
        // The x of 0 is only a start; __RefreshRightItemLayer spreads the shown buttons over the
        // panel.
        auto* button = kit::button(panel, kit::kMediumButton, {0, 20}, on(row.handler));
        const bool counted = tag == kOpenAllButton || tag == kSpawnAllButton;
        kit::label(button, counted ? kit::Text("") : kit::Text(row.caption),
                   {.at = button->getContentCenter(),
                    .size = counted ? 10.0f : 11.0f,
                    .color = palette::kGold,
                    .fit = button->getContentWidth() - 6})
            ->setTag(kDetailCaptionTag);
        button->setTag(tag);
        button->setVisible(false);
        button->setSound(SoundId::None);
        m_pItemInfoButton[tag] = button;
    }
    // It answers whenever the scene is enabled, the side layer open or not.
    m_pItemInfoButton[kMaxEnchantButton]->setGuarded(false);
    // Lets the opacity below reach the caption and the picture too. The button is dimmed but not
    // disabled, so a tap still gets to its handler.
    m_pItemInfoButton[kMaxEnchantButton]->setCascadeOpacityEnabled(true);
    m_pItemInfoButton[kMaxEnchantButton]->setOpacity(kDimmed);
}

void SceneInventory::__RefreshRightItemLayer() {
    if (m_nRightLayer != kRightItem || !m_pSelectedItem) return;
    const ItemTemplate* row = tables().findItemTemplate(m_pSelectedItem->m_templateId);
    if (!row) return;
    Node* panel = m_pRightLayer[kRightItem]->getChildByTag(kPanelTag);
    __FillItemPanel(panel, *m_pSelectedItem, false);

    const int unitClass = m_pDisplayedUnit ? m_pDisplayedUnit->m_class : 0;
    // Without a displayed unit the class is taken as 0. The flag decides both which slot glows and
    // whether the equip button is white or dimmed.
    const bool forThisUnit = row->isEquipItem() && row->option_class == unitClass;
    // Each slot is set on or off, so the glow of the item shown before goes out in the same pass.
    // Slots count from 1, as class_ does.
    for (int slot = 1; slot <= kEquipSlotCount; ++slot) {
        if (Node* glow = m_pEquipSlotLayer->getChildByTag(kSlotHighlightTag + slot))
            glow->setVisible(forThisUnit && slot == row->class_);
    }

    // All buttons are hidden first, then the ones that fit the item are collected. The order of
    // the show calls is their order from left to right.
    for (kit::Button* button : m_pItemInfoButton) button->setVisible(false);
    std::vector<int> shown;
    const auto show = [&](int tag) { shown.push_back(tag); };
    // Changes only the colour of the button's face; a dimmed button is not disabled here.
    const auto tint = [&](int tag, bool white) {
        if (Node* face = m_pItemInfoButton[tag]->getNormalImage())
            face->setColor(white ? palette::kWhite : palette::kDimmed);
    };
    const auto counted = [&](int tag, TextId caption, int count) {
        child<Label>(m_pItemInfoButton[tag], kDetailCaptionTag)->setText(formatText(caption, count));
    };
    const int sameCount = owned().getSameItemCount(row->id);
    switch (ItemCategory{row->type}) {
        case ItemCategory::Equipment:
            show(kSellButton);
            // Exactly one of the two enchant buttons appears: the dimmed one at the highest level,
            // the active one at any other.
            show(m_pSelectedItem->m_strengthenLevel == tables().globals().m_maxItemEnchant ? kMaxEnchantButton
                                                                                           : kEnchantButton);
            show(kEquipButton);
            tint(kEquipButton, forThisUnit);
            break;
        case ItemCategory::Misc: {
            show(kSellButton);
            const bool spawns = row->class_ == kSpawnItemClass;
            show(spawns ? kSpawnButton : kOpenButton);
            // The button for the whole stack needs at least two items of this template, and its
            // caption carries their number.
            if (sameCount >= 2) {
                const int all = spawns ? kSpawnAllButton : kOpenAllButton;
                show(all);
                counted(all, spawns ? kSpawnAllCaption : kOpenAllCaption, sameCount);
            }
            break;
        }
        case ItemCategory::Immediate:
            show(kSellButton);
            show(kBuffButton);
            break;
        case ItemCategory::Etc:
            show(kSellButton);
            if (row->class_ == kQuestItemClass) show(kQuestButton);
            if (row->class_ == kExpItemClass) {
                show(kExpButton);
                // White means that the item suits the displayed unit. Tier 0 suits every unit and
                // is white even with none displayed; any other tier has to equal the unit's own.
                tint(kExpButton, row->tier == 0 || (m_pDisplayedUnit && row->tier == __DisplayedUnitTier()));
            }
            if (row->class_ == kSelectionItemClass) show(kSelectionButton);
            break;
        default: break;
    }
    const float width = m_pRightLayer[kRightItem]->getChildByTag(kPanelTag)->getContentWidth();
    // Centres the row on the panel. Three buttons in a panel 300 wide start at 150 - 76 * 2 / 2 =
    // 74 and stand at 74, 150 and 226.
    float x = width / 2 - kButtonStep * static_cast<float>(shown.size() - 1) / 2;
    for (const int tag : shown) {
        m_pItemInfoButton[tag]->setVisible(true);
        m_pItemInfoButton[tag]->setPositionX(x);
        x += kButtonStep;
    }
}

bool SceneInventory::__IsDetailButtonShown(int tag) const {
    // The visible flag alone is not enough: closing the detail does not reset it, so the current
    // layer and the selection are checked as well.
    return m_nRightLayer == kRightItem && m_pSelectedItem && m_pItemInfoButton[tag] &&
           m_pItemInfoButton[tag]->isVisible();
}

void SceneInventory::_onCloseRightItem() {
    if (m_nRightLayer != kRightItem) return;
    const ItemTemplate* row = m_pSelectedItem ? tables().findItemTemplate(m_pSelectedItem->m_templateId) : nullptr;
    // Has to be worked out before the selection is cleared, because it decides below whether the
    // left side is reset.
    const bool wasEquipment = row && row->isEquipItem();
    m_pSelectedItem = nullptr;
    // The left side goes back to the unit if it showed the comparison or if the item was
    // equipment, whose slot may still be remembered. After any other item it stays as it is.
    if (m_nLeftLayer == kLeftItemDiff || wasEquipment) {
        m_pSelectedEquipSlot = nullptr;
        __RefreshLeftLayers(kLeftUnit);
    }
    __RefreshRightLayers(kRightInven);
    // The glows belong to the equip slot layer and not to the detail, so leaving the detail does
    // not put them out by itself.
    for (int slot = 1; slot <= kEquipSlotCount; ++slot) {
        if (Node* glow = m_pEquipSlotLayer->getChildByTag(kSlotHighlightTag + slot)) glow->setVisible(false);
    }
    // Undoes the hiding done in _onInvenSlot when the detail was opened.
    setFingerVisible(true);
}

int SceneInventory::__DisplayedUnitTier() const {
    const CharacterTemplate* row =
        m_pDisplayedUnit ? tables().findCharacterTemplate(m_pDisplayedUnit->m_templateId) : nullptr;
    // Falls back to 0 when there is no unit or no template row. The detail's buttons therefore
    // test for a unit before they compare tiers.
    return row ? row->tier : 0;
}
