/*
 * Shows one deck order per tab as a row of unit slots and lets a long press lift a unit and drop
 * it at another place. A press starts a countdown in onTouchesBegan, update runs it down, and
 * __OnCreateDragIcon then puts a copy of the slot under the finger. Moves go through
 * __ProcessDrag, and the release goes through __EndDragItem to __MoveUnit, which edits the order
 * held by DeckManager and then slides or redraws the row. __EndDragItem has to run before
 * __TouchEnded, because the latter ends the drag state that the former tests. Edits reach the
 * manager at once, but this window saves them only on closing.
 */
#include "popups/units/decks/PopupAutoDeckWindow.h"

#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilString.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/CharacterTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

const PopupRow<PopupAutoDeckWindow> kRow{PopupType::AutoDeck};

constexpr TextId kDefaultOrder{720000034};
constexpr TextId kApplyAll{720000035};
constexpr TextId kTitle{720000036};
constexpr TextId kHint{720000037};
constexpr TextId kAppliedToAll{720000082};
constexpr int kTabNameBase = 710000501;  // Plus the tab.

// Distance between slot centres. Slot positions, the drop index and the slide effect all use it,
// so they stay in step.
constexpr float kStep = 62;
// How far the finger may stray on each axis, in screen units, before a long press no longer
// becomes a drag.
constexpr float kSlack = 20;
// Opacity, out of 255, of the slot whose unit is being dragged.
constexpr int kDimmed = 76;
constexpr float kSlideTime = 0.1f;

// Tags that __FillSlot gives to a face's children. __OnCreateDragIcon finds the level plate by
// kPlateTag to strip it from the dragged copy.
constexpr int kIconTag = 1000;
constexpr int kStarsTag = 1001;
constexpr int kPlateTag = 1002;
constexpr int kPrefixTag = 1003;
constexpr int kLevelTag = 1004;

DeckManager& decks() {
    return *DeckManager::sharedDeckManager();
}

ItemDataUnitPtr unitOf(const std::string& uniqueId) {
    return ItemDataManager::sharedItemDataManager()->find<ItemDataUnit>(uniqueId);
}

// Gives null for a missing unit as well as for a template that is not found, so callers need only
// one check.
const CharacterTemplate* rowOf(const ItemDataUnit* unit) {
    return unit ? TemplateManager::sharedTemplateManager()->findCharacterTemplate(unit->m_templateId) : nullptr;
}

bool inBattle() {
    return SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Game;
}

constexpr kit::ButtonLook kSmallButton{.image = "ui_nonpack/b_small_148px_general_normal.png",
                                       .overlay = "ui_nonpack/b_small_148px_tap.png",
                                       .captionSize = 11};

/// The tier background with the unit's icon, star row and level plate, the children a slot and its ghost share.
Sprite* makeSlotFace() {
    // The tier 1 image is a placeholder until __FillSlot sets the one for the unit's tier and adds
    // the children.
    Sprite* face = kit::sprite(UtilGame::getTierUnitBGSpriteName(1));
    // Lets the dimming of a dragged slot reach its icon, stars and plate too.
    face->setCascadeOpacityEnabled(true);
    return face;
}

}  // namespace

PopupAutoDeckWindow::PopupAutoDeckWindow() {
    // The long-press time comes from the global template and is counted in the units of the
    // director's delta time.
    m_dragDelay = TemplateManager::sharedTemplateManager()->globals().m_autoDeckValue;
}

PopupAutoDeckWindow::~PopupAutoDeckWindow() {
    // The drag state lives in the shared DeckManager and outlives this window, so a drag still
    // open here must be ended.
    decks().DragEnd();
}

void PopupAutoDeckWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // Deck types from 5 on map to tabs from 0 on: type 7 opens tab 2. Other types are clamped, so
    // type 3 gives -2 and opens tab 0.
    m_tab = std::clamp(static_cast<int>(decks().GetOpendDeckType()) - 5, 0, kTabs - 1);
    // Without animation __MoveUnit redraws the row directly and does not depend on a slide's end
    // callback.
    m_animated = !inBattle();
    // The order matters: the first call creates m_listBackground, to which tabs and slots are
    // attached, and __RefreshTab needs both the buttons and the slots.
    __InitMainWindow();
    __InitTab();
    __InitContents();
    __InitDragLayer();
    __RefreshTab(m_tab);
}

void PopupAutoDeckWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
}

void PopupAutoDeckWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
}

void PopupAutoDeckWindow::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back && acceptsTaps()) _onClose();
}

// Going to the background ends the drag as if the unit were dropped where the press began. A press
// at x = 171, the centre of slot 2, gives 171 / 62 = 2, the unit's own place, so the order is
// kept.
void PopupAutoDeckWindow::refreshPopup(RefreshCode code, RefreshData*) {
    if (code != RefreshCode::EnteredBackground) return;
    m_pressed = false;
    __EndDragItem(__ToBackground(m_touchBegan));
    __TouchEnded();
}

// The layer's coordinates are the screen's, from its lower-left corner.
void PopupAutoDeckWindow::__InitMainWindow() {
    Node* layer = kit::screenGroup(this);
    const float middle = Director::get().getWinSize().width / 2;
    kit::image(layer, "ui_nonpack/autosetting_title_icon.png", {middle - 208, 298});
    kit::label(layer, kTitle,
               {.at = {middle - 182, 298}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    // The button's own sound is off because the handler plays the click after its checks, which
    // keeps a refused tap silent. The other buttons here follow the same pattern.
    kit::button(layer, kit::kCloseButton, {middle + 215, 298}, [this](kit::Button*) {
        _onClose();
    })->setSound(SoundId::None);
    kit::button(layer, kSmallButton, kDefaultOrder, {middle - 191, 88}, [this](kit::Button*) {
        _onDefault();
    })->setSound(SoundId::None);
    kit::button(layer, kSmallButton, kApplyAll, {middle - 106, 88}, [this](kit::Button*) {
        _onApplyAll();
    })->setSound(SoundId::None);
    m_listBackground = kit::image(this, "ui_nonpack/autosetting_unitlist_bg.png", Vec2{});
    kit::label(m_listBackground, kHint, {.at = {13, 96}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
}

void PopupAutoDeckWindow::__InitTab() {
    for (int tab = 0; tab < kTabs; ++tab) {
        auto* face = kit::sprite("ui_nonpack/common_popuppaper_tab_normal.png");
        auto* held = kit::sprite("ui_nonpack/common_popuppaper_tab_normal.png");
        kit::overlay(held, "ui_nonpack/common_popuppaper_tab_tap.png");
        kit::Button* button = kit::faceButton(m_listBackground, face, held, {87 + 98.0f * static_cast<float>(tab), 127},
                                              [this, tab](kit::Button*) { _onSelectTab(tab); });
        // __RefreshTab disables the button of the current tab, so the disabled image serves as the
        // selected look and the current tab can't be tapped again.
        button->setDisabledImage(kit::sprite("ui_nonpack/common_popuppaper_tab_selected.png"));
        button->setSound(SoundId::None);
        button->setTag(tab);
        kit::label(button, TextId{kTabNameBase + tab},
                   {.at = button->getContentCenter(), .size = 14, .color = palette::kDarkBrown, .fit = 86, .z = 1});
        m_tabButtons[tab] = button;
    }
}

void PopupAutoDeckWindow::__InitContents() {
    m_slotCount = 0;
    // Counts classes from 1 up to the first one without a chosen unit, at most kSlots. With units
    // for classes 1 to 5 and none for 6, the row has five slots, whatever class 7 holds.
    while (m_slotCount < kSlots && ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(m_slotCount + 1)) {
        ++m_slotCount;
    }
    for (int slot = 0; slot < m_slotCount; ++slot) {
        // Slot centres lie at 47, 109, 171 and so on. Each marker stands 30 to the left of its
        // slot's centre, in the gap before it.
        const float x = 47 + kStep * static_cast<float>(slot);
        m_slots[slot] = makeSlotFace();
        m_listBackground->addChild(m_slots[slot], 1, slot);
        m_slots[slot]->setPosition(x, 50);
        m_markers[slot] = kit::image(m_listBackground, "ui_nonpack/multi_unitsetting_unitplaceline.png",
                                     {.at = {x - 30, 50}, .z = 3});
        auto* flag =
            kit::image(m_listBackground, "ui_nonpack/common_battleorder_flag.png", {.at = {x - 16, 63}, .z = 2});
        kit::label(flag, fmt::format("{}", slot + 1),
                   {.at = flag->getContentCenter() - Vec2{1, 0}, .size = 9, .color = palette::kGold});
    }
    // One more marker stands behind the last slot, since a unit can be dropped at the end. With
    // five slots it is at 47 + 310 - 30 = 327.
    m_markers[m_slotCount] = kit::image(m_listBackground, "ui_nonpack/multi_unitsetting_unitplaceline.png",
                                        {.at = {47 + kStep * static_cast<float>(m_slotCount) - 30, 50}, .z = 3});
    for (Sprite* marker : m_markers) {
        // With fewer than seven slots the last entries of the array stay null.
        if (marker) marker->setVisible(false);
    }
    // All ghosts are created whatever the slot count, so _onEndMoveEffect can hide them without a
    // null check. They are drawn above the slots and below the markers.
    for (Sprite*& ghost : m_ghosts) {
        ghost = makeSlotFace();
        m_listBackground->addChild(ghost, 2);
        ghost->setVisible(false);
    }
}

void PopupAutoDeckWindow::__InitDragLayer() {
    m_dragLayer = kit::screenGroup(this, 10);
    m_dragLayer->setVisible(false);
}

void PopupAutoDeckWindow::__RefreshTab(int tab) {
    // Must be set before the redraw, because orderType() derives the deck type from it.
    m_tab = tab;
    for (int other = 0; other < kTabs; ++other) {
        m_tabButtons[other]->setEnabled(other != tab);
        m_tabButtons[other]->setBright(other != tab);
    }
    __RefreshContents();
}

void PopupAutoDeckWindow::__FillSlot(Sprite* slot, const std::string& uniqueId) {
    // Slots and ghosts are reused for different units, so the children of the previous one go
    // first.
    slot->removeAllChildren();
    const ItemDataUnitPtr unit = unitOf(uniqueId);
    const CharacterTemplate* row = rowOf(unit.get());
    // A face without unit or template is hidden. Nothing in this method shows it again, so callers
    // set the visibility themselves.
    if (!row) return slot->setVisible(false);
    // The name carries the unit's unique id. onTouchesBegan and __StartSlide read it back to learn
    // which unit a slot shows.
    slot->setName(uniqueId);
    slot->setImage(UtilGame::getTierUnitBGSpriteName(row->tier));
    const Vec2 centre = slot->getContentCenter();
    kit::image(slot, UtilString::getUnitIconFilename(row->resource_name), {.at = centre, .z = 1})->setTag(kIconTag);

    auto* stars = kit::group(slot, {slot->getContentWidth() / 2, 50}, 2);
    stars->setTag(kStarsTag);
    kit::unitStars(stars, row->tier, unit->m_transcendenceLevel, {});
    Sprite* plate = kit::levelPlate(slot, row->tier, unit->m_level, {.at = {slot->getContentWidth() / 2, 3}, .z = 3});
    plate->setTag(kPlateTag);
    plate->getChildByTag(kit::kLevelCaptionTag)->setTag(kPrefixTag);
    plate->getChildByTag(kit::kLevelNumberTag)->setTag(kLevelTag);
}

void PopupAutoDeckWindow::__RefreshContents() {
    const std::vector<UnitDeckData>& order = decks().GetDeckList(orderType());
    for (int slot = 0; slot < m_slotCount; ++slot) {
        Sprite* sprite = m_slots[slot];
        // Undoes the hiding done by a slide or an earlier redraw, and the dimming of a drag,
        // before the slot is filled.
        sprite->setVisible(true);
        sprite->setOpacity(255);
        // The order stores classes, not units, so the player's current choice for each class is
        // looked up here. A slot past the end of the order, or a class without a chosen unit, is
        // hidden.
        const ItemDataUnitPtr unit =
            slot < static_cast<int>(order.size())
                ? ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(order[slot].unitClass)
                : nullptr;
        if (!unit) {
            sprite->setVisible(false);
            continue;
        }
        __FillSlot(sprite, unit->m_uniqueId);
    }
}

void PopupAutoDeckWindow::_onSelectTab(int tab) {
    if (!acceptsTaps()) return;
    kit::playClick();
    __RefreshTab(tab);
}

void PopupAutoDeckWindow::_onDefault() {
    if (!acceptsTaps()) return;
    kit::playClick();
    // Makes _onClose refresh the scene behind the window.
    m_changed = true;
    decks().SetDefaultOrder(orderType());
    __RefreshContents();
}

void PopupAutoDeckWindow::_onApplyAll() {
    if (!acceptsTaps()) return;
    kit::playClick();
    m_changed = true;
    decks().SetApplyAll(orderType());
    const std::string text = kit::Text(kAppliedToAll).value;
    // Over a paused battle nothing animates, so the box must open without its animation.
    if (inBattle()) return PopupManager::sharedPopupManager()->showOkPopup(PopupType::Message, text, false);
    SceneManager::sharedSceneManager()->showSystemMessage(text, 0);
}

void PopupAutoDeckWindow::_onClose() {
    // Closing is refused while a unit is held, so the order is not saved in the middle of a drag.
    // The back key passes through the same check.
    if (!acceptsTaps() || m_dragging || decks().IsDrag()) return;
    kit::playClick();
    decks().SaveDeckData();
    // The order is saved on every close, but the scene is refreshed only after an edit.
    if (m_changed) SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::AutoDeckChanged);
    setDeleted(true);
}

// Dragging

Vec2 PopupAutoDeckWindow::__ToBackground(Vec2 screenPoint) const {
    // Slots and markers are children of the list background, so hit tests and drop positions need
    // its coordinates rather than the screen's.
    return m_listBackground->convertToNodeSpace(screenPoint);
}

void PopupAutoDeckWindow::onTouchesBegan(const Touches& touches) {
    if (!acceptsTaps()) return;
    PopupBaseWindow::onTouchesBegan(touches);
    m_dragging = false;
    const Vec2 point = touches.front().location;
    log("Touch : {:f} / {:f}", point.x, point.y);
    const Vec2 q = __ToBackground(point);
    m_pickIndex = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        Sprite* sprite = m_slots[slot];
        // Slots past m_slotCount are null, and hidden slots hold no unit that could be picked up.
        if (!sprite || !sprite->isVisible() || !sprite->getBoundingBox().contains(q)) continue;
        m_pressed = true;
        // Both points start equal, so a finger that never moves measures a distance of 0 when the
        // countdown ends.
        m_touchBegan = m_touchLatest = point;
        m_pickIndex = slot;
        m_dragCountdown = m_dragDelay;
        m_pickedId = sprite->getName();
        return;
    }
}

void PopupAutoDeckWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    if (!m_pressed || !Util::isOver(m_dragCountdown, 0.0f)) return;
    // The pause panel stops the scheduler's clock, and a press must still become a drag there.
    m_dragCountdown -= Director::get().getDeltaTime();
    if (!Util::isBelow(m_dragCountdown, 0.0f)) return;
    // A press gets one attempt. With a delay of 0.5 and frames of 0.2 the countdown goes 0.3, 0.1,
    // -0.1; the third frame tries to lift the unit, and the 0 set here stops later frames at the
    // first check.
    m_dragCountdown = 0;
    __OnCreateDragIcon();
}

void PopupAutoDeckWindow::__OnCreateDragIcon() {
    const ItemDataUnitPtr unit = unitOf(m_pickedId);
    const CharacterTemplate* row = rowOf(unit.get());
    if (!row || m_dragIcon) return;
    const Vec2 moved = m_touchLatest - m_touchBegan;
    // The fraction is cut off before the comparison, so a shift of 20.9 still passes and 21 does
    // not. The axes are tested separately, which lets a diagonal shift of 20 by 20 through.
    if (std::abs(std::trunc(moved.x)) > kSlack || std::abs(std::trunc(moved.y)) > kSlack) return;

    kit::playClick();
    m_dragLayer->removeAllChildren();
    m_dragLayer->setVisible(true);
    Sprite* icon = makeSlotFace();
    __FillSlot(icon, m_pickedId);
    // The dragged copy is filled like a slot but shown without its level plate.
    if (Node* plate = icon->getChildByTag(kPlateTag)) plate->removeFromParent();
    m_dragIcon = m_dragLayer->addChild(icon);
    m_dragIcon->setPosition(m_dragLayer->convertToNodeSpace(m_touchLatest));
    if (m_animated) {
        m_dragIcon->setScale(0.75f);
        m_dragIcon->runAction(act::scaleTo(0.1f, 1.2f));
    } else {
        m_dragIcon->setScale(1.2f);
    }
    // The unit stays in the row, dimmed, until the drop. __TouchEnded restores the opacity.
    m_slots[m_pickIndex]->setOpacity(kDimmed);
    m_dragging = true;
    decks().DragStart();
}

void PopupAutoDeckWindow::onTouchesMoved(const Touches& touches) {
    if (!acceptsTaps()) return;
    log("[PopupAutoDeckWindow::onTouchesMoved]");
    // Recorded before a drag exists too, because __OnCreateDragIcon measures the shift from it and
    // places the icon there.
    m_touchLatest = touches.front().location;
    __ProcessDrag(m_touchLatest);
}

// Turns a point on the list background into the gap where the unit would go, from 0 before the
// first slot to m_slotCount behind the last. With five slots, x = 200 gives 200 / 62 = 3, while x
// = 400 gives 6 and is capped at 5. The result is therefore also a valid index into m_markers.
int PopupAutoDeckWindow::__DropIndex(Vec2 point, bool logged) const {
    int index = 0;
    if (point.x > m_listBackground->getContentWidth()) {
        if (logged) log("[Drag::Right end]");
        index = m_slotCount;
    } else if (point.x < 0) {
        if (logged) log("[Drag::Left end]");
        index = 0;
    } else {
        if (logged) log("[Drag::middle]");
        index = static_cast<int>(point.x / kStep);
    }
    return std::min(index, m_slotCount);
}

void PopupAutoDeckWindow::__ProcessDrag(Vec2 point) {
    if (!decks().IsDrag() || !m_dragIcon) return;
    m_dragIcon->setPosition(m_dragLayer->convertToNodeSpace(point));
    // The previous marker is hidden before the new index replaces it, since the index is the only
    // record of which one is lit.
    if (m_insertIndex >= 0) m_markers[m_insertIndex]->setVisible(false);
    m_insertIndex = __DropIndex(__ToBackground(point), true);
    log("[Drag index :: {}]", m_insertIndex);
    m_markers[m_insertIndex]->setVisible(true);
}

void PopupAutoDeckWindow::onTouchesEnded(const Touches& touches) {
    if (!acceptsTaps()) return;
    PopupBaseWindow::onTouchesEnded(touches);
    // Stops the countdown, so a press released early never turns into a drag.
    m_pressed = false;
    if (m_dragIcon) {
        const Vec2 point = touches.front().location;
        m_dragIcon->setPosition(m_dragLayer->convertToNodeSpace(point));
        // The drop comes before __TouchEnded, which ends the drag and deletes the icon.
        // __TouchEnded also runs after a plain tap.
        __EndDragItem(__ToBackground(point));
    }
    __TouchEnded();
}

// A cancelled touch skips __EndDragItem, so the order stays as it was.
void PopupAutoDeckWindow::onTouchesCancelled(const Touches&) {
    if (!acceptsTaps()) return;
    m_pressed = false;
    __TouchEnded();
}

void PopupAutoDeckWindow::__EndDragItem(Vec2 point) {
    if (!decks().IsDrag()) return;
    if (m_insertIndex >= 0) m_markers[m_insertIndex]->setVisible(false);
    m_insertIndex = -1;
    // The place is worked out again from the given point rather than taken from the last marker,
    // because a release need not follow a move and the background case passes the starting point.
    __MoveUnit(m_pickedId, __DropIndex(point, false));
}

void PopupAutoDeckWindow::__TouchEnded() {
    if (m_pickIndex >= 0 && m_pickIndex < kSlots && m_slots[m_pickIndex]) m_slots[m_pickIndex]->setOpacity(255);
    decks().DragEnd();
    m_dragLayer->setVisible(false);
    m_dragLayer->removeAllChildren();
    // The icon was a child of the layer just emptied. The pointer must be cleared with it, as
    // __OnCreateDragIcon refuses to lift a unit while it is set.
    m_dragIcon = nullptr;
    m_dragging = false;
}

void PopupAutoDeckWindow::__MoveUnit(const std::string& uniqueId, int index) {
    const ItemDataUnitPtr unit = unitOf(uniqueId);
    if (!unit) return;
    // Taken as a copy, so the iterator found below stays valid while the calls further down change
    // the manager's list.
    const std::vector<UnitDeckData> order = decks().GetDeckList(orderType());
    const auto found = std::ranges::find(order, unit->m_class, &UnitDeckData::unitClass);
    if (found == order.end()) return;
    const int from = static_cast<int>(found - order.begin());
    if (index == from) return;
    m_changed = true;
    const UnitDeckData entry = *found;
    decks().RemoveOrderDeck(orderType(), entry.unitClass);
    // Removing the unit moves everything behind it forward by one. Moving B in A B C D E from 1 to
    // gap 4 leaves A C D E, and inserting at 3 gives A C D B E. Moving towards the front needs no
    // correction.
    if (from < index) --index;
    decks().InsertOrderDeck(orderType(), index, entry);
    // A unit dropped in the gap right behind itself comes back to its old place after the
    // correction, so there is nothing to slide.
    if (!m_animated || index == from) return __RefreshContents();
    if (from < index) return __StartMoveToBackEffect(from, index);
    __StartMoveToFrontEffect(index, from);
}

// Covers count slots from first with ghosts and moves those one step left (-1) or right (1). The
// slots still show the old order here, as the redraw waits for the end of the effect, so their
// names and positions give the ghosts their start.
void PopupAutoDeckWindow::__StartSlide(int first, int count, float direction, bool hideFirst) {
    Node* last = nullptr;
    Vec2 lastHome;
    for (int k = 0; k < kSlots && k < count; ++k) {
        const int slot = first + k;
        if (slot >= m_slotCount) break;
        Sprite* source = m_slots[slot];
        Sprite* ghost = m_ghosts[k];
        // A ghost may still be running an earlier slide, whose movement and end callback must not
        // mix with this one.
        ghost->stopAllActions();
        ghost->setPosition(source->getPosition());
        __FillSlot(ghost, source->getName());
        // Set after __FillSlot, which can hide the ghost. The ghost of the moved unit itself stays
        // hidden when hideFirst is set.
        ghost->setVisible(source->isVisible() && !(hideFirst && k == 0));
        source->setVisible(false);
        lastHome = ghost->getPosition();
        ghost->runAction(act::easeIn(act::moveBy(kSlideTime, {kStep * direction, 0}), 2));
        last = ghost;
    }
    // Without a ghost there is no action to call back, so the row is redrawn at once.
    if (!last) return _onEndMoveEffect();
    // The callback comes after a delay and a move of 0.1 seconds each, about 0.2 seconds after the
    // start. Until then the covered slots stay hidden.
    last->runAction(act::sequence(act::delay(kSlideTime), act::easeIn(act::moveTo(kSlideTime, lastHome), 2),
                                  act::call([this] { _onEndMoveEffect(); })));
}

void PopupAutoDeckWindow::__StartMoveToBackEffect(int from, int to) {
    // The range begins with the moved unit's own slot, whose ghost is hidden. Moving from 1 to 3
    // covers slots 1 to 3, and the units of slots 2 and 3 slide left.
    __StartSlide(from, to - from + 1, -1, true);
}

void PopupAutoDeckWindow::__StartMoveToFrontEffect(int to, int from) {
    // The moved unit's slot lies just outside the sliding range, so it is hidden separately.
    // Moving from 3 to 1 slides the units of slots 1 and 2 to the right.
    if (from < m_slotCount) m_slots[from]->setVisible(false);
    __StartSlide(to, from - to, 1, false);
}

void PopupAutoDeckWindow::_onEndMoveEffect() {
    for (Sprite* ghost : m_ghosts) ghost->setVisible(false);
    // Brings the slots back in the new order, in the places that the ghosts have just covered.
    __RefreshContents();
}
