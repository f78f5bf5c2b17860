/*
 * Shows one hero template with stars, figure, skills and stats, at a level and enchant level
 * picked with two sliders. The hero is passed by template id through `CookieManager`:
 * `RefreshInfo` reads it there, builds a fresh preview record and redraws the panels, and `step`
 * writes a new id and calls `RefreshInfo` again for a neighbouring class. Slider moves go through
 * `_onChangeValue` to `__RefreshStatLayer`, which recomputes the preview's stats and rewrites the
 * stat labels. The widgets are built once in `initWindow` and then reused, except the stars and
 * the figure, which are replaced for each hero.
 */
#include "popups/units/PopupUnitInfoWindow.h"

#include <cmath>

#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/battle/SkillDisplayTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/dialogs/UnitFigure.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

// Links the popup type to the window class by its construction alone; no other line here refers to
// it.
const PopupRow<PopupUnitInfoWindow> kRow{PopupType::UnitInfo};

constexpr TextId kClaimMastery{56007};
constexpr TextId kLevelCaption{56011};
constexpr TextId kEnchantCaption{56012};
constexpr TextId kSkillsCaption{56013};
constexpr int kClassNames = 56015;  // Plus the class.
constexpr TextId kDetails{6850};
constexpr TextId kSecondsPattern{6860};
constexpr int kStatCaptions = 84000;  // Plus the stat.

// Collection states as `getCollectionState` returns them: at 3 the mastery reward can still be
// claimed, at 4 only the master mark is left.
constexpr int kMastered = 3;
constexpr int kMasteryPaid = 4;
// Passed where `step` passes `hero_book_type`, so the enum's values have to match that field of
// the templates.
constexpr int kEinherjarPartner = static_cast<int>(HeroSeries::EinherjarBerserker);
constexpr int kTopTier = 6;

constexpr Color3 kClassColor{166, 106, 41};
constexpr Color3 kDetailButtonColor{229, 207, 159};
constexpr std::string_view kSkillNull = "ui_nonpack/skill_null.png";

/// The detail panel's lines from the top, each by the stat that it shows.
constexpr std::array<ItemOptionType, 13> kDetailStats{
    ItemOptionType::AttackPower,
    ItemOptionType::DefensivePower,
    ItemOptionType::MaxHP,
    ItemOptionType::Speed,
    ItemOptionType::Cooltime,
    ItemOptionType::AttackAniSpeed,
    ItemOptionType::AttackRange,
    ItemOptionType::CriticalRate,
    ItemOptionType::CriticalDamage,
    ItemOptionType::HumanUnitAddDamage,
    ItemOptionType::BossAddDamage,
    ItemOptionType::DamageReduction,
    ItemOptionType::DebuffTimeReduction,
};

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

// Turns a raw stat into the text for its kind. Attack, defence and health are rounded to the
// nearest whole number, so 1234.5 gives 1235, while speed and range are cut, so 99.9 gives 99. A
// stat without a case of its own is shown as a percentage, so a new stat that is not one needs its
// own case.
std::string statText(ItemOptionType stat, double value) {
    using enum ItemOptionType;
    switch (stat) {
        case AttackPower:
        case DefensivePower:
        case MaxHP: return UtilString::getNumberString(static_cast<int>(std::lround(value)));
        case Cooltime: return formatText(kSecondsPattern, UtilString::getDoubleString(value, 2));
        case Speed:
        case AttackRange: return formatPattern("%d", static_cast<int>(value));
        // The value here is itself a text id, so the line shows that text instead of a number.
        case AttackAniSpeed: return formatText(TextId{static_cast<int>(value)});
        default: return formatPattern("%s%%", UtilString::getDoubleString(value, 2));
    }
}

float figureScaleOf(int unitClass) {
    if (unitClass == static_cast<int>(HeroClass::Golem)) return 1.0f;
    if (unitClass == static_cast<int>(HeroClass::Warlord)) return 1.1f;
    return 1.4f;
}

// Gives null when the slider can't be created, so the members that hold the result have to be
// checked before use.
Slider* makeSlider(Node* parent, Vec2 at, const Handler<Slider>& handler) {
    Slider* slider =
        Slider::create("ui_nonpack/item_number_scrollbar_bg.png", "ui_nonpack/item_number_scrollbar_bar.png",
                       "ui_nonpack/shop_item_number_scrollbar_btn_normal.png");
    if (!slider) return nullptr;
    parent->addChild(slider);
    slider->setPosition(at);
    slider->setValueHandler(handler);
    return slider;
}

}  // namespace

PopupUnitInfoWindow::PopupUnitInfoWindow() {
    m_enable = true;
}

// Defaulted here, where `ItemDataUnit` is a complete type, as a `unique_ptr` needs in order to
// delete what it holds.
PopupUnitInfoWindow::~PopupUnitInfoWindow() = default;

// The order matters: `__InitMainWindow` makes `m_background` and `m_unitLayer`, to which the later
// steps attach their widgets, and `RefreshInfo` comes last because it fills the widgets that all
// of them made.
void PopupUnitInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    m_enable = true;
    m_level = 1;
    m_enchantLevel = 0;
    __InitMainWindow();
    __InitUnitLayer();
    __InitStatLayer();
    __InitInfoLayer();
    __InitDetailStatLayer();
    RefreshInfo();
}

void PopupUnitInfoWindow::__InitMainWindow() {
    m_background = kit::image(this, "ui_nonpack/infopopup_bg.png", Vec2{});
    kit::button(m_background, kit::kCloseButton, {417, 240}, [this] { _onClose(); })->setZOrder(5);
    constexpr kit::ButtonLook kPrevious{.image = "ui_nonpack/spin_left_normal.png",
                                        .pressed = "ui_nonpack/spin_left_over.png"};
    constexpr kit::ButtonLook kNext{.image = "ui_nonpack/spin_right_normal.png",
                                    .pressed = "ui_nonpack/spin_right_over.png"};
    kit::button(m_background, kPrevious, {-2, 119}, [this] { _onMovePrev(); })->setZOrder(5);
    kit::button(m_background, kNext, {422, 119}, [this] { _onMoveNext(); })->setZOrder(5);
    m_unitLayer = kit::group(m_background, {}, 1);
}

void PopupUnitInfoWindow::__InitUnitLayer() {
    m_stars = kit::group(m_unitLayer, {111, 215}, 2);
    m_stars->setTag(0);
    m_name = kit::label(m_unitLayer, "", {.at = {111, 202}, .size = 12, .box = {112, 63}, .outline = true, .z = 2});
    m_name->setTag(1);
    m_light = kit::rewardGlow(m_unitLayer, {.at = {111, 117}, .scale = 1.5f});
    m_light->setTag(2);
    m_light->setVisible(false);
    m_masterMark = kit::image(m_unitLayer, "ui_nonpack/infopopup_unit_master.png", {.at = {186, 205}, .z = 3});
    m_masterMark->setTag(3);
    m_masterMark->setVisible(false);
    m_classIcon = kit::image(m_unitLayer, "ui_nonpack/unitinfo_unitclass_01.png", Vec2{28, 212});
    m_classIcon->setTag(4);
    m_className =
        kit::label(m_unitLayer, "", {.at = {20, 199}, .size = 8, .color = kClassColor, .anchor = anchor::kLeft});
    m_className->setTag(5);
    constexpr kit::ButtonLook kDiscussion{.image = "ui_nonpack/common_btn_unitdiscussion_normal.png",
                                          .overlay = "ui_nonpack/common_btn_unitdiscussion_tap.png"};
    kit::button(m_unitLayer, kDiscussion, {28, 179}, [this] { _onDebate(); })->setZOrder(3);
    m_rewardMenu = kit::group(m_unitLayer, {}, 4);
    m_rewardMenu->setTag(7);
    m_rewardMenu->setVisible(false);
    // Needs no visibility of its own: it is a child of `m_rewardMenu`, which starts hidden and is
    // shown by `__RefreshUnitLayer` while a reward is waiting.
    kit::button(m_rewardMenu, kit::kWideConfirmButton.captioned(14), kClaimMastery, {111, 63}, [this] { _onReward(); });
}

void PopupUnitInfoWindow::__InitStatLayer() {
    // The order must match `kShown` in `__RefreshStatLayer`, which fills the labels by the same
    // index. The icons stand 60 apart, at x 28, 88 and 148, each with its label 8 to the right.
    constexpr std::array kIcons{"ui_nonpack/unitstat_icon_str.png", "ui_nonpack/unitstat_icon_def.png",
                                "ui_nonpack/unitstat_icon_hp.png"};
    for (int stat = 0; stat < 3; ++stat) {
        const float x = 28.0f + 60.0f * static_cast<float>(stat);
        kit::image(m_background, kIcons[stat], Vec2{x, 31});
        m_statLabels[stat] = kit::label(
            m_background, "", {.at = {x + 8, 31}, .size = 11, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    }
}

void PopupUnitInfoWindow::__InitInfoLayer() {
    m_levelSlider = makeSlider(m_background, {348, 211}, [this](Slider* slider) { _onChangeValue(slider); });
    m_enchantSlider = makeSlider(m_background, {348, 183}, [this](Slider* slider) { _onChangeValue(slider); });
    if (m_levelSlider) m_levelSlider->setTag(8);
    if (m_enchantSlider) m_enchantSlider->setTag(9);

    // Builds one slider's row of caption, current value and limit. The two labels come back
    // through references to the members, since `RefreshInfo` and `__RefreshStatLayer` write them
    // later.
    const auto addRow = [this](TextId caption, float y, const char* value, Label*& valueLabel, Label*& limitLabel,
                               int tag) {
        kit::label(m_background, caption,
                   {.at = {227, y}, .size = 7, .color = palette::kBrown, .anchor = anchor::kLeft});
        valueLabel = kit::label(m_background, value, {.at = {264, y}, .size = 11, .color = palette::kDarkBrown});
        valueLabel->setTag(tag);
        limitLabel =
            kit::label(m_background, "", {.at = {274, y}, .size = 11, .color = kClassColor, .anchor = anchor::kLeft});
    };
    addRow(kLevelCaption, 211, " 1", m_levelValue, m_levelLimit, 10);
    addRow(kEnchantCaption, 183, "+0", m_enchantValue, m_enchantLimit, 11);

    kit::label(m_background, kSkillsCaption,
               {.at = {227, 154}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        Sprite* icon = kit::image(m_background, kSkillNull,
                                  {.at = {242.0f + 34.0f * static_cast<float>(slot), 131}, .scale = 0.8f});
        // Over the icon while it is held; see-through, so that the skill stays in sight.
        Sprite* tap = kit::overlay(icon, "ui_nonpack/skill_tap.png", 1);
        // Fits the overlay to the icon's width: an icon 40 wide and an overlay 50 wide give a
        // scale of 0.8. The lower bound of 1 avoids a division by zero when the overlay has no
        // width.
        tap->setScale(icon->getContentWidth() / std::max(1.0f, tap->getContentWidth()));
        tap->setOpacity(110);
        // The touch handlers look the overlay up by this number, so it must stay the same in all
        // three places.
        tap->setTag(14);
        tap->setVisible(false);
        m_skillIcons[slot] = icon;
    }

    Sprite* box = kit::image(m_background, "ui_nonpack/infopopup_desc_bg.png", Vec2{310, 81});
    m_description = kit::label(box, "",
                               {.at = box->getContentCenter(),
                                .size = 10,
                                .color = palette::kBrown,
                                .box = {188, 44},
                                .align = HAlign::Center});
    m_description->setTag(12);
    constexpr kit::ButtonLook kMore{.image = "ui_nonpack/infopopup_desc_more_normal.png",
                                    .overlay = "ui_nonpack/infopopup_desc_more_tap.png"};
    kit::Button* more = kit::button(m_background, kMore, {310, 31}, [this] { _onDetailStat(); });
    more->setTag(13);
    kit::label(more, kDetails, {.at = {12, 18}, .size = 10, .color = kDetailButtonColor, .anchor = anchor::kLeft});
}

void PopupUnitInfoWindow::__InitDetailStatLayer() {
    m_detailPanel = kit::image(m_background, "ui_nonpack/infopopup_desc_more_bg.png", {.at = {310, 87}, .z = 6});
    m_detailPanel->setVisible(false);
    auto* view = m_detailPanel->addChild(make<ScrollView>(Size{160, 138}));
    view->setPosition(11, 10);
    view->setDirection(ScrollView::Direction::Vertical);
    // Holds the 13 lines at 14 each, 182 in all, which is more than the 138 that can be seen at
    // once, so the panel scrolls.
    view->setContainerSize({160, 182});
    view->scrollToTop();
    for (int line = 0; line < kDetailLines; ++line) {
        // The first line is centred 7 below the top of the container, at 175, and the thirteenth
        // at 175 - 168 = 7, with its rule on the bottom edge. A further stat needs 14 more in the
        // container height and in this start value.
        const float y = 175.0f - 14.0f * static_cast<float>(line);
        const int stat = static_cast<int>(kDetailStats[line]);
        // The caption's text id is the enum's numeric value added to the base, so renumbering
        // `ItemOptionType` would put wrong captions beside the values.
        kit::label(view, TextId{kStatCaptions + stat},
                   {.at = {87, y}, .size = 10, .color = palette::kBrown, .anchor = anchor::kRight});
        m_detailValues[line] =
            kit::label(view, "", {.at = {91, y}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
        kit::image(view, "ui_nonpack/infopopup_desc_more_line.png", Vec2{80, y - 7});
    }
    constexpr kit::ButtonLook kClose{.image = "ui_nonpack/unit_desc_detailclose_normal.png",
                                     .pressed = "ui_nonpack/unit_desc_detailclose_tap.png"};
    kit::button(m_detailPanel, kClose, {161, 139}, [this] { _onCloseDetailStat(); })->setZOrder(2);
}

// Loads the hero whose id is in the cookie and resets the preview to level 1 and enchant 0. Called
// at opening and after each successful `step`.
void PopupUnitInfoWindow::RefreshInfo() {
    const int templateId = CookieManager::sharedCookieManager()->getItemInfo().templateId;
    m_template = templates().findCharacterTemplate(templateId);
    if (!m_template) {
        engine::log("No Character Template");
        // `m_template` is null from here on, so the window only marks itself for removal. The
        // refresh methods below use the template unchecked and must not be reached, and the
        // handlers that need it test it first.
        setDeleted(true);
        return;
    }
    // A scratch record, apart from any hero that the player owns. Level and enchant level are left
    // to `__RefreshStatLayer`, which sets them before each calculation.
    m_preview = std::make_unique<ItemDataUnit>();
    m_preview->m_templateId = templateId;
    m_preview->m_class = m_template->class_;
    m_preview->m_category = ItemCategory::Unit;
    __RefreshUnitLayer();
    __RefreshInfoLayer();

    // A hero of the top tier goes further, as it may once it has transcended.
    const bool topTier = m_template->tier == kTopTier;
    // The limits feed both the labels and the slider ranges: tier 6 shows "/40" and "+10", a lower
    // tier "/30" and "+5".
    const int levels = topTier ? 40 : 30;
    const int enchants = topTier ? 10 : 5;
    m_levelLimit->setText(formatPattern("/%d", levels));
    m_enchantLimit->setText(formatPattern("+%d", enchants));
    if (m_levelSlider && m_enchantSlider) {
        m_levelSlider->setRange(1, static_cast<float>(levels));
        m_enchantSlider->setRange(0, static_cast<float>(enchants));
        // In this branch the stats are redrawn only through the sliders' handler,
        // `_onChangeValue`, which also stores the level and enchant level. The preview record has
        // to exist by now, or the redraw would return at once.
        m_levelSlider->setValue(1);
        m_enchantSlider->setValue(0);
    } else {
        // With either slider missing, the starting values are set by hand and the stats drawn
        // directly, so the labels are still filled.
        m_level = 1;
        m_enchantLevel = 0;
        __RefreshStatLayer();
    }
}

void PopupUnitInfoWindow::__RefreshUnitLayer() {
    const int tier = m_template->tier;
    // The group is reused from hero to hero, so the last hero's stars must go before new ones are
    // added.
    m_stars->removeAllChildren();
    for (int star = 0; star < tier; ++star) {
        // Centres the row on the group with 9 between stars: three stars stand at -9, 0 and 9, two
        // at -4.5 and 4.5.
        const float x = -(9.0f * static_cast<float>(tier) - 9.0f) / 2 + 9.0f * static_cast<float>(star);
        kit::image(m_stars, UtilGame::getTierStarSpriteName(tier), Vec2{x, 0});
    }
    m_name->setText(formatText(m_template->text1_id));
    m_name->setColor(TeamUIManager::getTierColor(tier));

    // The figure belongs to one template, so it is replaced, not updated. Without the removal the
    // former hero would stay behind the new one.
    if (m_figure) m_figure->removeFromParent();
    m_figure = m_unitLayer->addChild(make<UnitFigure>(m_template->id), 3);
    m_figure->setPosition(111, 67);
    m_figure->setScale(figureScaleOf(m_template->class_));

    // The class number picks both the picture and the name: class 3 gives
    // "unitinfo_unitclass_03.png" and text 56018.
    m_classIcon->setImage(formatPattern("ui_nonpack/unitinfo_unitclass_%02d.png", m_template->class_));
    m_className->setText(formatText(TextId{kClassNames + m_template->class_}));

    const int state = GameDataManager::sharedGameDataManager()->getCollectionState(m_template->id);
    // State 3 shows the glow, the claim button and the master mark, state 4 the mark alone, and
    // any other state none of them.
    m_light->setVisible(state == kMastered);
    m_rewardMenu->setVisible(state == kMastered);
    m_masterMark->setVisible(state == kMastered || state == kMasteryPaid);
}

void PopupUnitInfoWindow::__RefreshInfoLayer() {
    m_description->setText(formatText(m_template->text2_id));
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        Sprite* icon = m_skillIcons[slot];
        const SkillDisplayTemplate* skill = templates().findSkillDisplayTemplate(m_template->skill_display_ids[slot]);
        if (!skill) {
            icon->setImage(kSkillNull);
            // The icon's tag carries the skill id for the touch handlers, with 0 for a slot
            // without a skill. It must be rewritten for each hero, or a touch would show the
            // former hero's skill.
            icon->setTag(0);
            continue;
        }
        // A skill whose icon is named "empty" gets the blank picture but keeps its id, so touching
        // it still opens its tooltip.
        icon->setImage(skill->icon_filename == "empty" ? std::string(kSkillNull) : kit::uiFile(skill->icon_filename));
        icon->setTag(skill->id);
    }
}

void PopupUnitInfoWindow::_onChangeValue(Slider* slider) {
    // The slider's value is cut to a whole number, so 12.9 counts as level 12.
    const int value = static_cast<int>(slider->getValue());
    if (slider == m_levelSlider) m_level = value;
    if (slider == m_enchantSlider) m_enchantLevel = value;
    __RefreshStatLayer();
}

void PopupUnitInfoWindow::__RefreshStatLayer() {
    // A slider can call in before `RefreshInfo` has made the record, since the sliders are built
    // first.
    if (!m_preview) return;
    m_preview->m_level = m_level;
    m_preview->m_strengthenLevel = m_enchantLevel;
    // `InitUnitStat` takes no arguments and works from the record, so both levels must be stored
    // before it, and `m_baseStats` read only after it.
    m_preview->InitUnitStat();
    m_levelValue->setText(formatPattern("%2d", m_level));
    m_enchantValue->setText(formatPattern("+%1d", m_enchantLevel));
    // The detail values are written even while the panel is hidden, so `_onDetailStat` has only to
    // show it.
    for (int line = 0; line < kDetailLines; ++line) {
        m_detailValues[line]->setText(statText(kDetailStats[line], m_preview->m_baseStats[kDetailStats[line]]));
    }
    constexpr std::array kShown{ItemOptionType::AttackPower, ItemOptionType::DefensivePower, ItemOptionType::MaxHP};
    for (int stat = 0; stat < 3; ++stat) {
        m_statLabels[stat]->setText(statText(kShown[stat], m_preview->m_baseStats[kShown[stat]]));
    }
}

void PopupUnitInfoWindow::update(float dt) {
    PopupBaseWindow::update(dt);
}

void PopupUnitInfoWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    setSlidersUsable(true);
}

void PopupUnitInfoWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    setSlidersUsable(false);
}

// Called from `enableWindow` and `disableWindow`, so the sliders follow the window's state, for
// example while `_onDebate` has another popup open. A slider that could not be created is skipped.
void PopupUnitInfoWindow::setSlidersUsable(bool usable) {
    for (Slider* slider : {m_levelSlider, m_enchantSlider}) {
        if (slider) slider->setEnabled(usable);
    }
}

void PopupUnitInfoWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    // Done before the checks below, so a touch clears an open tooltip even when the window takes
    // no taps.
    SceneManager::sharedSceneManager()->hideToolTip();
    if (!acceptsTaps() || touches.empty() || !m_template) return;
    const Vec2 touch = touches.front().location;
    if (m_figure && m_figure->standsAt(touch)) m_figure->preview();
    // With the detail panel open the skills don't react, though the figure above still does.
    if (m_detailShown) return;

    for (Sprite* icon : m_skillIcons) {
        // Stops at the first empty slot, so skills are expected to fill the slots from the left;
        // one placed after a gap would not react. `onTouchesEnded` stops in the same way.
        if (icon->getTag() == 0) break;
        // The icons are children of `m_background`, so their boxes are in its coordinates and the
        // touch has to be converted to them first.
        if (!icon->getBoundingBox().contains(m_background->convertToNodeSpace(touch))) continue;
        icon->getChildByTag(14)->setVisible(true);
        if (!m_template->isEinherjarSeries()) {
            SceneManager::sharedSceneManager()->ShowToolTip(icon->getTag(), touch);
            break;
        }
        // An Einherjar fights beside its berserker, whose skill in the same place is shown with its own.
        std::vector<int> skills{icon->getTag()};
        // The icon comes from this same array, so the search always finds it, and its place picks
        // the partner's skill.
        const int slot = static_cast<int>(std::ranges::find(m_skillIcons, icon) - m_skillIcons.begin());
        if (const CharacterTemplate* partner =
                templates().findCharacterTemplatebyinfo(kEinherjarPartner, m_template->class_, m_template->tier)) {
            const int partnerSkill = partner->skill_display_ids[slot];
            // Leaves out an id that has no display template, and one equal to the hero's own
            // skill, which would otherwise be listed twice.
            if (templates().findSkillDisplayTemplate(partnerSkill) && std::ranges::count(skills, partnerSkill) == 0) {
                skills.push_back(partnerSkill);
            }
        }
        SceneManager::sharedSceneManager()->ShowDynamicToolTip(touch, skills);
        break;
    }
}

void PopupUnitInfoWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    SceneManager::sharedSceneManager()->hideToolTip();
    for (Sprite* icon : m_skillIcons) {
        if (icon->getTag() == 0) break;
        icon->getChildByTag(14)->setVisible(false);
    }
}

void PopupUnitInfoWindow::refreshPopup(RefreshCode code, RefreshData*) {
    if (code != RefreshCode::CollectionReward) return;
    // The claim has been paid, so the button and the glow go. The master mark stays, as it is
    // shown for paid mastery too.
    m_rewardMenu->setVisible(false);
    m_light->setVisible(false);
}

void PopupUnitInfoWindow::step(int direction) {
    if (!m_template) return;
    constexpr int kClasses = 7;
    // Classes run from 1 to 7 and wrap at both ends. Going back from class 1 gives (0 - 1 + 7) % 7
    // + 1 = 7, and going on from class 7 gives (6 + 1 + 7) % 7 + 1 = 1. Adding `kClasses` keeps
    // the remainder from going negative.
    const int unitClass = (m_template->class_ - 1 + direction + kClasses) % kClasses + 1;
    const CharacterTemplate* next =
        templates().findCharacterTemplatebyinfo(m_template->hero_book_type, unitClass, m_template->tier);
    // When no hero of that class shares the book type and tier, the current one stays on show.
    if (!next) return;
    // Must come before `RefreshInfo`, which takes the template id from the cookie and would
    // otherwise load the same hero again.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, next->id, 0);
    RefreshInfo();
}

void PopupUnitInfoWindow::_onDebate() {
    disableWindow();
    // Stored before the popup is shown, so that the id is already in place when it opens; 0 stands
    // for no hero.
    CookieManager::sharedCookieManager()->setDebateUnitId(m_template ? m_template->id : 0);
    PopupManager::sharedPopupManager()->showPopup(PopupType::Debate);
}

void PopupUnitInfoWindow::_onReward() {
    // The state is read again at the tap, so a request goes out only while the reward is
    // unclaimed. The button is hidden later, in `refreshPopup`.
    if (!m_template || GameDataManager::sharedGameDataManager()->getCollectionState(m_template->id) != kMastered)
        return;
    NetworkManager::sharedNetworkManager()->requestCollectionRewardMaster(m_template->id);
}

void PopupUnitInfoWindow::_onDetailStat() {
    if (m_detailShown) return;
    // Also read by `onTouchesBegan`, so the flag and the panel's visibility have to change
    // together, here and in `_onCloseDetailStat`.
    m_detailShown = true;
    m_detailPanel->setVisible(true);
}

void PopupUnitInfoWindow::_onCloseDetailStat() {
    if (!m_detailShown) return;
    m_detailShown = false;
    m_detailPanel->setVisible(false);
}

void PopupUnitInfoWindow::_onClose() {
    setDeleted(true);
}
