// The party editor's list of units, and how a unit gets from there to the field.
#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Scheduler.h"
#include "popups/units/PartyField.h"
#include "popups/units/PopupPartyEditWindow.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/ScrollList.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

constexpr TextId kAll{6901};
constexpr TextId kListHint{720000053};
constexpr TextId kListTitle{720000055};
constexpr TextId kAutoSetting{720000057};

// The timer is found by this key together with the deck manager's drag scheduler, so scheduling
// and unscheduling must use the same pair.
constexpr std::string_view kDragTimer = "party_edit_drag";
constexpr float kDragSlack = 20;  // A finger that has moved further by the end of the delay is scrolling.
constexpr int kDraggedOpacity = 76;
constexpr float kTabStep = 54;
// Width of one unit's cell. The container's size and the scroll limit are worked out from it too,
// so they change along with it.
constexpr float kSlot = 60;

constexpr kit::TabLook kClassTab{.image = "ui_nonpack/multi_unitsetting_unitlist_bg_normal.png",
                                 .selected = "ui_nonpack/multi_unitsetting_unitlist_bg_selected.png"};
constexpr kit::ButtonLook kAutoButton{.image = "ui_nonpack/partyedit_b_autosetting_normal.png",
                                      .overlay = "ui_nonpack/partyedit_b_autosetting_tap.png"};

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}
NewObjectManager& marks() {
    return *NewObjectManager::sharedInstance();
}
// The tabs' energy icons and the energy picture on a unit's button both take their number from
// here, so they agree.
int energyOf(int unitClass) {
    return TemplateManager::sharedTemplateManager()->getRequireEnergyClass(unitClass);
}
// Classes count from 1: class 1 is centred at 45, class 2 at 99. Class 0 is no tab, but gives -9,
// from which the first separator is placed.
float tabX(int unitClass) {
    return 45 + kTabStep * static_cast<float>(unitClass - 1);
}

// The mark pops in: while it fades in, it grows from half size to 1.2 and then settles at 1. The
// two actions run side by side, the scaling for 0.15 seconds in total.
void showAddMark(Node* button) {
    Sprite* mark = kit::overlay(button, "ui_nonpack/multi_unitsetting_add_normal.png", 7);
    mark->setScale(0.5f);
    mark->setOpacity(0);
    mark->runAction(act::fadeIn(0.05f));
    mark->runAction(act::sequence(act::scaleTo(0.05f, 1.2f), act::scaleTo(0.1f, 1)));
}

}  // namespace

// Builds the frame, the empty list and the tabs. The units come later, through `refreshUnitList`.
void PopupPartyEditWindow::initUnitListUI() {
    auto* window = kit::image(m_mainLayer, "ui_nonpack/common_unitlistwindow_bg.png", {0, -33});
    kit::label(window, kListTitle, {.at = {16, 112}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(window, kListHint, {.at = {87, 112}, .size = 9, .color = palette::kTaupe, .anchor = anchor::kLeft});
    auto* automatic = kit::button(window, kAutoButton, {427, 116}, [this] { onAutoSetting(); });
    // No sound of the button's own; what is heard on a tap is left to `onAutoSetting`.
    automatic->setSound(SoundId::None);
    kit::image(automatic, "ui_nonpack/partyedit_icon_autosetting.png", {20, 17});
    kit::label(automatic, kAutoSetting, {.at = {52, 17}, .size = 10, .color = palette::kGold});
    m_list = kit::list(window, {7, 39, 454, 68}, {.cell = {kSlot, 68}, .horizontal = true});

    m_classTabs = window->addChild(make<kit::TabRow>([this](int tab) { onSelectClass(tab + 1); }));
    // The tabs must be added in the order of the classes, from 1 up, because a tab's index is
    // taken as its class minus one, both in the callback above and in `refreshClassTab`.
    for (int unitClass = 1; unitClass <= DeckManager::kAllClasses; ++unitClass) addClassTab(unitClass);
    // Separators stand on the tabs' edges, half a step right of a centre. Starting from 0 gives
    // the left edge of the first tab, at -9 + 27 = 18, so there is one more separator than there
    // are tabs.
    for (int left = 0; left <= DeckManager::kAllClasses; ++left) {
        kit::image(window, "ui_nonpack/multi_unitsetting_unitlist_tab_seperator.png", {tabX(left) + kTabStep / 2, 23});
    }
    kit::image(window, "ui_nonpack/multi_unitsetting_unitlist_bg_side.png", {12, 23});
    kit::image(window, "ui_nonpack/multi_unitsetting_unitlist_bg_side.png", {.at = {456, 23}, .flipped = true});
}

void PopupPartyEditWindow::addClassTab(int unitClass) {
    const bool all = unitClass == DeckManager::kAllClasses;
    kit::Button* tab = m_classTabs->addTab(kClassTab, "", {tabX(unitClass), 23});
    const Vec2 centre = tab->getContentCenter();
    if (all) {
        kit::label(tab, kAll, {.at = centre + Vec2{0, 4}, .size = 10, .color = palette::kGold, .z = 1});
        kit::label(tab,
                   fmt::format("{}/{}", ItemDataManager::sharedItemDataManager()->getUsingUnitSlotCount(),
                               GameDataManager::sharedGameDataManager()->getUnitInvenSize()),
                   {.at = centre - Vec2{0, 7}, .size = 7, .z = 1});
    } else {
        kit::overlay(
            tab, fmt::format("ui_nonpack/team_unitlist_tab_{}.png", TeamUIManager::getStrFileNameUnit(unitClass)), 1);
        // The energy icons are stacked upwards, 5 apart: a class that needs 3 gets them at heights
        // 8, 13 and 18.
        for (int point = 0; point < energyOf(unitClass); ++point) {
            kit::image(tab, "ui_nonpack/common_icon_tankenergy.png",
                       {.at = {47, 8.0f + 5.0f * static_cast<float>(point)}, .z = 1});
        }
    }
    // The last tab counts new units over the whole inventory, a class's tab just its own. A count
    // of zero leaves the tab without a badge.
    const int fresh = all ? marks().GetBadgeInfo(BadgeSlot::NewUnit) : marks().getNewClassCount(unitClass);
    if (fresh > 0) tab->addChild(TeamUIManager::makeBadgeSprite(BadgeKind::New, fresh), 2)->setPosition(43, 26);
}

void PopupPartyEditWindow::onSelectClass(int unitClass) {
    refreshClassTab(unitClass);
}

// The class must be stored before the pick is dropped, since `refreshPickedItem` ends by refilling
// the list, and that reads `m_classTab`.
void PopupPartyEditWindow::refreshClassTab(int unitClass) {
    m_classTab = unitClass;
    m_classTabs->select(unitClass - 1);
    refreshPickedItem(nullptr);
}

// Refills the list from the deck manager for the open tab. A press or drag under way is given up
// first, because `m_drag` points at a cell of the old content.
void PopupPartyEditWindow::refreshUnitList() {
    stopDrag();
    m_units = decks().GetUseableUnitListByClass(deckType(), m_classTab);
    // `updateUnitButton` appends to this while the list is filled; icons of the former content
    // must not stay, as `refreshUnitState` goes through them all.
    m_unitIcons.clear();
    const Vec2 scrolled = m_list->getContentOffset();
    m_list->fill(m_units, [this](Node* cell, const ItemDataUnitPtr& unit) { updateUnitButton(cell, unit); });
    m_list->setContainerSize({kSlot * static_cast<float>(m_units.size()) + 10, m_list->getViewSize().height});
    // The player's scroll position is put back after the refill, then clamped, since the new list
    // may be shorter than the old one.
    m_list->setContentOffset(scrolled);
    clampUnitList();
}

void PopupPartyEditWindow::clampUnitList() {
    const int count = static_cast<int>(m_units.size());
    const float x = m_list->getContentOffset().x;
    // With 9 units the offset may run from 420 - 540 = -120 to 0. The test for more than seven
    // also keeps the lower bound below the upper one, which `std::clamp` requires.
    m_list->setContentOffset({count > 7 ? std::clamp(x, 420 - kSlot * static_cast<float>(count), 0.0f) : 0, 0});
}

void PopupPartyEditWindow::refreshUnitState() {
    for (const auto& [icon, templateId] : m_unitIcons) kit::masterMark(icon, templateId);
}

// Fills one cell. Without an icon the cell stays empty, and `onTouchesBegan` then finds no button
// in it to press.
void PopupPartyEditWindow::updateUnitButton(Node* cell, const ItemDataUnitPtr& unit) {
    Sprite* icon = TeamUIManager::getUnitLevelIconSprite(unit.get());
    if (!icon) return;
    kit::masterMark(icon, unit->m_templateId);
    m_unitIcons.emplace_back(icon, unit->m_templateId);
    auto* button = kit::faceButton(cell, icon, nullptr, {32, 34}, [this, unit] { onPickItem(unit); });
    // The press has to go on past the button, because scrolling the list and starting a drag begin
    // with the same touch.
    button->setPassesTouchesOn(true);
    // `onPickItem` plays the click itself, so that a tap ignored during a drag stays silent.
    button->setSound(SoundId::None);
    // `onTouchesBegan` looks the button up in its cell by this name.
    button->setName(unit->m_uniqueId);

    const auto flag = [button](bool shown, std::string_view picture, Vec2 at) {
        if (shown) kit::image(button, picture, {.at = at, .z = 6});
    };
    const auto isIn = [&unit](DeckType deck) { return decks().IsUseUnit(deck, unit->m_uniqueId); };
    flag(isUseUnit(*unit), "ui_nonpack/b_unit_flag_part.png", {22, 22});
    flag(isIn(DeckType::DefenceArrowTower) || isIn(DeckType::DefenceCannonTower), "ui_nonpack/b_unit_flag_defense.png",
         {41, 41});
    flag(isIn(DeckType::Arena) && m_editType == PartyEditType::Parties, "ui_nonpack/b_unit_flag_arena.png", {46, 32});
    kit::image(button, fmt::format("ui_nonpack/unit_energy{}.png", energyOf(unit->m_class)),
               {.at = {30, 10.5f}, .z = 7});
    if (marks().IsNewUnit(unit->m_uniqueId))
        button->addChild(TeamUIManager::MakeNewBadge(), 5)->setPosition(button->getContentCenter());

    // The refill makes the buttons anew, so the picked unit's highlight has to be put on again
    // here.
    if (unit == m_picked) setPickItemEffect(button, *unit);
}

void PopupPartyEditWindow::setPickItemEffect(Node* button, const ItemDataUnit& unit) {
    kit::overlay(button, "ui_nonpack/b_unit_tap.png", 1);
    if (!isUseUnit(unit)) showAddMark(button);
}

// The first tap picks the unit, a second one on the same unit puts it into the deck and drops the
// pick. While a unit is being dragged, taps do nothing.
void PopupPartyEditWindow::onPickItem(const ItemDataUnitPtr& unit) {
    if (m_drag.icon) return;
    kit::playClick();
    if (unit != m_picked) return refreshPickedItem(unit);
    addToDeck(*unit);
    refreshPickedItem(nullptr);
}

// The pick is stored first, because the refill at the end reads it to place the highlight. Class 0
// stands for no outline.
void PopupPartyEditWindow::refreshPickedItem(const ItemDataUnitPtr& unit) {
    m_picked = unit;
    m_field->showLine(m_picked ? m_picked->m_class : 0);
    showUnitInfoTooltip(m_picked.get());
    refreshUnitList();
}

void PopupPartyEditWindow::showUnitInfoTooltip(const ItemDataUnit* unit) {
    removeAndClear(m_tooltip);
    if (!unit) return;
    // The tooltip lies at 10, one below the dragged icon, which therefore passes over it.
    m_tooltip = m_mainLayer->addChild(
        TeamUIManager::makeUnitInfoTooltipBig(unit, [this](kit::Button* slot) { onItemInfo(slot->getTag()); }), 10);
    if (m_tooltip) m_tooltip->setPosition(-68, -125);
}

// Needs a picked unit; `refreshPickedItem` opens and closes the tooltip along with the pick. Slots
// count from 1, so slot 1 is item 0.
void PopupPartyEditWindow::onItemInfo(int slot) {
    kit::playClick();
    const ItemDataItem& item = m_picked->m_items.at(slot - 1);
    // The item is stored before the popup opens, since `open` is told nothing but the popup's
    // type.
    CookieManager::sharedCookieManager()->setItemInfo(item.m_uniqueId, static_cast<int>(item.m_category), item.m_class,
                                                      item.m_templateId, item.m_strengthenLevel);
    kit::open(PopupType::ItemInfo);
}

// A press on a unit starts the delay after which it can be dragged; a press on a place of the
// field counts at once. A further touch during a drag is ignored.
void PopupPartyEditWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!acceptsTaps() || m_drag.icon) return;
    const Vec2 point = touches.front().location;
    if (const std::optional<int> index = m_list->findCellAt(point)) {
        // Only the button itself is pressed, not the gap beside it in its cell.
        Node* cell = m_list->getCell(*index);
        // The list's index also serves for `m_units`, because the list was filled from it in the
        // same order.
        const Node* button = cell->getChildByName(m_units[*index]->m_uniqueId);
        if (!button || !button->getBoundingBox().contains(cell->convertToNodeSpace(point))) return;
        m_drag = {.unit = m_units[*index], .cell = cell, .pressedAt = point, .at = point};
        // A new press starts the delay afresh instead of inheriting what is left of an earlier
        // one.
        cancelDragTimer();
        Scheduler::get().schedule(decks().GetDragScheduler(), kDragTimer,
                                  TemplateManager::sharedTemplateManager()->globals().m_partyDeckValue1,
                                  [this](float) { startDrag(); });
    } else if (const int unitClass = m_field->classAt(point)) {
        kit::playClick();
        onPlaceTouched(unitClass);
    }
}

void PopupPartyEditWindow::cancelDragTimer() {
    Scheduler::get().unschedule(decks().GetDragScheduler(), kDragTimer);
}

void PopupPartyEditWindow::startDrag() {
    // The timer is taken off first, so that one press announces one drag.
    cancelDragTimer();
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::DeckDragStarted);
}

// Turns a long press into a drag, unless the press has ended or the finger has wandered. From
// (100, 50) to (125, 50) is 25, more than the slack of 20, so that counts as scrolling and no icon
// appears.
void PopupPartyEditWindow::createDragIcon() {
    const Vec2 moved = m_drag.at - m_drag.pressedAt;
    if (!m_drag.unit || m_drag.icon || std::abs(moved.x) > kDragSlack || std::abs(moved.y) > kDragSlack) return;
    m_drag.icon = m_mainLayer->addChild(TeamUIManager::getUnitIconSprite(m_drag.unit.get()), 11);
    if (!m_drag.icon) return;

    kit::playClick();
    m_drag.icon->setPosition(m_mainLayer->convertToNodeSpace(m_drag.at));
    m_drag.icon->setScale(0.75f);
    m_drag.icon->runAction(act::scaleTo(0.1f, 1.2f));
    // The list is brought within its limits before it stops taking touches, or it could stay
    // frozen beyond its end for the whole drag.
    clampUnitList();
    m_list->setTouchEnabled(false);
    m_drag.cell->setOpacity(kDraggedOpacity);
    decks().DragStart();
}

void PopupPartyEditWindow::onTouchesMoved(const Touches& touches) {
    processDrag(touches.front().location);
}

// The point is noted even before there is an icon, because `createDragIcon` measures from it how
// far the finger has moved.
void PopupPartyEditWindow::processDrag(Vec2 point) {
    m_drag.at = point;
    if (!m_drag.icon) return;
    m_drag.icon->setPosition(m_mainLayer->convertToNodeSpace(m_drag.at));
    // Wherever on the field the finger is, the outlined place is that of the unit's own class.
    m_field->showLine(m_field->holds(m_drag.at) ? m_drag.unit->m_class : 0);
}

void PopupPartyEditWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    endDrag(touches.front().location);
}

void PopupPartyEditWindow::onTouchesCancelled(const Touches& touches) {
    endDrag(touches.front().location);
}

// Without an icon it was a tap or a scroll, and just the timer and the record are cleared.
// Otherwise the unit is added before the list is refilled, because the refill calls `stopDrag`,
// which empties `m_drag`.
void PopupPartyEditWindow::endDrag(Vec2 point) {
    if (!m_drag.icon) return stopDrag();
    if (m_field->holds(point)) addToDeck(*m_drag.unit);
    m_field->showLine(0);
    refreshUnitList();
}

// Also called when nothing is dragged. The list's touches and the deck manager's drag state are
// restored only if there is an icon, as `createDragIcon` changes them only after making one.
void PopupPartyEditWindow::stopDrag() {
    cancelDragTimer();
    if (m_drag.icon) {
        m_list->setTouchEnabled(true);
        decks().DragEnd();
    }
    removeAndClear(m_drag.icon);
    m_drag = {};
}
