/*
 * Shows one item from the info that its opener parked, and reads that info once, as the window
 * opens. The window is built in two passes: the first creates empty, tagged nodes on the
 * background, the second finds them by tag and fills in texts, colours and pictures. Equipment
 * gets extra nodes and a further filling step, other items a plain description. The opener then
 * sets up the bottom buttons and the sell value, which start hidden and exist only after the
 * window has been initialised.
 */
#include "popups/units/PopupItemInfoWindow.h"

#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataManager.h"
#include "data/player/ResourceManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

const PopupRow<PopupItemInfoWindow> kRow{PopupType::ItemInfo};

constexpr TextId kEnchantLimit{6973};
constexpr int kOptionNames = 84100;  // Plus the option's kind.

// The children of the background.
enum Tag {
    // These tags are how the filling code finds the nodes that `__InitMainWindow` creates, so each
    // must stay unique among the background's children.
    kNameTag = 1,
    kIconTag = 2,
    kKindTag = 3,
    kLimitTag = 4,
    kMainOptionNameTag = 5,
    kMainOptionValueTag = 6,
    kEnchantBonusTag = 7,
    kTextAreaTag = 8,
    kSellIconTag = 9,
    kSellValueTag = 10,
    // Button i gets 11 + i, so the four buttons take 11 to 14, and the next tag here starts at 15.
    kFirstButtonTag = 11,
    kButtonCaptionTag = 15,
};

constexpr Color3 kLimitColor{111, 96, 91};
constexpr float kOptionStep = 13;

struct ButtonPlace {
    Vec2 at;
    kit::ButtonLook look;
};

// Indexed by button, 0 to 3 from left to right, and read for each index below `kButtons`, so the
// two sizes must agree.
constexpr std::array kButtonPlaces{
    ButtonPlace{{32, 25}, kit::kSmallRefuseButton.captioned(9)},
    ButtonPlace{{91, 25}, kit::kSmallButton.captioned(9, palette::kWhite)},
    ButtonPlace{{145, 25}, kit::kSmallButton.captioned(9, palette::kWhite)},
    ButtonPlace{{199, 25}, kit::kSmallConfirmButton.captioned(9)},
};

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

/// The option's value at an enchant level, or the value itself where it has no scaling row.
double scaledOption(double value, int constantId, int level) {
    const ConstantTemplate* row = templates().findConstantTemplate(constantId);
    // The row holds a factor for the whole value, not an increase: 20 with a factor of 1.5 gives
    // 30. At level 0 the row is not asked and 20 stays 20.
    return row && level > 0 ? value * row->getValue(level) : value;
}

// Flat values of kinds 1, 6 and 8 show their enchant bonus without decimals; other options keep up
// to two.
bool isWholeNumberBonus(int kind, int valueType) {
    return ItemOptionValueType{valueType} == ItemOptionValueType::Flat && (kind == 1 || kind == 6 || kind == 8);
}

}  // namespace

void PopupItemInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    const C_ItemInfo info = CookieManager::sharedCookieManager()->getItemInfo();
    m_templateId = info.templateId;
    m_level = info.level;
    // With an empty id `m_owned` stays null, and the template and level come from the parked
    // values instead.
    if (!info.uniqueId.empty()) {
        m_owned = ItemDataManager::sharedItemDataManager()->find<ItemDataItem>(info.uniqueId);
    }
    __InitMainWindow();
    __Refresh();
}

void PopupItemInfoWindow::__InitMainWindow() {
    m_background = kit::image(this, "ui_nonpack/item_infopopup_bg.png", Vec2{});
    kit::button(m_background, kit::kCloseButton, {219, 169}, [this] { setDeleted(true); })->setZOrder(5);

    for (int button = 0; button < kButtons; ++button) {
        const ButtonPlace& place = kButtonPlaces[button];
        // The callback is looked up at the press, so an opener can set or replace it after the
        // button is made. Calling an empty `std::function` would throw, hence the test.
        kit::Button* face = kit::button(m_background, place.look, "", place.at, [this, button] {
            if (m_callbacks[button]) m_callbacks[button]();
        });
        face->setTag(kFirstButtonTag + button);
        face->getCaption()->setTag(kButtonCaptionTag);
        face->setZOrder(5);
        face->setVisible(false);
        m_buttons[button] = face;
    }

    // The buttons are made before this return, so the button setters have something to work on
    // even for an unknown template. An owned piece's own template goes before the parked id.
    if (!templates().findItemTemplate(m_owned ? m_owned->m_templateId : m_templateId)) return;
    const ItemTemplate* item = templates().findItemTemplate(m_owned ? m_owned->m_templateId : m_templateId);
    kit::label(m_background, "", {.at = {12, 165}, .size = 13, .anchor = anchor::kLeft})->setTag(kNameTag);
    kit::group(m_background, {16, 144})->setTag(kIconTag);
    kit::label(m_background, "", {.at = {63, 141}, .size = 9, .anchor = anchor::kLeft})->setTag(kKindTag);
    if (item->isEquipItem()) {
        kit::label(m_background, "", {.at = {222, 126}, .size = 9, .color = kLimitColor, .anchor = anchor::kRight})
            ->setTag(kLimitTag);
        kit::label(m_background, "", {.at = {63, 126}, .size = 9, .color = palette::kGrey, .anchor = anchor::kLeft})
            ->setTag(kMainOptionNameTag);
        kit::label(m_background, "", {.at = {63, 112}, .size = 15, .anchor = anchor::kLeft})
            ->setTag(kMainOptionValueTag);
        // Starts at the same spot as the main value; `showEquipment` moves it behind that value's
        // text once the width is known, and shows it only if there is a bonus.
        Label* bonus = kit::label(m_background, "",
                                  {.at = {63, 112}, .size = 10, .color = palette::kGold, .anchor = anchor::kLeft});
        bonus->setTag(kEnchantBonusTag);
        bonus->setVisible(false);
    }
    // For equipment the origin is near the bottom and option rows count down from y 84, which is 9
    // + 84 = 93 on the background. A description instead hangs down from its origin at 91.
    kit::group(m_background, item->isEquipItem() ? Vec2{14, 9} : Vec2{16, 91})->setTag(kTextAreaTag);

    const std::string goldIcon = ResourceManager::getSmallResourceIconName(ResourceType::Gold);
    // Without a gold icon neither sell node exists, which is why later code checks both for null.
    if (goldIcon.empty()) return;
    kit::image(m_background, goldIcon, Vec2{192, 139})->setTag(kSellIconTag);
    kit::label(m_background, "", {.at = {222, 139}, .size = 9, .color = palette::kGold, .anchor = anchor::kRight})
        ->setTag(kSellValueTag);
    for (const int tag : {kSellIconTag, kSellValueTag}) m_background->getChildByTag(tag)->setVisible(false);
}

void PopupItemInfoWindow::__Refresh() {
    const ItemTemplate* item = templates().findItemTemplate(m_owned ? m_owned->m_templateId : m_templateId);
    if (!item) return;

    // Owned equipment shows its current enchant level; anything else shows the level that was
    // parked with it.
    const int level = item->isEquipItem() && m_owned ? m_owned->m_strengthenLevel : m_level;
    const Color3 tierColor = TeamUIManager::getTierColor(item->tier);
    auto* name = m_background->getChildByTag<Label>(kNameTag);
    const std::string itemName = formatText(item->text1_id);
    name->setText(level > 0 ? formatPattern("+%d %s", level, itemName) : itemName);
    name->setColor(tierColor);

    Node* icon = m_background->getChildByTag(kIconTag);
    // Emptied first, so that filling the window again does not stack a second picture on the
    // first.
    icon->removeAllChildren();
    // An owned piece may be parked with template id 0; the id of the template found above then
    // stands in.
    Sprite* picture = TeamUIManager::getEquipItemSpriteInven(m_templateId ? m_templateId : item->id);
    picture->setAnchorPoint(anchor::kTopLeft);
    icon->addChild(picture);

    if (auto* sellValue = m_background->getChildByTag<Label>(kSellValueTag)) {
        sellValue->setText(UtilString::getNumberString(item->sell_value));
    }
    auto* kind = m_background->getChildByTag<Label>(kKindTag);
    kind->setText(formatText(item->text2_id));
    kind->setColor(tierColor);

    Node* textArea = m_background->getChildByTag(kTextAreaTag);
    textArea->removeAllChildren();
    // Other items end here: the nodes that `showEquipment` fills were never created for them.
    if (!item->isEquipItem()) {
        kit::label(textArea, item->text3_id,
                   {.size = 10, .anchor = anchor::kTopLeft, .box = {200, 60}, .align = HAlign::Left});
        return;
    }
    showEquipment(*item, level);
}

// Must be called for equipment only, with the text area already emptied. Option 0 is the main
// option with its own labels; the options from 1 on become rows in the text area.
void PopupItemInfoWindow::showEquipment(const ItemTemplate& item, int level) {
    m_background->getChildByTag<Label>(kLimitTag)->setText(
        formatText(kEnchantLimit, templates().globals().m_maxItemEnchant));

    const int kind = item.option_types[0];
    const int valueType = item.option_value_types[0];
    const double value = item.m_optionValue[0];
    m_background->getChildByTag<Label>(kMainOptionNameTag)->setText(formatText(TextId{kOptionNames + kind}));
    auto* mainValue = m_background->getChildByTag<Label>(kMainOptionValueTag);
    mainValue->setText(TeamUIManager::getOptionValueString(value, valueType));

    auto* bonusLabel = m_background->getChildByTag<Label>(kEnchantBonusTag);
    const ConstantTemplate* scaling = templates().findConstantTemplate(item.option_value_cids[0]);
    if (level > 0 && scaling) {
        // The enchanted total is rounded before the base is taken off. A base of 40 with a factor
        // of 1.256 gives 50.24 and a bonus of 10.24, which a whole-number kind shows as 10.
        double bonus = UtilMath::round(value * scaling->getValue(level), 2) - value;
        if (isWholeNumberBonus(kind, valueType)) bonus = UtilMath::round(bonus, 0);
        bonusLabel->setText(formatPattern("(%s)", TeamUIManager::getOptionValueString(bonus, valueType)));
        bonusLabel->setVisible(true);
        // The main value is anchored at its left, so its x plus its width is where its text ends.
        // Its text must be set before this, or the width would be that of the empty label.
        bonusLabel->setPositionX(mainValue->getPositionX() + mainValue->getContentWidth());
    }

    // Only an owned piece has an enchant level that its further options follow.
    const int ownedLevel = m_owned ? m_owned->m_strengthenLevel : 0;
    Node* textArea = m_background->getChildByTag(kTextAreaTag);
    float y = 84;
    for (int option = 1; option < item.option_count; ++option) {
        kit::image(textArea, "ui_nonpack/common_bullet.png", Vec2{2, y});
        Label* optionName = kit::label(textArea, TextId{kOptionNames + item.option_types[option]},
                                       {.at = {10, y}, .size = 10, .color = palette::kGrey, .anchor = anchor::kLeft});
        // Unlike the main option, a further option shows its enchanted value as one number, with
        // no separate bonus.
        const double optionValue = scaledOption(item.m_optionValue[option], item.option_value_cids[option], ownedLevel);
        kit::label(textArea, TeamUIManager::getOptionValueString(optionValue, item.option_value_types[option]),
                   {.at = {14 + optionName->getContentWidth(), y}, .size = 10, .anchor = anchor::kLeft});
        // Rows go downwards: 84, 71, 58 and so on.
        y -= kOptionStep;
    }
}

void PopupItemInfoWindow::showSellValue() {
    for (const int tag : {kSellIconTag, kSellValueTag}) {
        if (Node* node = m_background->getChildByTag(tag)) node->setVisible(true);
    }
}

// Takes 0 to 3, unchecked. An empty callback turns the press into a no-op.
void PopupItemInfoWindow::setButtonCallback(int button, Callback callback) {
    m_callbacks[button] = std::move(callback);
}

// Needs the buttons that `initWindow` creates. Dimming changes only the opacity, to 76 of 255 or
// about 30 percent, and does not disable the button, so its callback still runs on a press.
void PopupItemInfoWindow::setButtonState(int button, const std::string& text, bool visible, bool dimmed) {
    kit::Button* face = m_buttons[button];
    face->setVisible(visible);
    face->setOpacity(dimmed ? 76 : 255);
    face->setCaption(text);
}
