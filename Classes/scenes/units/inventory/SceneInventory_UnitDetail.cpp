// The displayed unit itself: the figure with its stars, level and name, its three headline stats with what the chosen
// item would change, its description and skills, and the sheet of all thirteen stats.
#include <algorithm>
#include <cmath>

#include "battle/units/CharacterBase.h"
#include "data/items/ItemDataUnit.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/battle/SkillDisplayTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// Builds the nodes of the unit figure, the left and right unit layers and the stat sheet in the
// init methods, then rewrites their texts, pictures and visibility in the refresh methods. The two
// halves meet through child tags and names, so an init must have run before its refresh. Each
// refresh reads m_pDisplayedUnit and returns at once unless its own layer is the current one. The
// left refresh can also build a temporary copy of the unit wearing m_pSelectedItem, and then shows
// the change in place of the plain values.
constexpr TextId kPreviewNew{6854};
constexpr TextId kPreviewReplace{6871};
constexpr TextId kUnitInfoTitle{6912};
constexpr TextId kMaxLevelCaption{7988};
constexpr TextId kMaxEnchantCaption{7989};
constexpr TextId kStatSheetCaption{6850};
constexpr TextId kUnitInfoCaption{6851};
constexpr TextId kSellCaption{6852};
constexpr TextId kCooltimeValue{6860};
constexpr TextId kCooltimeLonger{6861};
constexpr TextId kCooltimeShorter{6862};
constexpr int kStatNameText = 84000;  // Plus the stat kind.

constexpr int kTitlePlateTag = 403;
constexpr int kTitleLabelTag = 404;
constexpr int kDescriptionTag = 600;
constexpr int kDetailButtonTag = 601;
constexpr int kStatPanelTag = 700;
constexpr int kSellButtonTag = 701;
// The sheet's kinds run from 1 to 13, so values take the tags 751 to 763 and bonuses 776 to 788,
// and the two ranges don't meet.
constexpr int kStatValueTag = 750;  // Plus the stat kind.
constexpr int kStatBonusTag = 775;

// These five tags are repeated with the same values in SceneInventory_Units.cpp, where
// __SelectUnit finds by them the children made here. A change in one place needs the same change
// in the other.
constexpr int kUnitStarsTag = 423;
constexpr int kUnitExpBarTag = 424;
constexpr int kUnitLevelPlateTag = 425;
constexpr int kUnitLevelLabelTag = 426;
constexpr int kUnitNameTag = 427;

constexpr int kDimmed = 100;
constexpr int kSkillCount = 5;
constexpr float kGroupY = 111;  // The middle of the three stat groups, above the strip.
constexpr float kSkillIconWidth = 28;
constexpr float kStatRowHeight = 14;
constexpr Size kStatView{175, 128};

// The three headline stats: icon, kind, and the tags of value, bonus, arrow and difference.
struct StatGroup {
    std::string_view icon;
    ItemOptionType kind;
    // The first of four tags in a row: value, then bonus at +1, arrow at +2 and difference at +3.
    // The groups start at 405, 409 and 413, which leaves just enough room; a fifth label would run
    // into the next group.
    int valueTag;
};
constexpr std::array kGroups{
    StatGroup{"ui_nonpack/unitstat_icon_str_b.png", ItemOptionType::AttackPower, 405},
    StatGroup{"ui_nonpack/unitstat_icon_def_b.png", ItemOptionType::DefensivePower, 409},
    StatGroup{"ui_nonpack/unitstat_icon_hp_b.png", ItemOptionType::MaxHP, 413},
};

/// The order of the sheet's rows from the top.
constexpr std::array kSheetOrder{1, 6, 8, 10, 9, 11, 12, 5, 4, 3, 2, 7, 13};

const TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}

// The minus is written here and the number passed on as positive. Zero would take the minus branch
// too, so callers leave it out beforehand.
std::string signedNumber(int value) {
    return value > 0 ? "+" + UtilString::getNumberString(value) : "-" + UtilString::getNumberString(-value);
}

/// The sheet's value and bonus of one stat kind.
std::pair<std::string, std::string> sheetTexts(int kind, double base, double full) {
    // Both are rounded before the subtraction, so the bonus agrees with the figures as shown:
    // 10.004 and 10.006 count as 10.00 and 10.01 and give 0.01. Equal rounded values give exactly
    // 0, which the cases below test for.
    const double bonus = UtilMath::round(full, 2) - UtilMath::round(base, 2);
    const auto two = [](double value) { return UtilString::getDoubleString(value, 2); };
    switch (kind) {
        case 2:
        case 3:
        case 4:
        case 5:
        case 7:
        // A negative bonus brings its own minus, so just the plus is added: base 5 and full 7.5
        // put a plus before 2.5.
        case 13: return {two(base) + "%", bonus == 0 ? "" : fmt::format("({}{}%)", bonus > 0 ? "+" : "", two(bonus))};
        case 9:
            // The sign of the bonus picks the wording as well: a full value above the base takes
            // the "shorter" text, one below it the "longer" text.
            return {fmt::sprintf(kit::Text(kCooltimeValue).value, two(base)),
                    bonus == 0
                        ? ""
                        : fmt::sprintf(kit::Text(bonus > 0 ? kCooltimeShorter : kCooltimeLonger).value, two(bonus))};
        case 10:
        case 12:
            // The sign is written by hand here, hence the absolute value; without it a negative
            // bonus would show two minus signs.
            return {two(base), bonus == 0 ? "" : fmt::format("({}{})", bonus > 0 ? "+" : "-", two(std::abs(bonus)))};
        case 11:
            // For this kind the base is the id of a text and not a quantity, and the full value is
            // itself the percentage in brackets. The difference computed above has no meaning here
            // and isn't used.
            return {kit::Text(TextId{static_cast<int>(base)}).value, full != 0 ? fmt::format("(+{}%)", two(full)) : ""};
        default: {
            // Whole numbers are also rounded first: 100.4 and 101.6 show as 100 with a bonus of 2,
            // though the raw difference is 1.2.
            const int difference =
                static_cast<int>(UtilMath::round(full, 0)) - static_cast<int>(UtilMath::round(base, 0));
            return {UtilString::getNumberString(static_cast<int>(UtilMath::round(base, 0))),
                    difference == 0 ? "" : fmt::format("({})", signedNumber(difference))};
        }
    }
}

}  // namespace

// The stars and name nodes start empty, and __SelectUnit fills them anew for each unit. It looks
// up all these children without a null test, so this has to run before the first selection.
void SceneInventory::__InitUnitLayer() {
    m_pUnitLayer = addChild(make<Layer>(), 6);
    m_pUnitLayer->setPosition({m_winSize.width / 2 - 120, 140});
    m_pUnitLayer->addChild(make<Node>(), 3, kUnitStarsTag);
    Sprite* plate = kit::image(m_pUnitLayer, "ui_nonpack/unit_lvl_l_bg.png", {.z = 3});
    plate->setTag(kUnitLevelPlateTag);
    // Anchored at its left end, so that when __SelectUnit narrows it to the experience reached,
    // that end stays put. The 25 is the full width, which SceneInventory_Units.cpp holds as
    // kExpBarWidth.
    Sprite* bar = kit::image(plate, "ui_nonpack/unit_lvl_l_bar.png",
                             {.at = {(plate->getContentWidth() - 25) / 2, 2}, .anchor = anchor::kBottomLeft});
    bar->setTag(kUnitExpBarTag);
    kit::label(plate, "", {.at = {plate->getContentWidth() / 2, 7.5f}, .size = 7})->setTag(kUnitLevelLabelTag);
    m_pUnitLayer->addChild(make<Node>(), 3, kUnitNameTag);
}

// Stacks the stars, level plate and name on the top of the scaled figure. A figure 100 high at
// scale 1.2 puts the top at 20 + 120 = 140; with 8 and 10 passed in, the stars stand at 148, the
// plate at 140 and the name at 130. Without a figure the top is 20.
void SceneInventory::__PlaceUnitDisplay(float scale, float starsAbove, float nameBelow) {
    if (m_pUnitCharacter) m_pUnitCharacter->setScale(scale);
    const float height = m_pUnitCharacter ? m_pUnitCharacter->getRectLocal().height : 0;
    const float top = 20 + height * scale;
    m_pUnitLayer->getChildByTag(kUnitStarsTag)->setPosition({0, top + starsAbove});
    m_pUnitLayer->getChildByTag(kUnitLevelPlateTag)->setPosition({0, top});
    m_pUnitLayer->getChildByTag(kUnitNameTag)->setPosition({0, top - nameBelow});
}

// Left layer 0

void SceneInventory::__InitLeftUnitLayer() {
    Layer* layer = m_pLeftLayer[kLeftUnit];
    const float middle = m_winSize.width / 2;
    kit::button(layer,
                {.image = "ui_nonpack/common_btn_unitdiscussion_normal.png",
                 .pressed = "ui_nonpack/common_btn_unitdiscussion_tap.png"},
                {middle - 165, 274}, on(&SceneInventory::_onDebate));
    Sprite* plate = kit::image(layer, "ui_nonpack/inventory_equipstat_bg.png", {middle - 120, kGroupY + 20});
    plate->setTag(kTitlePlateTag);
    kit::label(plate, "", {.at = plate->getContentCenter(), .size = 9, .color = palette::kGold})
        ->setTag(kTitleLabelTag);
    // The groups stand at 200, 122 and 44 left of the window's middle, so the second is nearly
    // under the figure at 120. Their labels start empty and get their texts in
    // __RefreshLeftUnitLayer.
    for (std::size_t group = 0; group < kGroups.size(); ++group) {
        const StatGroup& stat = kGroups[group];
        const float x = middle - 200 + 78.0f * static_cast<float>(group);
        kit::image(layer, stat.icon, {x, kGroupY});
        kit::label(layer, "",
                   {.at = {x + 11, kGroupY + 5}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft})
            ->setTag(stat.valueTag);
        kit::label(layer, "", {.at = {x + 11, kGroupY - 6}, .size = 9, .anchor = anchor::kLeft})
            ->setTag(stat.valueTag + 1);
        // Arrow and difference lie over the place of value and bonus; the refresh shows one pair
        // or the other.
        kit::image(layer, "ui_nonpack/common_upgrade_arrow.png", {x + 17, kGroupY})->setTag(stat.valueTag + 2);
        kit::label(layer, "", {.at = {x + 23, kGroupY}, .size = 11, .anchor = anchor::kLeft})
            ->setTag(stat.valueTag + 3);
    }
}

void SceneInventory::__RefreshLeftUnitLayer() {
    if (m_nLeftLayer != kLeftUnit) return;
    Layer* layer = m_pLeftLayer[kLeftUnit];
    m_pUnitLayer->setVisible(true);
    m_pUnitLayer->setPosition({m_winSize.width / 2 - 120, 140});
    const int detail = m_pUnitCharacter ? m_pUnitCharacter->getDetailType() : 0;
    // Detail types 1 to 5 are drawn a fifth larger. This replaces the places that __SelectUnit
    // worked out from the unscaled height.
    __PlaceUnitDisplay(detail >= 1 && detail <= 5 ? 1.2f : 1.0f, 8, 10);
    if (!m_pDisplayedUnit) {
        for (const StatGroup& stat : kGroups) {
            // With no unit displayed, all four children of each group are hidden, and the title
            // plate after them.
            for (int tag = stat.valueTag; tag < stat.valueTag + 4; ++tag) layer->getChildByTag(tag)->setVisible(false);
        }
        layer->getChildByTag(kTitlePlateTag)->setVisible(false);
        return;
    }
    const ItemDataUnit& unit = *m_pDisplayedUnit;

    // With an item of the unit's class chosen, the groups show what wearing it would change.
    std::optional<ItemDataUnit> preview;
    // Null when no item is chosen or its template row isn't found; either way the groups show the
    // plain stats.
    const ItemTemplate* chosen = m_pSelectedItem ? tables().findItemTemplate(m_pSelectedItem->m_templateId) : nullptr;
    const CharacterTemplate* row = tables().findCharacterTemplate(unit.m_templateId);
    bool replacing = false;
    // Two different classes are compared here. option_class is the unit class that the item fits,
    // while class_ is the item's own slot, counted from 1. An item with class_ 3 therefore goes
    // into m_items[2], and the range test keeps that index inside the array.
    if (chosen && row && chosen->option_class == row->class_ && chosen->class_ >= 1 &&
        chosen->class_ <= ItemDataUnit::kEquipSlots) {
        // The trial is made on a separate unit so that the displayed unit keeps the items it
        // wears. The fields are copied one by one, so a new field that the stats depend on has to
        // be added here as well.
        preview.emplace();
        preview->m_uniqueId = unit.m_uniqueId;
        preview->m_templateId = unit.m_templateId;
        preview->m_level = unit.m_level;
        preview->m_strengthenLevel = unit.m_strengthenLevel;
        preview->m_category = unit.m_category;
        preview->m_class = unit.m_class;
        preview->m_items = unit.m_items;
        // Read from the unit before the chosen item takes the slot in the copy. A template id of 0
        // stands for an empty slot, which picks the "new" title over the "replace" one.
        replacing = unit.m_items[chosen->class_ - 1].m_templateId != 0;
        preview->m_items[chosen->class_ - 1] = *m_pSelectedItem;
        // The stats are computed after the item has been put in; done earlier, they would still
        // describe the old equipment.
        preview->InitUnitStat();
        preview->InitFullStat();
    }
    Node* plate = layer->getChildByTag(kTitlePlateTag);
    plate->setVisible(preview.has_value());
    // Set on each refresh, even while the plate is hidden.
    kit::setFittedText(*plate->getChildByTag<Label>(kTitleLabelTag), replacing ? kPreviewReplace : kPreviewNew, 9,
                       plate->getContentWidth() - 8);

    for (const StatGroup& stat : kGroups) {
        auto* value = layer->getChildByTag<Label>(stat.valueTag);
        auto* bonus = layer->getChildByTag<Label>(stat.valueTag + 1);
        auto* arrow = layer->getChildByTag<Sprite>(stat.valueTag + 2);
        auto* difference = layer->getChildByTag<Label>(stat.valueTag + 3);
        const double base = unit.m_baseStats[stat.kind];
        const double full = unit.m_fullStats[stat.kind];
        value->setVisible(!preview);
        bonus->setVisible(!preview);
        arrow->setVisible(preview.has_value());
        difference->setVisible(false);
        if (!preview) {
            const int rounded = static_cast<int>(UtilMath::round(base, 0));
            // Taken between the rounded numbers, so that value and bonus add up on screen to the
            // rounded full stat.
            const int added = static_cast<int>(UtilMath::round(full, 0)) - rounded;
            value->setText(UtilString::getNumberString(rounded));
            // A gain gets its plus here, while a loss gets its minus from signedNumber. Zero
            // leaves the label empty.
            bonus->setText(added > 0   ? fmt::format("(+{})", UtilString::getNumberString(added))
                           : added < 0 ? fmt::format("({})", signedNumber(added))
                                       : "");
            // Without a bonus the value sits level with the icon; with one it moves up 5 to make
            // room for the line below.
            value->setPositionY(added == 0 ? kGroupY : kGroupY + 5);
            continue;
        }
        // Measured against the full stat that the unit has now, not against its base. If it has
        // 250 and would have 235 with the chosen item, the change is -15: arrow down and a red 15.
        const int change = static_cast<int>(UtilMath::round(preview->m_fullStats[stat.kind], 0)) -
                           static_cast<int>(UtilMath::round(full, 0));
        arrow->setImage(change > 0   ? "ui_nonpack/common_upgrade_arrow.png"
                        : change < 0 ? "ui_nonpack/common_upgrade_arrow_down.png"
                                     : "ui_nonpack/common_upgrade_arrow_equal.png");
        difference->setVisible(change != 0);
        // The arrow and the colour tell the direction, so the number goes without a sign.
        difference->setText(UtilString::getNumberString(std::abs(change)));
        difference->setColor(change > 0 ? palette::kGold : palette::kRed);
    }
    // The full stats that the preview computed are the unit's own again.
    if (preview) m_pDisplayedUnit->InitFullStat();
}

// Right layer 0

void SceneInventory::__InitRightUnitLayer() {
    Layer* layer = m_pRightLayer[kRightUnit];
    const float middle = m_winSize.width / 2 + 146;
    kit::image(layer, "ui_nonpack/unit_desc_bg.png", {middle, 198});
    kit::label(layer, kUnitInfoTitle, {.at = {middle, 282}, .size = 13, .color = palette::kGold});
    kit::label(layer, "", {.at = {middle - 84, 268}, .size = 9, .anchor = anchor::kTopLeft, .box = {168, 46}})
        ->setTag(kDescriptionTag);
    for (int position = 0; position < kSkillCount; ++position) {
        const float x = middle - 72 + 36.0f * static_cast<float>(position);
        kit::image(layer, "ui_nonpack/skill_tap.png", {x, 198});
        Sprite* icon = kit::image(layer, "ui_nonpack/skill_null.png", {.at = {x, 198}, .z = 1});
        // The name, "Skill00" to "Skill04", is how the refresh finds the icon again. The tag can't
        // serve for that because it carries the id of the skill shown, with 0 for none.
        icon->setName(fmt::format("Skill{:02}", position));
        icon->setTag(0);
        kit::overlay(icon, "ui_nonpack/skill_highlight.png", 1)->setTag(kSkillHighlightTag);
        icon->getChildByTag(kSkillHighlightTag)->setVisible(false);
    }
    const GlobalTemplate& globals = tables().globals();
    Label* caption = kit::label(layer, kMaxLevelCaption, {.size = 10});
    m_pMaxLevelLabel =
        kit::label(layer, fmt::format(" {} ", globals.m_maxUnitLevel), {.size = 10, .color = palette::kGold});
    Label* slash = kit::label(layer, fmt::format("/ {}", kit::Text(kMaxEnchantCaption).value), {.size = 10});
    m_pMaxEnchantLabel =
        kit::label(layer, fmt::format(" +{}", globals.m_maxUnitEnchant), {.size = 10, .color = palette::kGold});
    // One line made of four labels, so that the two numbers can be gold between white captions.
    // The refresh writes other numbers into the same labels.
    kit::lineUp({caption, m_pMaxLevelLabel, slash, m_pMaxEnchantLabel}, {middle, 160}, anchor::kCenter);
    auto* detail = kit::button(layer,
                               {.image = "ui_nonpack/unit_desc_detail_normal.png",
                                .overlay = "ui_nonpack/unit_desc_more_tap.png",
                                .captionSize = 11},
                               kStatSheetCaption, {middle, 128}, on(&SceneInventory::_onRightStat));
    detail->setTag(kDetailButtonTag);
}

void SceneInventory::__RefreshRightUnitLayer() {
    // A unit without a template row leaves the layer as it was, because the texts and skills below
    // all come from that row.
    if (m_nRightLayer != kRightUnit || !m_pDisplayedUnit) return;
    Layer* layer = m_pRightLayer[kRightUnit];
    const CharacterTemplate* row = tables().findCharacterTemplate(m_pDisplayedUnit->m_templateId);
    if (!row) return;
    layer->getChildByTag<Label>(kDescriptionTag)->setText(kit::Text(row->text2_id).value);
    for (int position = 0; position < kSkillCount; ++position) {
        auto* icon = layer->getChildByName<Sprite>(fmt::format("Skill{:02}", position));
        const SkillDisplayTemplate* skill = tables().findSkillDisplayTemplate(row->skill_display_ids[position]);
        // A skill can exist without a picture: both an empty file name and the word "empty" lead
        // to the blank frame. Its id still goes into the tag.
        const bool drawn = skill && skill->icon_filename != "empty" && !skill->icon_filename.empty();
        icon->setImage(drawn ? kit::uiFile(skill->icon_filename) : std::string("ui_nonpack/skill_null.png"));
        icon->setTag(skill ? skill->id : 0);
        // Skill pictures come in several sizes; each fits the frame, and its highlight fits the picture.
        const float width = std::max(icon->getContentWidth(), 1.0f);
        // A picture 56 wide is scaled by 0.5 to come out at 28. The floor of 1 on the width avoids
        // a division by zero if the picture has no size.
        icon->setScale(kSkillIconWidth / width);
        Node* highlight = icon->getChildByTag(kSkillHighlightTag);
        // The highlight is a child and inherits the icon's scale, so it is fitted to the unscaled
        // width. One 40 wide on a picture 56 wide gets 1.4, and 40 x 1.4 x 0.5 is 28 again.
        highlight->setScale(width / std::max(highlight->getContentWidth(), 1.0f));
        highlight->setPosition(icon->getContentCenter());
    }
    layer->getChildByTag(kDetailButtonTag)->setVisible(!m_pRightLayer[kRightStat]->isVisible());

    const GlobalTemplate& globals = tables().globals();
    const ItemDataUnit& unit = *m_pDisplayedUnit;
    // The level limit depends on the unit's own transcendence level. The enchant limit has two
    // values, and the transcendence one applies just at the highest transcendence level.
    m_pMaxLevelLabel->setText(fmt::format(" {} ", unit.getMaxUnitLevelInTranscendenceLevel()));
    m_pMaxEnchantLabel->setText(fmt::format(" +{}", unit.m_transcendenceLevel == globals.m_maxTranscendenceLevel
                                                        ? globals.m_maxTranscendenceUnitEnchant
                                                        : globals.m_maxUnitEnchant));
}

void SceneInventory::_onRightStat() {
    if (m_nRightLayer != kRightUnit) return;
    __RefreshRightLayers(kRightStat);
}

void SceneInventory::_onCloseRightStat() {
    if (m_nRightLayer != kRightStat) return;
    __RefreshRightLayers(kRightUnit);
}

void SceneInventory::_onDetailUnitInfo() {
    if (m_nRightLayer != kRightStat || !m_pDisplayedUnit) return;
    // The unit's template id is left in CookieManager before the popup opens, so that it is in
    // place by then.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, m_pDisplayedUnit->m_templateId, 0);
    kit::open(PopupType::UnitInfo);
}

// Right layer 2

void SceneInventory::__initRightStatLayer() {
    Layer* layer = m_pRightLayer[kRightStat];
    const float middle = m_winSize.width / 2 + 146;
    Sprite* panel = kit::image(layer, "ui_nonpack/unit_desc_detail_bg.png", {middle, 198});
    panel->setTag(kStatPanelTag);
    const Vec2 size = {panel->getContentWidth(), panel->getContentHeight()};

    auto* rows = make<Node>();
    // Thirteen rows of 14 make 182, more than the view's 128, so the sheet scrolls. Since y grows
    // upwards, the first row is centred at 175 and the last at 7.
    const float height = kStatRowHeight * static_cast<float>(kSheetOrder.size());
    rows->setContentSize({kStatView.width, height});
    for (std::size_t row = 0; row < kSheetOrder.size(); ++row) {
        const int kind = kSheetOrder[row];
        const float y = height - kStatRowHeight * (static_cast<float>(row) + 0.5f);
        kit::label(rows, TextId{kStatNameText + kind},
                   {.at = {4, y}, .size = 9, .color = palette::kGrey, .anchor = anchor::kLeft, .fit = 78});
        kit::label(rows, "", {.at = {86, y}, .size = 9, .anchor = anchor::kLeft})->setTag(kStatValueTag + kind);
        kit::label(rows, "", {.at = {130, y}, .size = 8, .color = palette::kGreen, .anchor = anchor::kLeft})
            ->setTag(kStatBonusTag + kind);
        kit::image(rows, "ui_nonpack/unit_desc_detail_line.png", {kStatView.width / 2, y - kStatRowHeight / 2});
    }
    auto* view = panel->addChild(make<ScrollView>(kStatView, rows));
    view->setDirection(ScrollView::Direction::Vertical);
    view->setPosition({(size.x - kStatView.width) / 2, size.y - kStatView.height - 22});
    // Starts the view at the first row: 128 - 182 = -54 brings the top of the rows to the top of
    // the view. An offset of 0 would show the last rows.
    view->setContentOffset({0, kStatView.height - height});
    kit::label(panel, kUnitInfoTitle, {.at = {size.x / 2, size.y - 11}, .size = 12, .color = palette::kGold});

    kit::button(panel, kit::kMediumButton.captioned(10), kUnitInfoCaption, {size.x / 2 - 42, 20},
                on(&SceneInventory::_onDetailUnitInfo));
    auto* sell = kit::button(panel,
                             {.image = "ui_nonpack/b_small_148px_negative_normal.png",
                              .overlay = "ui_nonpack/b_small_148px_tap.png",
                              .captionSize = 10,
                              .captionColor = palette::kWhite},
                             kSellCaption, {size.x / 2 + 42, 20}, on(&SceneInventory::_onSellUnit));
    sell->setTag(kSellButtonTag);
    // Silent because _onSellUnit plays the click itself, after its guards have passed.
    sell->setSound(SoundId::None);
    kit::button(
        panel,
        {.image = "ui_nonpack/unit_desc_detailclose_normal.png", .pressed = "ui_nonpack/unit_desc_detailclose_tap.png"},
        {size.x - 12, size.y - 12}, on(&SceneInventory::_onCloseRightStat));
}

void SceneInventory::__RefreshRightStatLayer() {
    if (m_nRightLayer != kRightStat || !m_pDisplayedUnit) return;
    Node* panel = m_pRightLayer[kRightStat]->getChildByTag(kStatPanelTag);
    const ItemDataUnit& unit = *m_pDisplayedUnit;
    // The button is dimmed but stays enabled, so a press still reaches _onSellUnit and brings up
    // the reason. A unit that is held back just by a deck isn't dimmed.
    panel->getChildByTag(kSellButtonTag)->setOpacity(__IsTeamUnit(&unit) || unit.isEquip() ? kDimmed : kOpaque);

    Node* rows = nullptr;
    // The scroll view has no tag, so it is found by its type. A second scroll view in this panel
    // would take its place, as the last match wins.
    for (Node* child : panel->getChildren()) {
        if (auto* view = dynamic_cast<ScrollView*>(child)) rows = view->getContainer();
    }
    if (!rows) return;
    for (const int kind : kSheetOrder) {
        // The kind is used directly as the index into both stat arrays and as the offset of the
        // row's two tags.
        auto [valueText, bonusText] = sheetTexts(kind, unit.m_baseStats[kind], unit.m_fullStats[kind]);
        auto* value = rows->getChildByTag<Label>(kStatValueTag + kind);
        auto* bonus = rows->getChildByTag<Label>(kStatBonusTag + kind);
        value->setText(valueText);
        bonus->setText(bonusText);
        bonus->setVisible(!bonusText.empty());
        // Set after the text, since it needs the width of the new value. A value at 86 that is 30
        // wide puts the bonus at 118, in place of the 130 given at the start.
        bonus->setPositionX(value->getPositionX() + value->getContentWidth() + 2);
    }
}
