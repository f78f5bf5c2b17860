// The defence decks' long-press drag and drop, the deck list's scrolling at its ends, and the slides that animate
// every change to a battle order.
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"
#include "popups/units/decks/PopupSiegeDeckWindow.h"
#include "templates/CharacterTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

constexpr TextId kSetTaken{62102};
constexpr std::string_view kDragTimer = "siege_deck_drag";
constexpr std::string_view kScrollTimer = "siege_deck_scroll";
// Width of one battle order slot; drop slots, scroll steps and slide distances are all computed
// from it.
constexpr float kSlot = 60;
constexpr float kSlack = 20;  // Whole points a finger may travel before the press counts as a scroll.
// Opacity out of 255, roughly 30 percent, for the button whose unit is being dragged.
constexpr int kDimmed = 76;
constexpr float kSlideTime = 0.1f;

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

void broadcast(RefreshCode code) {
    PopupManager::sharedPopupManager()->refreshPopup(code);
}

}  // namespace

Vec2 PopupSiegeDeckWindow::__ToBackground(Vec2 screenPoint) const {
    return m_background->convertToNodeSpace(screenPoint);
}

bool PopupSiegeDeckWindow::__IsBelowDeck(Vec2 point) const {
    return point.y < m_deckView->getPositionY();
}

// Turns a background point into an insertion slot. With the list scrolled to -120, x = 150 gives
// (150 + 120) / 60 = 4.5, cut to slot 4. Past the right edge the result is 120 / 60 + 7 = 9, the
// first slot beyond the seven in view, and left of the list it is 2, the first slot in view.
int PopupSiegeDeckWindow::__DropSlot(Vec2 point) const {
    // The slot is read from the background's x, not the list's own, which starts 4 points further right.
    const float x = point.x;
    const float offset = m_deckView->getContentOffset().x;
    float slot = 0;
    if (x > m_deckView->getViewSize().width) {
        slot = -offset / kSlot + 7;
    } else if (x < 0) {
        slot = -offset / kSlot;
    } else {
        slot = (x - offset) / kSlot;
    }
    // Capping at the size rather than size - 1 allows a drop behind the last unit: with 3 units,
    // any point further right gives slot 3.
    return std::min(static_cast<int>(slot), static_cast<int>(m_deckList.size()));
}

void PopupSiegeDeckWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    // A second press must not replace the picked unit while an icon is being dragged, nor hit
    // buttons that a slide has hidden.
    if (!acceptsTaps() || m_dragIcon || m_effectRunning) return;
    m_dragging = false;
    if (m_style != Style::Defence) return;

    const Vec2 point = touches.front().location;
    log("Touch : {:f} / {:f}", point.x, point.y);
    const Vec2 q = __ToBackground(point);
    // Finds the pressed button in one list and arms the long-press timer for it. The result says
    // whether the press belongs to this list, not whether a button was hit, so a press on a gap in
    // the deck list does not go on to search the inventory.
    const auto pick = [&](ScrollView* view, const auto& buttons, int count, Source source) {
        if (!view->getBoundingBox().contains(q)) return false;
        const Vec2 inView = q - view->getPosition();
        if (inView.x < 0 || inView.x > view->getViewSize().width) return false;
        // The offset is negative once the list is scrolled, so subtracting it adds the scrolled
        // distance: 30 in the view at offset -120 is 150 in the content.
        const Vec2 inContent = inView - view->getContentOffset();
        // Both bounds matter: buttons past the number of units may be left over, and the list may
        // hold more units than there are buttons.
        for (int index = 0; index < count && index < static_cast<int>(buttons.size()); ++index) {
            kit::Button* button = buttons[index];
            if (!button || !button->isVisible() || !button->getBoundingBox().contains(inContent)) continue;
            // Both points start equal, so a finger that never moves measures zero travel in
            // __OnCreateDragIcon.
            m_touchBegan = m_touchLatest = point;
            m_pickIndex = index;
            m_pickSource = source;
            m_pickedId = button->getName();
            Node* timers = decks().GetDragScheduler();
            Scheduler::get().unschedule(timers, kDragTimer);
            Scheduler::get().schedule(timers, kDragTimer, m_dragDelay, [this](float) { __onDragStart(); });
            return true;
        }
        return true;
    };
    if (pick(m_deckView, m_deckButtons, static_cast<int>(m_deckList.size()), Source::Deck)) return;
    pick(m_invenView, m_invenButtons, static_cast<int>(m_invenList.size()), Source::Inventory);
}

// Runs when the hold delay is over. It clears the timer first, so one press announces a drag only
// once, and then broadcasts a refresh code instead of building the icon itself.
void PopupSiegeDeckWindow::__onDragStart() {
    log("[PopupSiegeDeckWindow::_onDragStart]");
    Scheduler::get().unscheduleAll(decks().GetDragScheduler());
    broadcast(RefreshCode::DeckDragStarted);
}

void PopupSiegeDeckWindow::__OnScroll() {
    broadcast(RefreshCode::DeckAutoScroll);
}

// Turns a held press into a drag. Each check that fails returns before DragStart, so the touch
// then ends without any edit.
void PopupSiegeDeckWindow::__OnCreateDragIcon() {
    if (m_pickedId.empty() || m_dragIcon) return;
    const auto unit = ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(m_pickedId);
    const CharacterTemplate* row =
        unit ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId) : nullptr;
    if (!row) return;
    const Vec2 moved = m_touchLatest - m_touchBegan;
    // Travel is cut to whole points before the comparison: 20.9 becomes 20 and still counts as a
    // hold, while 21 cancels the drag.
    if (std::abs(std::trunc(moved.x)) > kSlack || std::abs(std::trunc(moved.y)) > kSlack) return;
    // Only inventory units need this check, since a deck unit already has its place. A taken set
    // is explained to the player; the other refusals are silent.
    if (m_pickSource == Source::Inventory) {
        const int availability = __IsEnableUnit(m_pickedId);
        if (availability == 2) return kit::showMessage(kSetTaken);
        if (availability != 3) return;
    }

    kit::playClick();
    m_dragLayer->removeAllChildren();
    m_dragLayer->setVisible(true);
    m_dragIcon = __MakeUnitMenuitem(m_pickedId, true, false);
    if (!m_dragIcon) return;
    m_dragLayer->addChild(m_dragIcon);
    m_dragIcon->setPosition(m_dragLayer->convertToNodeSpace(m_touchLatest));
    m_dragIcon->setScale(0.75f);
    m_dragIcon->runAction(act::scaleTo(0.1f, 1.2f));

    // Settle both offsets before scrolling is switched off, because __DropSlot and __UpdateScroll
    // calculate from the deck list's offset for the rest of the drag.
    __ClampLists();
    // With list scrolling off, the finger moves only the icon. __TouchEnded switches it back on
    // for every way a touch can end.
    m_deckView->setTouchEnabled(false);
    m_invenView->setTouchEnabled(false);
    if (m_pickSource == Source::Deck && m_pickIndex < kMaxDeckButtons) m_deckButtons[m_pickIndex]->setOpacity(kDimmed);
    if (m_pickSource == Source::Inventory && m_pickIndex < static_cast<int>(m_invenButtons.size()))
        m_invenButtons[m_pickIndex]->setOpacity(kDimmed);
    m_scrollDirection = ScrollDirection::None;
    m_dragging = true;
    decks().DragStart();
}

void PopupSiegeDeckWindow::onTouchesMoved(const Touches& touches) {
    if (!acceptsTaps()) return;
    log("[PopupSiegeDeckWindow::onTouchesMoved]");
    // Recorded even before a drag exists, because the slack test in __OnCreateDragIcon needs the
    // travel made during the hold.
    m_touchLatest = touches.front().location;
    __ProcessDrag(m_touchLatest);
}

void PopupSiegeDeckWindow::__ShowMarker(int index, bool shown) {
    // Accepts -1 and slots beyond the marker array, so callers can pass m_insertIndex without
    // checking it.
    if (index >= 0 && index < kMaxDeckButtons && m_markers[index]) m_markers[index]->setVisible(shown);
}

void PopupSiegeDeckWindow::__ProcessDrag(Vec2 point) {
    if (!decks().IsDrag() || !m_dragIcon) return;
    m_dragIcon->setPosition(m_dragLayer->convertToNodeSpace(point));
    const Vec2 q = __ToBackground(point);
    // Clear the feedback of the previous move first; the branches below light only what fits the
    // new point.
    m_deleteArea->setVisible(false);
    __ShowMarker(m_insertIndex, false);
    // Below the list there is no insertion slot. The delete area appears only for a deck unit, as
    // releasing an inventory unit here changes nothing.
    if (__IsBelowDeck(q)) {
        m_insertIndex = -1;
        if (m_pickSource == Source::Deck) m_deleteArea->setVisible(true);
        return;
    }
    const float x = q.x;
    if (x > m_deckView->getViewSize().width || x < 0) {
        // Schedule only on the step from None to a direction. Later moves beyond the edge just
        // update the direction, so they do not restart the interval.
        if (m_scrollDirection == ScrollDirection::None) {
            Scheduler::get().schedule(decks().GetDragScrollScheduler(), kScrollTimer, m_scrollInterval,
                                      [this](float) { __OnScroll(); });
        }
        m_scrollDirection = x < 0 ? ScrollDirection::Left : ScrollDirection::Right;
    } else {
        m_scrollDirection = ScrollDirection::None;
        Scheduler::get().unschedule(decks().GetDragScrollScheduler(), kScrollTimer);
    }
    m_insertIndex = __DropSlot(q);
    __ShowMarker(m_insertIndex, true);
}

// Shifts the list by one slot per tick, within its ends. Up to 7 units fit in view, so nothing
// scrolls. With 10 units the lowest offset is -(600 - 420) = -180: from -150, a step right would
// reach -210 and is held at -180, and from -30 a step left stops at 0.
void PopupSiegeDeckWindow::__UpdateScroll() {
    log("[PopupSiegeDeckWindow::__UpdateScroll]");
    const int count = static_cast<int>(m_deckList.size());
    if (count < 8 || m_scrollDirection == ScrollDirection::None) return;
    const float x = m_deckView->getContentOffset().x;
    const float lowest = -(kSlot * static_cast<float>(count) - 420);
    const float next =
        m_scrollDirection == ScrollDirection::Right ? std::max(x - kSlot, lowest) : std::min(x + kSlot, 0.0f);
    m_deckView->setContentOffset({next, 0});
}

void PopupSiegeDeckWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    log("[PopupSiegeDeckWindow::onTouchesEnded]");
    // A release before the delay has passed is a tap, so the pending timer must not start a drag
    // afterwards.
    Scheduler::get().unschedule(decks().GetDragScheduler(), kDragTimer);
    if (m_dragIcon) {
        const Vec2 point = touches.front().location;
        m_dragIcon->setPosition(m_dragLayer->convertToNodeSpace(point));
        __EndDragItem(__ToBackground(point));
    }
    // Has to follow the drop, because it clears the drag state that __EndDragItem tests.
    __TouchEnded();
}

// Skips __EndDragItem, so the battle order stays as it was, while __TouchEnded still removes the
// icon and restores the dimmed button.
void PopupSiegeDeckWindow::onTouchesCancelled(const Touches&) {
    __CancelTouch();
    __TouchEnded();
}

void PopupSiegeDeckWindow::__CancelTouch() {
    // A lost touch drops nothing, and must leave no timer behind to start a drag or scroll the list.
    __StopTimers();
    m_scrollDirection = ScrollDirection::None;
    __ShowMarker(m_insertIndex, false);
    m_insertIndex = -1;
    m_deleteArea->setVisible(false);
}

void PopupSiegeDeckWindow::__StopTimers() {
    Scheduler::get().unscheduleAll(decks().GetDragScheduler());
    Scheduler::get().unscheduleAll(decks().GetDragScrollScheduler());
}

void PopupSiegeDeckWindow::__EndDragItem(Vec2 point) {
    if (!decks().IsDrag()) return;
    m_deleteArea->setVisible(false);
    __ShowMarker(m_insertIndex, false);
    m_insertIndex = -1;
    m_scrollDirection = ScrollDirection::None;
    Scheduler::get().unschedule(decks().GetDragScrollScheduler(), kScrollTimer);
    // The edit methods take the id by reference; a copy keeps it unchanged even if m_pickedId is
    // altered during the edit.
    const std::string picked = m_pickedId;
    if (__IsBelowDeck(point)) {
        if (m_pickSource == Source::Deck) __RemoveUnit(picked);
        return;
    }
    // Computed again from the release point instead of reusing the last marker, so a drop works
    // even if no move event came before it.
    const int index = __DropSlot(point);
    if (m_pickSource == Source::Deck) return __MoveUnit(picked, index);
    __AddUnit(picked, index);
}

void PopupSiegeDeckWindow::__TouchEnded() {
    // The index is used only to undo the dimming, and restoring full opacity after a plain tap
    // does no harm.
    if (m_pickIndex >= 0) {
        if (m_pickSource == Source::Deck && m_pickIndex < kMaxDeckButtons && m_deckButtons[m_pickIndex])
            m_deckButtons[m_pickIndex]->setOpacity(255);
        if (m_pickSource == Source::Inventory && m_pickIndex < static_cast<int>(m_invenButtons.size()))
            m_invenButtons[m_pickIndex]->setOpacity(255);
    }
    m_deckView->setTouchEnabled(true);
    m_invenView->setTouchEnabled(true);
    decks().DragEnd();
    m_dragging = false;
    m_dragLayer->setVisible(false);
    m_dragLayer->removeAllChildren();
    // Removing the children drops the icon from the layer, and a null pointer is what lets the
    // next press be picked.
    m_dragIcon = nullptr;
}

// Slides

void PopupSiegeDeckWindow::__StartSlide(int first, int count, float direction, bool hideFirst,
                                        void (PopupSiegeDeckWindow::*end)()) {
    m_effectRunning = true;
    Node* last = nullptr;
    Vec2 lastHome;
    // Stops at the first missing or hidden button, so a slide near the end of the order uses fewer
    // ghosts: with 5 units, a slide from slot 3 moves slots 3 and 4.
    for (int k = 0; k < kGhosts && k < count; ++k) {
        const int slot = first + k;
        if (slot < 0 || slot >= kMaxDeckButtons || !m_deckButtons[slot] || !m_deckButtons[slot]->isVisible()) break;
        kit::Button* button = m_deckButtons[slot];
        Node* ghost = m_ghosts[k];
        // Actions left from an earlier slide would otherwise keep moving the reused ghost away
        // from its new position.
        ghost->stopAllActions();
        ghost->setPosition(button->getPosition());
        // The ghost wears what the button showed, and the button steps aside while it slides.
        __DressGhost(ghost, *button);
        // The first ghost of a removal or a move to the back stands for the unit that leaves its
        // slot, so it stays invisible while its neighbour slides in.
        ghost->setVisible(!(hideFirst && k == 0));
        button->setVisible(false);
        lastHome = ghost->getPosition();
        ghost->runAction(act::easeIn(act::moveBy(kSlideTime, {kSlot * direction, 0}), 2));
        last = ghost;
    }
    // Nothing slides when, for example, a unit is added behind the last one. The end handler must
    // still run, or m_effectRunning would stay true and block further presses.
    if (!last) return (this->*end)();
    // Only the last ghost carries the callback, so the end handler runs once, about 0.2 seconds
    // after the start.
    last->runAction(act::sequence(act::delay(kSlideTime), act::easeIn(act::moveTo(kSlideTime, lastHome), 2),
                                  act::call([this, end] { (this->*end)(); })));
}

void PopupSiegeDeckWindow::__StartInsertEffect(int index) {
    __StartSlide(index, kGhosts, 1, false, &PopupSiegeDeckWindow::_onEndInsertEffect);
}

void PopupSiegeDeckWindow::__StartRemoveEffect(int index) {
    __StartSlide(index, kGhosts, -1, true, &PopupSiegeDeckWindow::_onEndRemoveEffect);
}

void PopupSiegeDeckWindow::__StartMoveToBackEffect(int from, int to) {
    // Moving slot 2 to slot 5 takes 4 ghosts: the one at 2 is hidden, and those at 3, 4 and 5
    // slide left.
    __StartSlide(from, to - from + 1, -1, true, &PopupSiegeDeckWindow::_onEndMoveEffect);
}

void PopupSiegeDeckWindow::__StartMoveToFrontEffect(int to, int from) {
    // The moved unit's own button lies just outside the slide, so it is hidden here. Moving slot 5
    // to slot 2 then slides the 3 buttons at 2, 3 and 4 to the right.
    if (from < kMaxDeckButtons && m_deckButtons[from]) m_deckButtons[from]->setVisible(false);
    __StartSlide(to, from - to, 1, false, &PopupSiegeDeckWindow::_onEndMoveEffect);
}

void PopupSiegeDeckWindow::_onEndInsertEffect() {
    __EndSlide(true);
}

void PopupSiegeDeckWindow::_onEndRemoveEffect() {
    __EndSlide(true);
}

void PopupSiegeDeckWindow::_onEndMoveEffect() {
    __EndSlide(false);
}

// Replaces the ghosts with a redraw from the lists. The slide left its buttons hidden, so bringing
// them back is up to __RefreshDeckUnit.
void PopupSiegeDeckWindow::__EndSlide(bool withInventory) {
    for (Node* ghost : m_ghosts) ghost->setVisible(false);
    __ClearSelection();
    __RefreshDeckUnit();
    if (withInventory) __RefreshInvenUnit();
    __UpdatePickItem();
    // Cleared last, so that presses are accepted only once the buttons match the new order.
    m_effectRunning = false;
}
