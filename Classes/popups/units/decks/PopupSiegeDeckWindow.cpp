/*
 * Runs the popup in which the player fills a siege deck: the single attack deck, or the decks of
 * the three defence towers. The shared DeckManager owns the decks, while m_deckList and
 * m_invenList hold what is on screen. Two pools of buttons are built once and dressed anew from
 * those lists, each shown button carrying its unit's unique id as its name. An edit goes to the
 * DeckManager first, and then the lists are refreshed at once or an effect is started. Selection
 * points at a pooled button and not at a unit, so it has to be cleared or set again around a
 * refresh. Closing or starting saves the deck.
 */
#include "popups/units/decks/PopupSiegeDeckWindow.h"

#include <algorithm>

#include "data/items/ItemDataItem.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/items/ItemOptionType.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/UnitKinds.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/RefreshData.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

const PopupRow<PopupSiegeDeckWindow> kRow{PopupType::SiegeDeck};

constexpr int kDeckNameBase = 62014;  // Plus the deck type.
constexpr TextId kInvenTitle{62101};
constexpr TextId kInvenHint{62102};
constexpr TextId kSetTaken{62102};
constexpr TextId kEmptyDeckHint{62103};
constexpr TextId kUnavailable{62104};
constexpr TextId kStart{62107};
constexpr TextId kEmptyAttackDeck{62109};
constexpr TextId kAttackTitle{62110};
constexpr TextId kAttackSubtitle{62111};
constexpr TextId kByClass{62112};
constexpr TextId kByGrade{62113};
constexpr TextId kAll{6901};
constexpr TextId kLevelPrefix{8632};

// What a unit of the inventory can do for the deck.
constexpr int kStateMissing = 0;
// Cost is tested before the set, so a unit that fails both reports this state. A second tap on
// such a unit only deselects it, without a message.
constexpr int kStateTooCostly = 1;
constexpr int kStateSetTaken = 2;
constexpr int kStateAddable = 3;
// Width of one unit's place in both lists. Button positions, container widths and scroll limits
// all derive from it; the 420 used in the limits is seven places of 60.
constexpr float kSlot = 60;
constexpr Color3 kTint{75, 75, 75};
constexpr float kPopupY = 127;

// The unit button's children
constexpr int kIconTag = 200;
constexpr int kStarsTag = 201;
constexpr int kRefusedTag = 202;
constexpr int kNewTag = 203;
constexpr int kEnchantTag = 204;
constexpr int kPlateTag = 205;
// This tag and kLevelTag go to children of the level plate, not of the button, so they have to be
// looked up through the child tagged kPlateTag.
constexpr int kPrefixTag = 206;
constexpr int kLevelTag = 207;
constexpr int kEnergyTag = 208;
constexpr int kMarkTag = 209;
constexpr int kFrameTag = 210;

// Tag of the empty picture for equipment slot 1, with later slots counting up from it. Filled
// slots are buttons tagged with the bare slot number, so the two ranges stay apart.
constexpr int kFirstEquipTag = 1001;

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}
TemplateManager& tables() {
    return *TemplateManager::sharedTemplateManager();
}
ItemDataUnitPtr unitOf(const std::string& uniqueId) {
    return ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(uniqueId);
}
// Passes a null unit through as a null row, so callers need one test for both a missing unit and a
// missing template.
const CharacterTemplate* rowOf(const ItemDataUnit* unit) {
    return unit ? tables().findCharacterTemplate(unit->m_templateId) : nullptr;
}
// The cost depends on the class alone: two units of one class take the same energy whatever their
// tier or level.
int energyOf(int unitClass) {
    return tables().getRequireEnergyClass(unitClass);
}
bool isDefence(DeckType type) {
    return type == DeckType::DefenceArrowTower || type == DeckType::DefenceCannonTower ||
           type == DeckType::DefenceCastle;
}
// The three towers share their sets: __IsEnableUnit looks through all of these decks before it
// lets a unit into one of them.
constexpr std::array kDefenceDecks{DeckType::DefenceCannonTower, DeckType::DefenceArrowTower, DeckType::DefenceCastle};

std::string tierImage(int tier) {
    return UtilGame::getTierUnitBGSpriteName(tier);
}

/// One tier star a tier point, or the single mark of a transcended unit.
Node* makeStars(const ItemDataUnit& unit, int tier) {
    auto* row = make<Node>();
    kit::unitStars(row, tier, unit.m_transcendenceLevel, {});
    return row;
}

/// A chosen tab or sort button shows its selected picture and takes no taps.
void setChosen(kit::Button* button, bool chosen) {
    // pictureButton stores the selected picture as the disabled image, so disabling the button
    // both blocks taps and gives it the chosen look.
    button->setEnabled(!chosen);
    button->setBright(!chosen);
}

// Makes a mark jump into view: from half size and invisible it grows to 1.2 in 0.05 seconds, then
// settles at 1 in the given time. Running actions are stopped first, or an earlier pop would fight
// over the scale and opacity.
void popMark(Node* mark, float back) {
    mark->stopAllActions();
    mark->setVisible(true);
    mark->setScale(0.5f);
    mark->setOpacity(0);
    mark->runAction(act::fadeIn(0.05f));
    mark->runAction(act::sequence(act::scaleTo(0.05f, 1.2f), act::scaleTo(back, 1)));
}

// One round takes 1.2 seconds: 0.5 in, 0.2 held, 0.5 out. The action has no end of its own and
// runs until it is stopped or the node goes.
void blinkForever(Node* node) {
    node->runAction(act::repeatForever(act::sequence(act::fadeIn(0.5f), act::delay(0.2f), act::fadeOut(0.5f))));
}

/// A button made of one picture, whose held and selected looks are pictures of their own.
kit::Button* pictureButton(Node* parent, std::string_view normal, std::string_view overlay, std::string_view selected,
                           Vec2 at, kit::Button::TapHandler onTap, bool flipped = false) {
    // The two looks need separate sprites, since a node has one parent and the overlay must appear
    // on the held look only.
    auto* face = kit::sprite(normal);
    auto* held = kit::sprite(normal);
    if (!overlay.empty()) kit::overlay(held, overlay);
    auto* button = kit::faceButton(parent, face, held, at, std::move(onTap));
    button->setDisabledImage(kit::sprite(selected));
    // The flip has to reach all three looks, or the button would turn round when held or chosen.
    // The cast also skips a look that is null or not a sprite.
    for (Node* side : {button->getNormalImage(), button->getPressedImage(), button->getDisabledImage()}) {
        if (auto* sprite = dynamic_cast<Sprite*>(side); sprite && flipped) sprite->setFlippedX(true);
    }
    return button;
}

}  // namespace

PopupSiegeDeckWindow::PopupSiegeDeckWindow() {
    // Both tuning values are read once here, so an open popup keeps the values it started with.
    m_dragDelay = tables().globals().m_partyDeckValue1;
    m_scrollInterval = tables().globals().m_siegeDeckValue2;
}

// The drag state lives in the shared DeckManager and outlasts this popup. Without DragEnd, a popup
// destroyed in mid-drag would leave that state behind, and the IsDrag tests of the next popup
// would go on seeing it.
PopupSiegeDeckWindow::~PopupSiegeDeckWindow() {
    __StopTimers();
    decks().DragEnd();
}

// Sorts deck types into the two layouts this popup can show. Any other type gives None, which
// makes initWindow give up.
PopupSiegeDeckWindow::Style PopupSiegeDeckWindow::__GetDeckStyle() const {
    if (m_deckType == DeckType::SiegeAttack) return Style::Attack;
    return isDefence(m_deckType) ? Style::Defence : Style::None;
}

// The order matters: the layers and button pools must exist before the refreshes dress them, and
// the deck data must be loaded before the refreshes read it.
void PopupSiegeDeckWindow::initWindow() {
    PopupBaseWindow::initWindow();
    enableWindow();
    // The type is taken from the DeckManager, so whoever opens the popup must have set it there
    // beforehand.
    m_deckType = decks().GetOpendDeckType();
    m_style = __GetDeckStyle();
    if (m_style == Style::None) {
        log("[PopupSiegeDeckWindow::initWindow] no deck of type {}", static_cast<int>(m_deckType));
        // Leaves before any layer is built, so the scroll views do not exist in a popup that ends
        // here.
        setDeleted(true);
        return;
    }
    __InitMainWindow();
    __InitDeckLayer();
    __InitDeckUnitButtons();
    __InitInvenLayer();
    __InitInvenUnitButtons();
    __InitOuter();
    __InitUnitStatLayer();
    decks().LoadDeckData();
    if (m_style == Style::Defence) decks().KeepDefenceDecks();
    // The deck goes first because it sets m_deckType, and the inventory is then filtered and
    // tinted against that deck.
    __RefreshTabSelect(m_deckType);
    __RefreshClassTab(DeckManager::kAllClasses);
}

void PopupSiegeDeckWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    // The tests are needed because initWindow calls this method before the two scroll views have
    // been made.
    if (m_deckView) m_deckView->setTouchEnabled(true);
    if (m_invenView) m_invenView->setTouchEnabled(true);
}

void PopupSiegeDeckWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_deckView) m_deckView->setTouchEnabled(false);
    if (m_invenView) m_invenView->setTouchEnabled(false);
}

void PopupSiegeDeckWindow::onKeyReleased(KeyCode key) {
    // The key is ignored while a unit is being dragged, so the popup cannot close under the held
    // icon.
    if (key != KeyCode::Back || !acceptsTaps() || m_dragging || decks().IsDrag()) return;
    _onClose();
}

void PopupSiegeDeckWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        // Goes through the normal close, so the deck is saved here too.
        case RefreshCode::GuildRaidStartFailed: return _onClose();
        case RefreshCode::DeckDragStarted: return __OnCreateDragIcon();
        case RefreshCode::DeckAutoScroll: return __UpdateScroll();
        // The drag is ended at the point where the touch began, not where the finger was last, and
        // converted to the background's coordinates. Only then is the touch itself dropped.
        case RefreshCode::EnteredBackground:
            __EndDragItem(__ToBackground(m_touchBegan));
            __CancelTouch();
            return __TouchEnded();
        default: return;
    }
}

// Building

void PopupSiegeDeckWindow::__InitMainWindow() {
    setPosition(Director::get().getWinSize().width / 2, kPopupY);
    // The tabs, lists and panels built next are placed in this picture's coordinates, so it has to
    // be made first.
    m_background = kit::image(this, "ui_nonpack/common_unitlistwindow_bg.png", Vec2{});
}

void PopupSiegeDeckWindow::__InitDeckLayer() {
    kit::image(m_background, "ui_nonpack/multi_unitsetting_bg.png", {m_background->getContentWidth() / 2, 172});

    const bool attack = m_style == Style::Attack;
    const std::vector<DeckType> types =
        attack ? std::vector{DeckType::SiegeAttack}
               : std::vector{DeckType::DefenceArrowTower, DeckType::DefenceCannonTower, DeckType::DefenceCastle};
    // Tabs stand 98 apart, so the defence tabs lie at 186, 284 and 382 when all three are in use.
    float x = attack ? 100 : 186;
    for (const DeckType type : types) {
        // A skipped type does not advance x, so the remaining tabs close up without a gap. Its
        // entry in m_deckTabs stays unset, which is why the refreshes test each tab for null.
        if (!decks().isUsingDeck(type)) continue;
        kit::Button* tab =
            pictureButton(m_background, "ui_nonpack/common_popuppaper_tab_normal.png",
                          "ui_nonpack/common_popuppaper_tab_tap.png", "ui_nonpack/common_popuppaper_tab_selected.png",
                          {x, 229}, [this, type](kit::Button*) { _onSelectTab(type); });
        tab->setGuarded(false);
        // The handler plays the click itself once acceptsTaps has let the tap through, so a
        // refused tap makes no sound.
        tab->setSound(SoundId::None);
        kit::label(tab, TextId{kDeckNameBase + static_cast<int>(type)},
                   {.at = {45, 28}, .size = 11, .color = palette::kDarkBrown, .z = 1});
        kit::image(tab, "ui_nonpack/common_icon_tankenergy.png", {.at = {12, 15}, .z = 1});
        kit::image(tab, "ui_nonpack/multi_unitsetting_manabar_bg.png", {.at = {50, 15}, .z = 1});
        // Anchored at its left edge, so that the bar shrinks towards the left when
        // __RefreshTabGauge narrows its texture rectangle.
        auto* bar = kit::image(tab, "ui_nonpack/multi_unitsetting_manabar_bar.png",
                               {.at = {19, 15}, .anchor = anchor::kLeft, .z = 2});
        // __RefreshTabGauge finds the bar and the cost label by these names, so a rename must be
        // made in both places.
        bar->setName("bar");
        kit::label(tab, "", {.at = {50, 15}, .size = 8, .z = 3})->setName("cost");
        m_deckTabs[static_cast<int>(type)] = tab;
        x += 98;
    }

    m_deckView = m_background->addChild(make<ScrollView>(Size{460, 74}));
    m_deckView->setPosition(4, 135);
    m_deckView->setDirection(ScrollView::Direction::Horizontal);
    // The width of an empty list. __RefreshDeckUnit adds 60 for each unit to the same 28.
    m_deckView->setContainerSize({28, 74});

    if (attack) {
        auto* title = kit::label(m_background, kAttackTitle,
                                 {.at = {16, 199}, .size = 11, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
        // Placed after the measured width of the title, so the two texts do not overlap whatever
        // the title's length in the current language.
        kit::label(m_background, kAttackSubtitle,
                   {.at = {16 + title->getContentWidth() + 4, 199},
                    .size = 9,
                    .color = palette::kBrown,
                    .anchor = anchor::kLeft});
        // Takes the handler as a member pointer, so both sort buttons share one recipe and differ
        // in place, caption, direction and handler.
        const auto sortButton = [this](Vec2 at, TextId caption, bool flipped, void (PopupSiegeDeckWindow::*onTap)()) {
            kit::Button* button = pictureButton(
                m_background, "ui_nonpack/friends_friend_list_sort_normal.png",
                "ui_nonpack/friends_friend_list_sort_tap.png", "ui_nonpack/friends_friend_list_sort_selected.png", at,
                [this, onTap](kit::Button*) { (this->*onTap)(); }, flipped);
            button->setScale(0.85f);
            button->setGuarded(false);
            button->setSound(SoundId::None);
            kit::label(button, caption, {.at = button->getContentCenter(), .size = 9, .color = palette::kGold, .z = 1});
            return button;
        };
        m_sortByClass = sortButton({388, 199}, kByClass, true, &PopupSiegeDeckWindow::_onSortByClass);
        m_sortByGrade = sortButton({432, 199}, kByGrade, false, &PopupSiegeDeckWindow::_onSortByGrade);
        // The look of the two buttons has to agree with m_sortMode: the chosen one is disabled and
        // cannot be tapped again. The sort handlers change the mode and both looks together.
        setChosen(m_sortByClass, true);
    } else {
        kit::image(m_background, "ui_nonpack/multi_unitsetting_arrow.png", {234, 172});
        // Flags and place markers belong to the defence layout, where the order of the units is
        // the battle order. In the attack layout these pointers stay unset, so later code tests
        // them before use.
        m_flagLayer = kit::group(m_deckView->getContainer(), {}, 2);
        for (int slot = 0; slot < kMaxDeckButtons; ++slot) {
            // A marker stands on the left edge of its place, where a dropped unit would go in. For
            // slot 2 it is at 148, while that slot's unit is centred at 178 and reaches from 148
            // to 208.
            const float x = kSlot * static_cast<float>(slot);
            m_markers[slot] = kit::image(m_deckView->getContainer(), "ui_nonpack/multi_unitsetting_unitplaceline.png",
                                         {.at = {x + 28, 37}, .z = 3});
            m_markers[slot]->setVisible(false);
            m_flags[slot] = kit::image(m_flagLayer, "ui_nonpack/common_battleorder_flag.png", {x + 41, 51});
            // Lets the number on the flag fade along with it when __RefreshDeckUnit dims the flags
            // of empty places.
            m_flags[slot]->setCascadeOpacityEnabled(true);
            kit::label(m_flags[slot], fmt::format("{}", slot + 1),
                       {.at = m_flags[slot]->getContentCenter() - Vec2{1, 0}, .size = 7, .color = palette::kGold});
        }
    }

    // The blinking runs on whether or not the hint is shown; __RefreshDeckUnit only switches the
    // visibility of the whole group.
    m_emptyHint = kit::group(m_background, {}, 4);
    auto* hint = kit::label(m_emptyHint, kEmptyDeckHint, {.at = {234, 171}, .size = 11, .color = palette::kBrown});
    auto* arrow = kit::image(m_emptyHint, "ui_nonpack/multi_unitsetting_exarrow.png", {378, 160});
    blinkForever(hint);
    blinkForever(arrow);
}

// Builds the fixed pool of deck buttons. They start hidden with a tier 1 picture as filler, and
// __UpdateUnitButton gives them their real faces.
void PopupSiegeDeckWindow::__InitDeckUnitButtons() {
    // With fewer units owned than the pool allows, the remaining entries of m_deckButtons stay
    // unset and must be tested before use.
    const int count = std::min(ItemDataManager::sharedItemDataManager()->getUsingUnitSlotCount(), kMaxDeckButtons);
    const float first = m_style == Style::Attack ? 34 : 58;
    const float y = m_style == Style::Attack ? 31 : 37;
    for (int slot = 0; slot < count; ++slot) {
        auto* button = kit::faceButton(m_deckView->getContainer(), kit::sprite(tierImage(1)), nullptr,
                                       {first + kSlot * static_cast<float>(slot), y},
                                       [this](kit::Button* tapped) { _onPickItem(tapped); });
        button->setTag(slot);
        button->setPassesTouchesOn(true);
        button->setSound(SoundId::None);
        button->setVisible(false);
        m_deckButtons[slot] = button;
    }
    // The loop variable is a reference to the pointer, so the assignment fills m_ghosts itself.
    // The ghosts sit in the scrolled container and so share the buttons' coordinates and move with
    // them.
    for (Node*& ghost : m_ghosts) {
        ghost = kit::group(m_deckView->getContainer(), {}, 1);
        ghost->setVisible(false);
    }
}

void PopupSiegeDeckWindow::__InitInvenLayer() {
    kit::label(m_background, kInvenTitle,
               {.at = {16, 112}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(m_background, kInvenHint,
               {.at = {87, 112}, .size = 9, .color = palette::kTaupe, .anchor = anchor::kLeft});

    m_invenView = m_background->addChild(make<ScrollView>(Size{454, 68}));
    m_invenView->setPosition(7, 39);
    m_invenView->setDirection(ScrollView::Direction::Horizontal);
    m_invenView->setContainerSize({10, 68});

    // Tabs count from 1 and the tab for all classes comes last, so index 0 of m_classTabs and
    // m_removedMarks is not used.
    for (int tab = 1; tab <= DeckManager::kAllClasses; ++tab) {
        const float x = 45 + 54 * static_cast<float>(tab - 1);
        kit::Button* button = pictureButton(m_background, "ui_nonpack/multi_unitsetting_unitlist_bg_normal.png",
                                            "ui_nonpack/multi_unitsetting_unitlist_bg_selected.png",
                                            "ui_nonpack/multi_unitsetting_unitlist_bg_selected.png", {x, 23},
                                            [this, tab](kit::Button*) { _onSelectClass(tab); });
        button->setGuarded(false);
        button->setSound(SoundId::None);
        const Vec2 centre = button->getContentCenter();
        NewObjectManager* marks = NewObjectManager::sharedInstance();
        // The badge on the last tab counts new units of every class, while the others count their
        // own class only. No badge is made for zero.
        int fresh = 0;
        if (tab == DeckManager::kAllClasses) {
            kit::label(button, kAll, {.at = centre + Vec2{0, 3}, .size = 10, .color = palette::kGold, .z = 1});
            kit::label(button,
                       fmt::format("{}/{}", ItemDataManager::sharedItemDataManager()->getUsingUnitSlotCount(),
                                   GameDataManager::sharedGameDataManager()->getUnitInvenSize()),
                       {.at = centre - Vec2{0, 7}, .size = 7, .z = 1});
            fresh = marks->GetBadgeInfo(BadgeSlot::NewUnit);
        } else {
            kit::image(button,
                       fmt::format("ui_nonpack/team_unitlist_tab_{}.png", TeamUIManager::getStrFileNameUnit(tab)),
                       {.at = centre, .z = 1});
            // One energy icon for each point the class costs, stacked upwards: a class costing 3
            // has them at heights 8, 13 and 18.
            for (int pip = 0; pip < energyOf(tab); ++pip) {
                kit::image(button, "ui_nonpack/common_icon_tankenergy.png",
                           {.at = {47, 8.0f + 5.0f * static_cast<float>(pip)}, .z = 1});
            }
            fresh = marks->getNewClassCount(tab);
        }
        if (fresh > 0) button->addChild(TeamUIManager::makeBadgeSprite(BadgeKind::New, fresh), 2)->setPosition(43, 26);
        m_removedMarks[tab] =
            kit::image(button, "ui_nonpack/multi_unitsetting_deletedclass.png", {.at = centre, .z = 3});
        // Hidden by opacity and not by visibility, because __FlashRemovedClass shows the mark by
        // raising the opacity and fading it out again.
        m_removedMarks[tab]->setOpacity(0);
        m_classTabs[tab] = button;
        kit::image(m_background, "ui_nonpack/multi_unitsetting_unitlist_tab_seperator.png", {x + 27, 23});
    }
    kit::image(m_background, "ui_nonpack/multi_unitsetting_unitlist_tab_seperator.png", {18, 23});
    kit::image(m_background, "ui_nonpack/multi_unitsetting_unitlist_bg_side.png", {12, 23});
    kit::image(m_background, "ui_nonpack/multi_unitsetting_unitlist_bg_side.png", {.at = {456, 23}, .flipped = true});

    m_deleteArea =
        kit::image(m_background, "ui_nonpack/multi_unitsetting_unitdeletearea.png", {.at = {234, 81}, .z = 5});
    m_deleteArea->setVisible(false);
}

// Builds the inventory pool as a vector without holes, so its size tells how many places can be
// shown. A list index has to be checked against that size before it is used here.
void PopupSiegeDeckWindow::__InitInvenUnitButtons() {
    const int count = std::min(ItemDataManager::sharedItemDataManager()->getUsingUnitSlotCount(), kMaxInvenButtons);
    for (int slot = 0; slot < count; ++slot) {
        auto* button = kit::faceButton(m_invenView->getContainer(), kit::sprite(tierImage(1)), nullptr,
                                       {32 + kSlot * static_cast<float>(slot), 34},
                                       [this](kit::Button* tapped) { _onPickItem(tapped); });
        button->setTag(slot);
        button->setPassesTouchesOn(true);
        button->setSound(SoundId::None);
        button->setVisible(false);
        m_invenButtons.push_back(button);
    }
}

void PopupSiegeDeckWindow::__InitOuter() {
    kit::button(this, kit::kCloseButton, {215, 171}, [this](kit::Button*) { _onClose(); })->setSound(SoundId::None);
    kit::image(this,
               m_style == Style::Attack ? "ui_nonpack/common_partysetting_title_icon.png"
                                        : "ui_nonpack/multidefense_title_icon.png",
               {-208, 171});
    if (m_style == Style::Attack) {
        kit::Button* start = kit::button(
            this, {.image = "ui_nonpack/common_b_start_normal.png", .pressed = "ui_nonpack/common_b_start_tap.png"},
            {170, -91}, [this](kit::Button*) { _onStart(); });
        start->setSound(SoundId::None);
        kit::label(start, kStart, {.at = start->getContentCenter(), .size = 15, .outline = true, .z = 1});

        auto* summary = kit::image(this, "ui_nonpack/multi_unitsetting_classinfo_bg.png", {134, 171});
        // Indexed by unit class, so the first entry is only a filler. Classes 1 to 3 form the
        // upper row and 4 to 7 the lower one.
        constexpr std::array<Vec2, 8> kAt{Vec2{}, {30, 28}, {61, 28}, {92, 28}, {25, 16}, {49, 16}, {73, 16}, {97, 16}};
        for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
            const std::string icon =
                fmt::format("ui_nonpack/team_unitlist_tab_{}.png", TeamUIManager::getStrFileNameUnit(unitClass));
            auto* picture = kit::image(summary, icon, {.at = kAt[unitClass], .scale = 0.7f});
            // The bounding box takes the icon's 0.7 scale into account, so the number starts 7
            // points right of the edge as drawn.
            m_classCounts[unitClass] =
                kit::label(summary, "0",
                           {.at = kAt[unitClass] + Vec2{picture->getBoundingBox().size().width / 2 + 7, 0},
                            .size = 8,
                            .anchor = anchor::kLeft});
        }
    }
    // Drawn above the unit panel, which sits at 10, so a dragged icon is not covered by it.
    m_dragLayer = kit::screenGroup(this, 20);
    m_dragLayer->setVisible(false);
}

void PopupSiegeDeckWindow::__InitUnitStatLayer() {
    m_unitPanel = kit::image(this, "ui_nonpack/multi_unitsetting_unitdesc_bg.png", {.at = {-68, -92}, .z = 10});
    // Needed so that the fade in __ShowUnitInfo takes the panel's content along with its
    // background.
    m_unitPanel->setCascadeOpacityEnabled(true);
    m_unitPanel->setVisible(false);
}

// Returns a button without a parent, which the caller has to add, or null when the unit or its
// template is missing.
Node* PopupSiegeDeckWindow::__MakeUnitMenuitem(const std::string& uniqueId, bool enabled, bool showEnergy) {
    const ItemDataUnitPtr unit = unitOf(uniqueId);
    const CharacterTemplate* row = rowOf(unit.get());
    if (!row) return nullptr;
    // Called once for each look, because the two looks cannot share child nodes.
    const auto face = [&](bool pressed) {
        Sprite* back = kit::sprite(tierImage(row->tier));
        kit::image(back, UtilString::getUnitIconFilename(row->resource_name), {.at = back->getContentCenter(), .z = 1});
        back->addChild(makeStars(*unit, row->tier), 2)->setPosition(back->getContentWidth() / 2, 50);
        if (showEnergy) {
            kit::image(back, fmt::format("ui_nonpack/unit_energy{}.png", energyOf(row->class_)),
                       {.at = {30, 10.5f}, .z = 3});
        }
        if (pressed)
            kit::image(back, "ui_nonpack/b_unit_tap.png", {.at = back->getContentCenter(), .z = 4})
                ->setColor(palette::kPressed);
        if (!enabled) {
            back->setColor(kTint);
            kit::label(back, kUnavailable, {.at = {27, 27}, .size = 9, .color = palette::kRed, .z = 5});
        }
        return back;
    };
    auto* button = make<kit::Button>(face(false), face(true));
    button->setEnabled(enabled);
    return button;
}

// Slots count from 1 while m_items counts from 0, hence the subtraction. A missing unit, an empty
// slot or a missing picture gives null, and the empty slot picture underneath stays in view.
Node* PopupSiegeDeckWindow::__MakeEquipMenuItem(const std::string& uniqueId, int slot) {
    const ItemDataUnitPtr unit = unitOf(uniqueId);
    if (!unit) return nullptr;
    const ItemDataItem& item = unit->m_items.at(slot - 1);
    if (item.m_templateId == 0) return nullptr;
    Sprite* normal = TeamUIManager::getEquipItemSpriteInven(item.m_templateId);
    Sprite* pressed = TeamUIManager::getEquipItemSpriteInven(item.m_templateId);
    if (!normal || !pressed) return nullptr;
    kit::image(pressed, "ui_nonpack/item_slot_tap.png", {.at = pressed->getContentCenter(), .z = 5})
        ->setColor(palette::kPressed);
    auto* button = make<kit::Button>(normal, pressed, [this](kit::Button* tapped) { _onItemInfo(tapped->getTag()); });
    button->setSound(SoundId::None);
    button->setScale(0.7f);
    // The tag carries the slot number to _onItemInfo, which turns it back into an index.
    button->setTag(slot);
    if (item.m_strengthenLevel > 0) {
        kit::label(button, fmt::format("+{}", item.m_strengthenLevel),
                   {.at = {22, 30}, .size = 8, .outline = true, .z = 6});
    }
    return button;
}

void PopupSiegeDeckWindow::__UpdateUnitButton(kit::Button* button, const std::string& uniqueId, int state) {
    // Hidden first, so a unit or template that cannot be found leaves an empty place and not the
    // face of the button's previous unit.
    button->setVisible(false);
    const ItemDataUnitPtr unit = unitOf(uniqueId);
    const CharacterTemplate* row = rowOf(unit.get());
    if (!row) return;
    button->setVisible(true);
    // The name is the link from a button back to its unit: taps, ghosts and the item popup all
    // read the id from here.
    button->setName(uniqueId);
    button->setOpacity(255);
    // Drops the old face together with its selection frame and mark. A refresh therefore loses the
    // visible selection, and __UpdatePickItem has to put it back where it should persist.
    button->removeAllChildren();

    const std::string back = tierImage(row->tier);
    auto* normal = kit::sprite(back);
    auto* pressed = kit::sprite(back);
    button->setNormalImage(normal);
    button->setPressedImage(pressed);
    // The parent tells which pool the button belongs to, and with it whether the mark is the one
    // for clearing or for adding.
    __DressUnitFace(button, *unit, button->getParent() == m_deckView->getContainer());

    // Only an addable unit is shown in full colour. Units in the deck are passed in as addable, so
    // they are not greyed for the cost or set they themselves take up.
    const bool full = state == kStateAddable;
    const Color3 tint = full ? palette::kWhite : kTint;
    normal->setColor(tint);
    pressed->setColor(tint);
    // The icon is a child with a colour of its own, so tinting the two backgrounds is not enough.
    button->getChildByTag(kIconTag)->setColor(tint);
    button->getChildByTag(kRefusedTag)->setVisible(!full);
}

// Adds to the common unit face the parts this popup switches on and off. The refused label is left
// visible here, so both callers set its state afterwards.
void PopupSiegeDeckWindow::__DressUnitFace(Node* face, const ItemDataUnit& unit, bool inDeck) {
    kit::unitFace(face, unit,
                  {.icon = kIconTag,
                   .stars = kStarsTag,
                   .enchant = kEnchantTag,
                   .plate = kPlateTag,
                   .energy = kEnergyTag,
                   .frame = kFrameTag});
    Node* plate = face->getChildByTag(kPlateTag);
    // Replaces the kit's own tags on the plate's texts with the ones this popup uses. From here on
    // the kit's tags no longer find them.
    plate->getChildByTag(kit::kLevelCaptionTag)->setTag(kPrefixTag);
    plate->getChildByTag(kit::kLevelNumberTag)->setTag(kLevelTag);
    const Vec2 centre = face->getContentCenter();
    kit::label(face, kUnavailable, {.at = {27, 27}, .size = 9, .color = palette::kRed, .z = 8})->setTag(kRefusedTag);
    Node* fresh = face->addChild(TeamUIManager::MakeNewBadge(), 5, kNewTag);
    fresh->setPosition(centre);
    fresh->setVisible(NewObjectManager::sharedInstance()->IsNewUnit(unit.m_uniqueId));
    auto* mark = kit::image(
        face, inDeck ? "ui_nonpack/multi_unitsetting_clear_normal.png" : "ui_nonpack/multi_unitsetting_add_normal.png",
        {.at = centre, .z = 9});
    mark->setTag(kMarkTag);
    mark->setVisible(false);
}

void PopupSiegeDeckWindow::__DressGhost(Node* ghost, const kit::Button& button) {
    // Cleared before the lookup, so a ghost whose unit is gone stays empty and does not show its
    // last unit.
    ghost->removeAllChildren();
    const ItemDataUnitPtr unit = unitOf(button.getName());
    const CharacterTemplate* row = rowOf(unit.get());
    if (!row) return;
    Sprite* face = kit::sprite(tierImage(row->tier));
    ghost->addChild(face);
    __DressUnitFace(face, *unit, true);
    // The ghost shows what its button showed at that moment, and no selection frame.
    for (const int tag : {kRefusedTag, kNewTag, kEnchantTag, kMarkTag}) {
        const Node* shown = button.getChildByTag(tag);
        face->getChildByTag(tag)->setVisible(shown && shown->isVisible());
    }
}

// What is shown

void PopupSiegeDeckWindow::__RefreshTabSelect(DeckType type) {
    m_deckType = type;
    for (int tab = 0; tab < static_cast<int>(m_deckTabs.size()); ++tab) {
        if (m_deckTabs[tab]) setChosen(m_deckTabs[tab], tab == static_cast<int>(type));
    }
    // The inventory is not refreshed here. Its greying depends on the chosen deck, so a caller
    // that changes the deck must follow up with an inventory refresh, as _onSelectTab and
    // initWindow do.
    __RefreshDeckUnit();
}

void PopupSiegeDeckWindow::__RefreshClassTab(int classTab) {
    m_classTab = classTab;
    for (int tab = 1; tab < static_cast<int>(m_classTabs.size()); ++tab) setChosen(m_classTabs[tab], tab == classTab);
    __RefreshInvenUnit();
}

// The furthest the deck may scroll, as a negative offset. Up to seven units fit without scrolling
// and give 0; ten give 420 - 600 = -180, which brings the last seven into view.
float PopupSiegeDeckWindow::__DeckLowestOffset() const {
    const int count = static_cast<int>(m_deckList.size());
    return count < 8 ? 0 : 420 - kSlot * static_cast<float>(count);
}

float PopupSiegeDeckWindow::__InvenLowestOffset() const {
    const int count = static_cast<int>(m_invenList.size());
    return count > 7 ? 420 - kSlot * static_cast<float>(count) : 0;
}

namespace {
// Brings an offset back into the range from lowest to 0. With lowest at -180, an offset of -240
// becomes -180 and one of 15 becomes 0. Since lowest is never above 0 for these lists, at most one
// of the two tests can apply.
void clampOffset(ScrollView* view, float lowest) {
    const float x = view->getContentOffset().x;
    if (x < lowest) view->setContentOffset({lowest, 0});
    if (x > 0) view->setContentOffset({0, 0});
}
}  // namespace

void PopupSiegeDeckWindow::__ClampLists() {
    clampOffset(m_deckView, __DeckLowestOffset());
    clampOffset(m_invenView, __InvenLowestOffset());
}

void PopupSiegeDeckWindow::__RefreshDeckUnit() {
    m_deckList = decks().GetDeckList(m_deckType);
    const int count = static_cast<int>(m_deckList.size());
    if (m_style == Style::Attack) {
        // Sorts the copy in m_deckList and leaves the DeckManager's order alone. In the attack
        // layout a button's slot is therefore a place in the sorted view, not in the stored deck.
        std::ranges::stable_sort(m_deckList, m_sortMode == 1 ? compareDeckByGrade : compareDeckByClass);
        // Index 0 is unused. A class outside the hero range is skipped, so it can neither be
        // counted nor write past the array.
        std::array<int, 8> perClass{};
        for (const UnitDeckData& entry : m_deckList) {
            if (entry.unitClass >= 1 && entry.unitClass <= kHeroClassCount) ++perClass[entry.unitClass];
        }
        for (int unitClass = 1; unitClass <= kHeroClassCount; ++unitClass) {
            m_classCounts[unitClass]->setText(fmt::format("{}", perClass[unitClass]));
        }
    }
    m_deckView->setContainerSize({kSlot * static_cast<float>(count) + 28, 74});
    // The list may have become shorter, and the old offset could then point past its end.
    clampOffset(m_deckView, __DeckLowestOffset());
    __RefreshTabGauge();
    if (m_flagLayer) m_flagLayer->setVisible(count > 0);

    // Goes through all places and not just the filled ones, so that buttons left over from a
    // longer deck are hidden.
    for (int slot = 0; slot < kMaxDeckButtons; ++slot) {
        if (kit::Button* button = m_deckButtons[slot]) {
            if (slot < count) {
                __UpdateUnitButton(button, m_deckList[slot].uniqueId, kStateAddable);
            } else {
                button->setVisible(false);
            }
        }
        if (m_flags[slot]) m_flags[slot]->setOpacity(slot < count ? 255 : 76);
    }
    m_emptyHint->setVisible(count == 0);
}

void PopupSiegeDeckWindow::__RefreshTabGauge() {
    // Every tab tells its own deck's cost, so the player sees what room the other towers have.
    for (int type = 0; type < static_cast<int>(m_deckTabs.size()); ++type) {
        kit::Button* tab = m_deckTabs[type];
        if (!tab) continue;
        const DeckType deck{type};
        const int maximum = decks().GetDeckMaxCost(deck);
        const int remain = decks().GetDeckRemainCost(deck);
        auto* bar = tab->getChildByName<Sprite>("bar");
        // The rectangle crops the picture, so the bar is cut off and not squeezed. The bar stands
        // for what remains and the text for what is used: with 5 of 20 left it is a quarter of 62
        // wide, 15.5, beside the text 15 / 20.
        bar->setTextureRect({0, 0, 62 * std::clamp(decks().GetDeckRemainRate(deck), 0.0f, 1.0f), 8});
        tab->getChildByName<Label>("cost")->setText(remain <= 0 ? fmt::format("FULL / {}", maximum)
                                                                : fmt::format("{} / {}", maximum - remain, maximum));
    }
}

void PopupSiegeDeckWindow::__RefreshInvenUnit() {
    m_invenList.clear();
    // Only the ids are kept, so the units are looked up afresh whenever a button is dressed or
    // tapped.
    for (const ItemDataUnitPtr& unit : decks().GetUseableUnitListByClass(m_deckType, m_classTab)) {
        m_invenList.push_back(unit->m_uniqueId);
    }
    const int count = static_cast<int>(m_invenList.size());
    m_invenView->setContainerSize({kSlot * static_cast<float>(count) + 10, 68});
    clampOffset(m_invenView, __InvenLowestOffset());
    for (int slot = 0; slot < static_cast<int>(m_invenButtons.size()); ++slot) {
        if (slot < count) {
            // Availability is worked out anew for each shown unit, so this refresh must follow any
            // change to the deck's cost or sets.
            __UpdateUnitButton(m_invenButtons[slot], m_invenList[slot], __IsEnableUnit(m_invenList[slot]));
        } else {
            m_invenButtons[slot]->setVisible(false);
        }
    }
}

void PopupSiegeDeckWindow::__ShowUnitInfo(const std::string& uniqueId) {
    const ItemDataUnitPtr unit = unitOf(uniqueId);
    const CharacterTemplate* row = rowOf(unit.get());
    if (!row) return __HideUnitInfo();
    // The panel itself stays while its content is thrown away and rebuilt, so nothing of the
    // previous unit can remain.
    removeAndClear(m_panelContent);
    m_panelContent = kit::group(m_unitPanel);

    if (Node* face = __MakeUnitMenuitem(uniqueId, true, false)) {
        m_panelContent->addChild(face);
        face->setPosition(9 + face->getContentWidth() / 2, 9 + face->getContentHeight() / 2);
    }
    const Color3 tierColor = TeamUIManager::getTierColor(row->tier);
    auto* plate = kit::image(m_panelContent, "ui_nonpack/b_unit_lvl_bg.png", {76, 48});
    plate->setColor(tierColor);
    kit::lineUp({kit::label(plate, fmt::format("{}.", kit::Text(kLevelPrefix).value), {.size = 6, .color = tierColor}),
                 kit::label(plate, fmt::format("{}", unit->m_level), {.size = 7, .color = tierColor})},
                plate->getContentCenter(), anchor::kCenter, 1);
    // The label is made even when there is no enchant level, because the name beside it is placed
    // by its width.
    auto* enchant =
        kit::label(m_panelContent, unit->m_strengthenLevel > 0 ? fmt::format("+{}", unit->m_strengthenLevel) : "",
                   {.at = {93, 48}, .size = 13, .anchor = anchor::kLeft, .outline = true});
    kit::label(m_panelContent, row->text1_id,
               {.at = {93 + enchant->getContentWidth() + 2, 48},
                .size = 13,
                .color = tierColor,
                .anchor = anchor::kLeft,
                .outline = true});

    for (int slot = 1; slot <= ItemDataUnit::kEquipSlots; ++slot) {
        const Vec2 at{74 + 26.0f * static_cast<float>(slot - 1), 23};
        auto* empty = kit::image(m_panelContent, "ui_nonpack/item_slot_disable.png", {.at = at, .scale = 0.7f});
        // Drawn for all slots first. An equipped item's button is laid over it with a higher
        // order, so an empty slot needs no case of its own.
        empty->setTag(kFirstEquipTag + slot - 1);
        empty->setOpacity(76);
        kit::image(empty, fmt::format("ui_nonpack/team_unit_equip_icon_{:02d}.png", slot), empty->getContentCenter())
            ->setOpacity(76);
    }
    for (const ItemDataItem& item : unit->m_items) {
        if (item.m_templateId == 0 || item.m_class < 1 || item.m_class > ItemDataUnit::kEquipSlots) continue;
        // The item's class is used as its slot number. This relies on an item of class n lying at
        // index n - 1 of m_items, since that is where __MakeEquipMenuItem reads it.
        if (Node* button = __MakeEquipMenuItem(uniqueId, item.m_class)) {
            m_panelContent->addChild(button, 1);
            button->setPosition(74 + 26.0f * static_cast<float>(item.m_class - 1), 23);
        }
    }

    struct Stat {
        std::string_view icon;
        ItemOptionType kind;
        float y;
    };
    constexpr std::array kStats{Stat{"ui_nonpack/unitstat_icon_str.png", ItemOptionType::AttackPower, 50},
                                Stat{"ui_nonpack/unitstat_icon_hp.png", ItemOptionType::MaxHP, 34},
                                Stat{"ui_nonpack/unitstat_icon_def.png", ItemOptionType::DefensivePower, 18}};
    for (const Stat& stat : kStats) {
        kit::image(m_panelContent, stat.icon, {.at = {234, stat.y}, .scale = 0.85f});
        const int base = static_cast<int>(std::lround(unit->m_baseStats[stat.kind]));
        // The difference is rounded, not the two totals. A base of 100.4 and a full value of 110.2
        // are shown as 100 and (+10), because 9.8 rounds up.
        const int bonus = static_cast<int>(std::lround(unit->m_fullStats[stat.kind] - unit->m_baseStats[stat.kind]));
        auto* value =
            kit::label(m_panelContent, UtilString::getNumberString(base),
                       {.at = {243, stat.y}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
        if (bonus == 0) continue;
        const std::string amount = UtilString::getNumberString(bonus);
        kit::label(m_panelContent, bonus > 0 ? fmt::format("(+{})", amount) : fmt::format("({})", amount),
                   {.at = {243 + value->getContentWidth(), stat.y},
                    .size = 9,
                    .color = palette::kBrown,
                    .anchor = anchor::kLeft});
    }

    // Stopping the old slide and fade keeps a quick change of units from running two of each. The
    // panel then rises 30 points in 0.1 seconds while it fades in from 100.
    m_unitPanel->stopAllActions();
    m_unitPanel->setVisible(true);
    m_unitPanel->setPosition(-68, -122);
    m_unitPanel->setOpacity(100);
    m_unitPanel->runAction(act::easeOut(act::moveTo(0.1f, {-68, -92}), 3));
    m_unitPanel->runAction(act::fadeIn(0.1f));
}

void PopupSiegeDeckWindow::__HideUnitInfo() {
    m_unitPanel->stopAllActions();
    m_unitPanel->setVisible(false);
}

// Has to run while m_selected still shows the chosen unit, that is before a refresh gives the
// pooled button to another one.
void PopupSiegeDeckWindow::__ClearSelection() {
    if (m_selected) {
        m_selected->getChildByTag(kFrameTag)->setVisible(false);
        m_selected->getChildByTag(kMarkTag)->setVisible(false);
    }
    m_selected = nullptr;
    __HideUnitInfo();
}

// Moves the selection to one button. The mark tells the player that a second tap will add or
// remove the unit, so the caller asks for it only when that tap would have an effect.
void PopupSiegeDeckWindow::__Select(kit::Button* button, bool withMark) {
    if (m_selected && m_selected != button) {
        m_selected->getChildByTag(kFrameTag)->setVisible(false);
        m_selected->getChildByTag(kMarkTag)->setVisible(false);
    }
    m_selected = button;
    button->getChildByTag(kFrameTag)->setVisible(true);
    Node* mark = button->getChildByTag(kMarkTag);
    mark->setVisible(false);
    if (withMark) popMark(mark, 0.1f);
    __ShowUnitInfo(button->getName());
}

// Finds the unit with m_pickedId again after the lists have changed, since it may now sit on
// another button or in the other list. The deck is searched before the inventory. With no id, or
// no button for it, the selection is dropped and the panel hidden.
void PopupSiegeDeckWindow::__UpdatePickItem() {
    const auto inDeck = std::ranges::find(m_deckList, m_pickedId, &UnitDeckData::uniqueId);
    const auto inInven = std::ranges::find(m_invenList, m_pickedId);
    kit::Button* button = nullptr;
    ScrollView* view = nullptr;
    float lowest = 0;
    int index = -1;
    if (!m_pickedId.empty() && inDeck != m_deckList.end()) {
        index = static_cast<int>(inDeck - m_deckList.begin());
        button = index < kMaxDeckButtons ? m_deckButtons[index] : nullptr;
        view = m_deckView;
        lowest = __DeckLowestOffset();
    } else if (!m_pickedId.empty() && inInven != m_invenList.end()) {
        index = static_cast<int>(inInven - m_invenList.begin());
        button = index < static_cast<int>(m_invenButtons.size()) ? m_invenButtons[index] : nullptr;
        view = m_invenView;
        lowest = __InvenLowestOffset();
    }
    if (!button) {
        m_selected = nullptr;
        return __HideUnitInfo();
    }
    m_selected = button;
    button->getChildByTag(kFrameTag)->setVisible(true);
    // A unit in the deck can be removed at any time, while one in the inventory gets its mark only
    // if it may be added.
    const bool withMark = view == m_deckView || __IsEnableUnit(m_pickedId) == kStateAddable;
    if (withMark) popMark(button->getChildByTag(kMarkTag), 0.05f);
    __ShowUnitInfo(m_pickedId);

    // The first place at least partly in view: an offset of -150 gives 2.5, cut to 2. Places 2 to
    // 8 then count as visible and the list does not move.
    const int first = static_cast<int>(-view->getContentOffset().x / kSlot);
    if (index >= first && index <= first + 6) return;
    // Puts the unit into the seventh place of the view, then keeps the result in range. Index 9
    // gives 360 - 540 = -180, while index 3 would give 180 and is held at 0.
    view->setContentOffset({std::max(std::min(360 - kSlot * static_cast<float>(index), 0.0f), lowest), 0});
}

// Availability and the sort orders

int PopupSiegeDeckWindow::__IsEnableUnit(const std::string& uniqueId) const {
    const ItemDataUnitPtr unit = unitOf(uniqueId);
    const CharacterTemplate* row = rowOf(unit.get());
    if (!row) return kStateMissing;
    // An exact fit is allowed: with 3 points left, a unit costing 3 passes this test.
    if (decks().GetDeckRemainCost(m_deckType) < energyOf(row->class_)) return kStateTooCostly;
    if (m_style == Style::Attack) {
        // The attack deck only has to be free of repeats within itself, whereas a defence unit is
        // checked against all three towers.
        return decks().IsUseSameGrade(m_deckType, row->set_id) ? kStateSetTaken : kStateAddable;
    }
    const bool taken =
        std::ranges::any_of(kDefenceDecks, [&](DeckType deck) { return decks().IsUseSameGrade(deck, row->set_id); });
    return taken ? kStateSetTaken : kStateAddable;
}

namespace {
/// The keys of one entry, or none when its unit or template is missing; such entries go last.
struct SortKeys {
    int unitClass, tier, level, enchant, templateId;
};
std::optional<SortKeys> keysOf(const UnitDeckData& entry) {
    const ItemDataUnitPtr unit = unitOf(entry.uniqueId);
    const CharacterTemplate* row = rowOf(unit.get());
    if (!row) {
        // Reports the broken entry, but the sort goes on when the assertion does not stop the
        // program, so compareBy must cope with the empty result.
        assertFailed("CharacterTemplate does not exist");
        return std::nullopt;
    }
    return SortKeys{row->class_, row->tier, unit->m_level, unit->m_strengthenLevel, row->id};
}
// Builds a tuple from each side's keys and compares them field by field, the first difference
// deciding.
template <class Order>
bool compareBy(const UnitDeckData& a, const UnitDeckData& b, Order order) {
    const std::optional<SortKeys> left = keysOf(a);
    const std::optional<SortKeys> right = keysOf(b);
    // A valid entry comes before a broken one, and two broken ones count as equal. The sort needs
    // this: if both could come before each other, its ordering rule would be violated.
    if (!left || !right) return left.has_value() && !right;
    return order(*left) < order(*right);
}
}  // namespace

// Class ascends and the negated keys descend. Within one class, tier 5 comes before tier 3 because
// -5 is less than -3.
bool PopupSiegeDeckWindow::compareDeckByClass(const UnitDeckData& a, const UnitDeckData& b) {
    return compareBy(a, b, [](const SortKeys& k) {
        return std::tuple{k.unitClass, -k.tier, -k.level, -k.enchant, -k.templateId};
    });
}

// Tier, level and enchant decide before the class does, so the strongest units lead and the class
// only separates units equal in all three.
bool PopupSiegeDeckWindow::compareDeckByGrade(const UnitDeckData& a, const UnitDeckData& b) {
    return compareBy(a, b, [](const SortKeys& k) {
        return std::tuple{-k.tier, -k.level, -k.enchant, k.unitClass, -k.templateId};
    });
}

// Editing

void PopupSiegeDeckWindow::_onPickItem(kit::Button* button) {
    if (!acceptsTaps() || m_dragging || decks().IsDrag()) return;
    kit::playClick();
    // A copy, because the edits below may end in a refresh that renames the pooled buttons while
    // the id is still in use.
    const std::string uniqueId = button->getName();
    const int availability = __IsEnableUnit(uniqueId);
    const bool inDeck = decks().IsUseUnit(m_deckType, uniqueId);
    // The first tap selects and the second acts. The selection is cleared before the edit, as the
    // button may show a different unit afterwards.
    if (button == m_selected) {
        __ClearSelection();
        // Being in the deck is tested before availability. A unit there may itself use up the cost
        // or hold the set, and would then count as refused although it can be removed.
        if (inDeck) return __RemoveUnit(uniqueId);
        if (availability == kStateSetTaken) return kit::showMessage(kSetTaken);
        if (availability == kStateAddable) __AddUnit(uniqueId, -1);
        return;
    }
    __Select(button, inDeck || availability == kStateAddable);
}

// Adds a unit before the given place, or at the end when the position is negative.
void PopupSiegeDeckWindow::__AddUnit(const std::string& uniqueId, int position) {
    const ItemDataUnitPtr unit = unitOf(uniqueId);
    const CharacterTemplate* row = rowOf(unit.get());
    if (!row) return;
    UnitDeckData entry = UnitDeckData::of(uniqueId, *row);
    entry.cost = energyOf(row->class_);
    entry.setId = row->set_id;
    const int end = static_cast<int>(m_deckList.size());
    const int at = position < 0 ? end : position;
    // The DeckManager has the last word. If it refuses, the screen and m_changed stay as they
    // were.
    if (!decks().InsertUnitToDeck(m_deckType, at, entry)) return;
    m_changed = true;
    // At the end no other unit has to make room, so the lists are simply redrawn. An insertion
    // further forward starts an effect instead, and m_deckList is still the old list at that
    // moment.
    if (at >= end) {
        __ClearSelection();
        __RefreshDeckUnit();
        __RefreshInvenUnit();
        return __UpdatePickItem();
    }
    __StartInsertEffect(at);
}

void PopupSiegeDeckWindow::__RemoveUnit(const std::string& uniqueId) {
    // The index and class are read from the shown list before the removal, because the effect
    // needs the place the unit had on screen. A unit not found gives -1 and class 0, and
    // __FlashRemovedClass ignores the latter.
    const auto found = std::ranges::find(m_deckList, uniqueId, &UnitDeckData::uniqueId);
    const int index = found == m_deckList.end() ? -1 : static_cast<int>(found - m_deckList.begin());
    const int unitClass = found == m_deckList.end() ? 0 : found->unitClass;
    decks().RemoveUnitToDeck(m_deckType, uniqueId);
    m_changed = true;
    __StartRemoveEffect(index);
    __FlashRemovedClass(unitClass);
}

// Moves a unit within the deck. The index names the gap to drop it into, counted while the unit is
// still in its old place.
void PopupSiegeDeckWindow::__MoveUnit(const std::string& uniqueId, int index) {
    const auto found = std::ranges::find(m_deckList, uniqueId, &UnitDeckData::uniqueId);
    if (found == m_deckList.end()) return;
    const int from = static_cast<int>(found - m_deckList.begin());
    if (index == from) return;
    // Copied, because the entry has to be inserted again after the DeckManager has removed it.
    const UnitDeckData entry = *found;
    decks().RemoveUnitToDeck(m_deckType, uniqueId);
    // Taking the unit out shifts those behind it one place forward. Dragging slot 1 to gap 4 thus
    // ends at index 3.
    if (from < index) --index;
    if (!decks().InsertUnitToDeck(m_deckType, index, entry)) {
        // The unit left its place and must have it back.
        decks().InsertUnitToDeck(m_deckType, from, entry);
        return;
    }
    // Dropping into the gap right behind the unit ends where it began: from 2 to gap 3 becomes 2
    // again. The view is redrawn, but m_changed is not set by it.
    if (index == from) {
        __ClearSelection();
        __RefreshDeckUnit();
        return __UpdatePickItem();
    }
    m_changed = true;
    // Both effects take the lower index first, so the arguments swap with the direction.
    if (from < index) return __StartMoveToBackEffect(from, index);
    __StartMoveToFrontEffect(index, from);
}

void PopupSiegeDeckWindow::__FlashRemovedClass(int unitClass) {
    if (unitClass < 1 || unitClass > kHeroClassCount || !m_removedMarks[unitClass]) return;
    Sprite* mark = m_removedMarks[unitClass];
    // Stopping the running fade and starting again from full opacity makes each of several quick
    // removals flash.
    mark->stopAllActions();
    mark->setOpacity(255);
    mark->runAction(act::fadeOut(0.5f));
}

void PopupSiegeDeckWindow::_onSelectTab(DeckType type) {
    if (!acceptsTaps()) return;
    kit::playClick();
    // The new deck starts at its first unit, and not at the offset the player had reached in the
    // previous one.
    m_deckView->setContentOffset({0, 0});
    __ClearSelection();
    __RefreshTabSelect(type);
    // Remaining cost and taken sets belong to the deck, so the same inventory can be greyed
    // differently under another tab.
    __RefreshInvenUnit();
}

void PopupSiegeDeckWindow::_onSelectClass(int classTab) {
    if (!acceptsTaps()) return;
    kit::playClick();
    m_invenView->setContentOffset({0, 0});
    __ClearSelection();
    // Only the inventory is redrawn, since choosing a class changes nothing in the deck.
    __RefreshClassTab(classTab);
}

void PopupSiegeDeckWindow::_onSortByClass() {
    if (m_sortMode == 0) return;
    m_sortMode = 0;
    setChosen(m_sortByClass, true);
    setChosen(m_sortByGrade, false);
    // Sorting needs no more than the deck list, which is fetched and sorted anew; cost and
    // inventory stay the same.
    __RefreshDeckUnit();
}

void PopupSiegeDeckWindow::_onSortByGrade() {
    if (m_sortMode == 1) return;
    m_sortMode = 1;
    setChosen(m_sortByGrade, true);
    setChosen(m_sortByClass, false);
    __RefreshDeckUnit();
}

void PopupSiegeDeckWindow::_onItemInfo(int slot) {
    if (!acceptsTaps() || !m_selected) return;
    kit::playClick();
    // The slot comes from the tapped item, but the unit comes from the selection, because the
    // panel shows the selected unit.
    const ItemDataUnitPtr unit = unitOf(m_selected->getName());
    if (!unit) return;
    const ItemDataItem& item = unit->m_items.at(slot - 1);
    // The popup is opened without arguments, so the item's details must be handed over here before
    // it opens.
    CookieManager::sharedCookieManager()->setItemInfo(item.m_uniqueId, static_cast<int>(item.m_category), item.m_class,
                                                      item.m_templateId, item.m_strengthenLevel);
    kit::open(PopupType::ItemInfo);
}

void PopupSiegeDeckWindow::__SaveDeck() {
    // The attack deck is saved each time, changed or not. The defence decks go to the server, so a
    // request is sent only after an edit.
    if (m_style == Style::Attack) {
        decks().SaveDeckData();
    } else if (m_changed) {
        NetworkManager::sharedNetworkManager()->requestWarfareSetDefenseUnits();
    }
    m_changed = false;
}

void PopupSiegeDeckWindow::_onClose() {
    if (!acceptsTaps()) return;
    kit::playClick();
    // Saved before the other popups are told, so that what they read on the refresh is the
    // finished deck.
    __SaveDeck();
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::SiegeDeckChanged);
    setDeleted(true);
}

void PopupSiegeDeckWindow::_onStart() {
    if (!acceptsTaps()) return;
    kit::playClick();
    __SaveDeck();
    // An empty deck is saved as well, but the popup then stays open with a message, so the player
    // can still add units.
    if (m_deckList.empty()) return kit::showMessage(kEmptyAttackDeck);
    // The deck in use is set before the notification goes out, so that a listener already finds it
    // chosen.
    decks().SetUsingDeckIndex(m_deckType);
    // Lives on the stack of this call, so a listener may read it during the notification but must
    // not keep the pointer.
    RefreshData data(static_cast<int>(m_deckType));
    notifications::post("DeckWindowOnStartButton", &data);
    setDeleted(true);
}
