/*
 * Shows the outcome of a growth step or a rescue, with `m_type` choosing the view. `initWindow`
 * draws the frame, hands over to one show method and then adds the OK button. The views of a
 * single unit go through `presentUnit`, which refreshes the unit's stats and draws its header and
 * figure. No earlier values are stored with the unit: a view that compares works them out from a
 * lower level. Closing by button or Back key ends in `_onClose`, which broadcasts `m_closeCode`;
 * some views replace its default on the way.
 */
#include "ui/dialogs/PopupCommonResultWindow.h"

#include "battle/units/CharacterBase.h"
#include "data/items/ItemDataUnit.h"
#include "data/stage/StageManager.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Text.h"
#include "foundation/UtilMath.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupTable.h"
#include "ui/RefreshData.h"
#include "ui/dialogs/DialogParts.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Marks.h"

using namespace engine;
using dialog::Attribute;
using dialog::AttributeRows;

namespace {

// `ResultRescue` and `ResultNewUnit` have no case of their own in `initWindow` and share its
// default branch, so a type added here without a case would show the rescue view.
const PopupRow<PopupCommonResultWindow> kRow{PopupType::ResultRescue,      PopupType::ResultNewUnit,
                                             PopupType::ResultLevelUp,     PopupType::ResultUnitEnchant,
                                             PopupType::ResultUnitStats,   PopupType::ResultUnitEnchantFailed,
                                             PopupType::ResultItemEnchant, PopupType::ResultTranscendence};

constexpr TextId kRescueTitle{1018};
constexpr TextId kNewUnitTitle{1037};
constexpr TextId kLevelUpTitle{6603};
constexpr TextId kUnitEnchantTitle{710000313};
constexpr TextId kFailureTitle{710000314};
constexpr TextId kUnitStatsTitle{710000315};
constexpr TextId kItemEnchantTitle{710000316};
constexpr TextId kTranscendenceTitle{720003004};
constexpr TextId kEnchantedUnit{7957};
constexpr TextId kFailureRemark{7968};
constexpr TextId kFailureBonus{7969};

// The three unit tables with stats start here. The item and transcendence views pass their own
// heights, 124 and 129.
constexpr float kFirstRow = 147;
constexpr bool kHighlighted = true;

TeamUIManager& team() {
    return *TeamUIManager::sharedTeamUIManager();
}

TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

void play(SoundId sound) {
    SoundManager::getInstance()->playEffect(sound);
}

/// The same hero as it was at other levels.
ItemDataUnit earlierSelf(const ItemDataUnit& unit, int level, int enchantLevel) {
    // Only the template and the two levels are set, and they must be in place before
    // `InitUnitStat` works out the stats. For a unit now at level 5 with enchant level 3 that came
    // from level 4, the call is `earlierSelf(unit, 4, 3)`.
    ItemDataUnit earlier;
    earlier.m_templateId = unit.m_templateId;
    earlier.m_level = level;
    earlier.m_strengthenLevel = enchantLevel;
    earlier.InitUnitStat();
    return earlier;
}

// Scales the base value of the item's first option by the factor for the given enchant level, then
// formats it. Flat attack, defence and health are rounded to whole numbers, so 12.6 is written
// from 13; other options keep two decimals, so 12.346 becomes 12.35.
std::string writeFirstOption(const ItemTemplate& item, int enchantLevel) {
    const ItemOptionType stat{item.option_types[0]};
    const int valueType = item.option_value_types[0];
    const bool isMainStat =
        stat == ItemOptionType::AttackPower || stat == ItemOptionType::DefensivePower || stat == ItemOptionType::MaxHP;
    const bool isWhole = isMainStat && ItemOptionValueType{valueType} == ItemOptionValueType::Flat;
    const double value = item.m_optionValue[0] * levelFactor(item.option_value_cids[0], enchantLevel);
    return TeamUIManager::getOptionValueString(UtilMath::round(value, isWhole ? 0 : 2), valueType);
}

}  // namespace

void PopupCommonResultWindow::initWindow() {
    PopupBaseWindow::initWindow();
    const bool failed = m_type == PopupType::ResultUnitEnchantFailed;
    // Each show method adds its nodes to `m_frame`, so the frame has to exist before the switch.
    m_frame = dialog::frame(this, failed ? dialog::Banner::Plain : dialog::Banner::Festive);

    switch (m_type) {
        case PopupType::ResultLevelUp: showLevelUp(); break;
        case PopupType::ResultUnitEnchant: showUnitEnchant(); break;
        case PopupType::ResultUnitStats: showUnitStats(); break;
        case PopupType::ResultUnitEnchantFailed: showFailedEnchant(); break;
        case PopupType::ResultItemEnchant: showItemEnchant(); break;
        case PopupType::ResultTranscendence: showTranscendence(); break;
        default: showRescue(); break;
    }
    // Added after the switch, whichever view ran: a view that returned early for want of data can
    // still be closed.
    dialog::okButton(m_frame, dialog::kMiddle, [this] { _onClose(); });
}

void PopupCommonResultWindow::showRescue() {
    // Set ahead of the early return, so the opener hears that the rescue is over even when there
    // is no character to draw.
    m_closeCode = RefreshCode::RescueFinished;
    dialog::title(m_frame, formatText(m_type == PopupType::ResultRescue ? kRescueTitle : kNewUnitTitle) + "!");
    const StageTemplate* stage = StageManager::getInstance()->getStageTemplate();
    // Without a stage there is no character to look up. Either gap ends the view with just its
    // title.
    const CharacterTemplate* freed = stage ? templates().findCharacterTemplate(stage->cage_cha) : nullptr;
    if (!freed) return;

    UnitFigure* figure = UnitFigure::present(m_frame, stage->cage_cha, freed->class_, {90, 83});
    if (freed->isNpc()) figure->setScale(1.2f);
    if (freed->isNpcCast() && figure->getUnit()) figure->getUnit()->setFaceRight(false);

    // Human types get the tier colour, an outline and stars. Other characters get a plain dark
    // brown name without stars.
    const bool isHero = freed->isHumanType();
    kit::label(m_frame, freed->text1_id,
               {.at = {dialog::kMiddle, 185},
                .size = 15,
                .color = isHero ? TeamUIManager::getTierColor(freed->tier) : palette::kDarkBrown,
                .outline = isHero});
    if (isHero) kit::tierStars(m_frame, freed->tier, {.at = {dialog::kMiddle, 199}});
    kit::label(m_frame, freed->text2_id,
               {.at = {152, 134}, .color = palette::kBrown, .anchor = anchor::kTopLeft, .box = {170, 72}});
}

void PopupCommonResultWindow::showLevelUp() {
    play(SoundId::LevelUp);
    dialog::title(m_frame, kLevelUpTitle);
    const ItemDataUnitPtr unit = team().getMainUnit();
    if (!unit) return;

    // `presentUnit` also recalculates the unit's stats, so it comes before the rows that compare
    // them.
    presentUnit(*unit)->cheer();
    // The starting level is read from the cookie because one result can span several levels: from
    // 3 to 7 gives a single row, not four.
    const int fromLevel = CookieManager::sharedCookieManager()->getFromLevel();
    AttributeRows rows(m_frame, kFirstRow);
    rows.addChange(Attribute::Level, fromLevel, unit->m_level, kHighlighted);
    // The enchant level is the same on both sides, which leaves the unit level as the one input
    // that differs.
    rows.addStatChanges(earlierSelf(*unit, fromLevel, unit->m_strengthenLevel), *unit);
}

void PopupCommonResultWindow::showUnitEnchant() {
    play(SoundId::LevelUp);
    dialog::title(m_frame, kUnitEnchantTitle);
    const ItemDataUnitPtr unit = team().getMainUnit();
    if (!unit) return;

    presentUnit(*unit)->cheer();
    const int enchantLevel = unit->m_strengthenLevel;
    AttributeRows rows(m_frame, kFirstRow);
    // An enchant result counts as a single step, so the level before is the present one less 1: at
    // enchant level 5 the row reads 4 to 5.
    rows.addChange(Attribute::UnitEnchant, enchantLevel - 1, enchantLevel, kHighlighted);
    rows.addStatChanges(earlierSelf(*unit, unit->m_level, enchantLevel - 1), *unit);
    if (unit->isMaxUnitStrengthenLevel()) m_closeCode = RefreshCode::UnitEnchantMaxed;
}

void PopupCommonResultWindow::showUnitStats() {
    dialog::title(m_frame, kUnitStatsTitle);
    // The cast gives null both for an empty slot and for an entry that is not a unit, so one test
    // covers the two.
    const auto unit = std::dynamic_pointer_cast<ItemDataUnit>(team().getUnitDataWithIndex(0));
    if (!unit) return;

    presentUnit(*unit)->cheer();
    AttributeRows rows(m_frame, kFirstRow);
    // The tier comes from the character template. If that is missing, the tier row is left out and
    // the stats are still listed.
    if (const CharacterTemplate* character = dialog::characterOf(unit.get())) {
        rows.addValue(Attribute::Tier, character->tier, dialog::kAmber);
    }
    rows.addStats(*unit, dialog::kAmber);
}

void PopupCommonResultWindow::showFailedEnchant() {
    play(SoundId::Fail);
    dialog::title(m_frame, kFailureTitle, palette::kRed);
    // Placing and scaling are skipped when `addChild` returns null; the texts below do not depend
    // on the icon.
    if (Node* icon = m_frame->addChild(TeamUIManager::getUnitLevelIconSprite(team().getMainUnit().get()))) {
        icon->setPosition(dialog::kMiddle, 151);
        icon->setScale(1.12f);
    }

    const UnitEnchantSet* chosen = team().GetUnitEnchantSet();
    // No chosen enchant set counts as a bonus of 0. The rate is rounded to one decimal and printed
    // with one, so 2.34 reads "+2.3".
    const auto bonus = static_cast<float>(UtilMath::round(chosen ? chosen->bonusRate : 0, 1));
    dialog::note(m_frame, kEnchantedUnit, {dialog::kMiddle, 192}, 9);
    dialog::remark(m_frame, kFailureRemark);
    dialog::sentence(m_frame, formatText(kFailureBonus, "+" + UtilString::getFloatString(bonus, 1)));
}

void PopupCommonResultWindow::showItemEnchant() {
    play(SoundId::LevelUp);
    dialog::title(m_frame, kItemEnchantTitle);
    const ItemDataItemPtr item = team().getItemDataItem(0);
    if (!item) return;
    const int level = item->m_strengthenLevel;
    // Decided before anything is drawn, so the opener learns that the limit is reached even if the
    // item's template is not found.
    if (level >= templates().globals().m_maxItemEnchant) m_closeCode = RefreshCode::ItemEnchantMaxed;

    const Vec2 place{90, 119};
    dialog::glow(m_frame, place);
    m_frame->addChild(TeamUIManager::getEquipItemSpriteInven(item->m_templateId), 1)->setPosition(place);

    const ItemTemplate* row = templates().findItemTemplate(item->m_templateId);
    if (!row) return;
    // Items have no level plate, so the header starts with the enchant mark.
    addHeader(std::nullopt, level, row->text1_id, row->tier);
    AttributeRows rows(m_frame, 124, AttributeRows::Subject::Item);
    rows.addChange(Attribute::ItemEnchant, level - 1, level, kHighlighted);
    rows.addChange(Attribute{row->option_types[0]}, writeFirstOption(*row, level - 1), writeFirstOption(*row, level));
}

void PopupCommonResultWindow::showTranscendence() {
    dialog::title(m_frame, kTranscendenceTitle);
    const ItemDataUnitPtr unit = team().getMainUnit();
    if (!unit) return;

    presentUnit(*unit);
    const int level = unit->m_transcendenceLevel;
    AttributeRows rows(m_frame, 129);
    rows.addChange(Attribute::Transcendence, level - 1, level, kHighlighted);
    // Both limits are looked up by transcendence level, so this row follows the same single step
    // as the one above.
    rows.addChange(Attribute::MaxLevel, ItemDataUnit::getMaxUnitLevelInTranscendenceLevel(level - 1),
                   ItemDataUnit::getMaxUnitLevelInTranscendenceLevel(level), kHighlighted);

    const GlobalTemplate& globals = templates().globals();
    // The higher enchant limit is shown on reaching the last transcendence level; at lower ones
    // the row is left out.
    if (level == globals.m_maxTranscendenceLevel) {
        rows.addChange(Attribute::MaxEnchant, globals.m_maxUnitEnchant, globals.m_maxTranscendenceUnitEnchant,
                       kHighlighted);
    }
}

UnitFigure* PopupCommonResultWindow::presentUnit(ItemDataUnit& unit) {
    // This changes the caller's unit in place, and the callers rely on it when they fill their
    // rows afterwards.
    unit.InitUnitStat();
    if (const CharacterTemplate* character = dialog::characterOf(&unit)) {
        addHeader(unit.m_level, unit.m_strengthenLevel, character->text1_id, character->tier);
    }
    return UnitFigure::present(m_frame, unit.m_templateId, unit.m_class, {90, 93});
}

// Lays the parts out from x = 0 to the right and then moves the whole group left by half its
// width. If the plate ends at 30, the mark starts at 36; if that ends at 60, the name starts at
// 65; if the name ends at 165, the group is placed 82.5 left of the middle. This needs each part
// anchored at its left edge.
void PopupCommonResultWindow::addHeader(std::optional<int> level, int enchantLevel, TextId name, int tier) {
    Node* header = kit::group(m_frame);
    float x = 0;
    if (level) {
        const Sprite* plate = kit::levelPlate(header, tier, *level, {.anchor = anchor::kLeft});
        x = plate->getBoundingBox().maxX() + 6;
    }
    // At enchant level 0 there is no mark and `x` stays put, so the name closes up to the plate or
    // to the start.
    if (enchantLevel > 0) {
        const Label* enchant =
            kit::enchantMark(header, enchantLevel, {.at = {x, 0}, .size = 11, .anchor = anchor::kLeft});
        x = enchant->getBoundingBox().maxX() + 5;
    }
    const Label* words = kit::label(header, name,
                                    {.at = {x, 0},
                                     .size = 14,
                                     .color = TeamUIManager::getTierColor(tier),
                                     .anchor = anchor::kLeft,
                                     .outline = true});
    header->setPosition(dialog::kMiddle - words->getBoundingBox().maxX() / 2, 187);
}

void PopupCommonResultWindow::onKeyReleased(KeyCode key) {
    // Once the popup is marked deleted, Back is ignored, so a second press does not broadcast the
    // close code again.
    if (key != KeyCode::Back || isDeleted()) return;
    kit::playClick();
    _onClose();
}

void PopupCommonResultWindow::_onClose() {
    // The music and the promoted unit's id are settled before the broadcast, so whoever reacts to
    // the close code finds both in place.
    if (m_type == PopupType::ResultTranscendence) {
        SoundManager::getInstance()->resumeBgm();
        team().setPromotionUnitUniqueID(team().GetMainUniqueId());
    }
    broadcastRefresh(m_closeCode);
    setDeleted(true);
}
