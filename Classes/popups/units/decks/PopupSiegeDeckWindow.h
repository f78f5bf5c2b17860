// Edits the cost-limited siege decks: the attack deck, a set of units shown sorted and edited by taps, and the three
// defence decks, each a tower's battle order that is edited by taps and by long-press drag and drop.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/decks/DeckManager.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine
namespace kit {
class Button;
}
class ItemDataUnit;

class PopupSiegeDeckWindow : public PopupBaseWindow {
public:
    enum class Style { None = 0, Attack = 1, Defence = 2 };
    enum class Source { None = 0, Deck = 1, Inventory = 2 };
    enum class ScrollDirection { None = 0, Left = 1, Right = 2 };

    /// Units the player may still place, of one class or of every class.
    static constexpr int kMaxDeckButtons = 200;
    static constexpr int kMaxInvenButtons = 500;
    // Seven slots of 60 points make up the 420 points of battle order that __UpdateScroll keeps in
    // view, so a slide animates at most one view's worth of buttons. Buttons after the seventh
    // stay still until the redraw at the end.
    static constexpr int kGhosts = 7;

    PopupSiegeDeckWindow();
    ~PopupSiegeDeckWindow() override;

    void initWindow() override;
    void enableWindow() override;
    void disableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;

    /// 3 the unit can join, 2 its set is taken, 1 it costs too much, 0 it is not owned or has no template.
    int __IsEnableUnit(const std::string& uniqueId) const;

    static bool compareDeckByClass(const UnitDeckData& a, const UnitDeckData& b);
    static bool compareDeckByGrade(const UnitDeckData& a, const UnitDeckData& b);

private:
    Style __GetDeckStyle() const;

    // Building
    void __InitMainWindow();
    void __InitDeckLayer();
    void __InitDeckUnitButtons();
    void __InitInvenLayer();
    void __InitInvenUnitButtons();
    void __InitOuter();
    void __InitUnitStatLayer();
    // Hands back an unattached node for the caller to add to a parent. The result can be null,
    // which __OnCreateDragIcon checks before it uses the node as the drag icon.
    engine::Node* __MakeUnitMenuitem(const std::string& uniqueId, bool enabled, bool showEnergy);
    engine::Node* __MakeEquipMenuItem(const std::string& uniqueId, int slot);
    void __UpdateUnitButton(kit::Button* button, const std::string& uniqueId, int state);
    /// Callers have checked that the unit has a character template.
    void __DressUnitFace(engine::Node* face, const ItemDataUnit& unit, bool inDeck);
    void __DressGhost(engine::Node* ghost, const kit::Button& button);

    // What is shown
    void __RefreshTabSelect(DeckType type);
    void __RefreshClassTab(int classTab);
    void __RefreshDeckUnit();
    void __RefreshInvenUnit();
    void __RefreshTabGauge();
    void __ShowUnitInfo(const std::string& uniqueId);
    void __HideUnitInfo();
    void __UpdatePickItem();
    void __ClearSelection();
    void __Select(kit::Button* button, bool withMark);
    float __DeckLowestOffset() const;
    float __InvenLowestOffset() const;
    void __ClampLists();

    // Editing
    void _onPickItem(kit::Button* button);
    void _onSelectTab(DeckType type);
    void _onSelectClass(int classTab);
    void _onSortByClass();
    void _onSortByGrade();
    void _onItemInfo(int slot);
    void _onClose();
    void _onStart();
    // For a drop, the position comes from __DropSlot and may equal the size of the deck list,
    // which means after the last unit.
    void __AddUnit(const std::string& uniqueId, int position);
    void __RemoveUnit(const std::string& uniqueId);
    void __MoveUnit(const std::string& uniqueId, int index);
    void __SaveDeck();
    void __FlashRemovedClass(int unitClass);

    // Drag and drop
    engine::Vec2 __ToBackground(engine::Vec2 screenPoint) const;
    // This and __DropSlot expect a point already converted by __ToBackground; a raw screen point
    // would be compared in the wrong coordinates.
    bool __IsBelowDeck(engine::Vec2 point) const;
    int __DropSlot(engine::Vec2 point) const;
    void __onDragStart();
    void __OnScroll();
    void __OnCreateDragIcon();
    void __ProcessDrag(engine::Vec2 point);
    void __UpdateScroll();
    void __EndDragItem(engine::Vec2 point);
    void __TouchEnded();
    void __StopTimers();
    void __CancelTouch();
    void __ShowMarker(int index, bool shown);

    // Slides
    void __StartSlide(int first, int count, float direction, bool hideFirst, void (PopupSiegeDeckWindow::*end)());
    void __StartInsertEffect(int index);
    void __StartRemoveEffect(int index);
    void __StartMoveToBackEffect(int from, int to);
    // Both move effects take the lower slot first, so here the destination precedes the origin.
    void __StartMoveToFrontEffect(int to, int from);
    void _onEndInsertEffect();
    void _onEndRemoveEffect();
    void _onEndMoveEffect();
    // A move only reorders units already in the deck, so it passes false and the inventory is not
    // rebuilt; inserting and removing pass true.
    void __EndSlide(bool withInventory);

    DeckType m_deckType = DeckType::None;
    Style m_style = Style::None;
    int m_sortMode = 0;
    int m_classTab = DeckManager::kAllClasses;
    // The battle order being edited. An index here is also the slot number and the index into
    // m_deckButtons.
    std::vector<UnitDeckData> m_deckList;
    std::vector<std::string> m_invenList;
    kit::Button* m_selected = nullptr;

    std::string m_pickedId;
    Source m_pickSource = Source::None;
    // Index into m_deckButtons or m_invenButtons, depending on m_pickSource, so the two must be
    // set together. It is -1 until a first press lands on a button.
    int m_pickIndex = -1;
    engine::Vec2 m_touchBegan;
    engine::Vec2 m_touchLatest;
    // Slot whose marker is lit during a drag, or -1. Hide the old marker before changing it, or
    // that marker stays on screen.
    int m_insertIndex = -1;
    // None also tells __ProcessDrag that it has to schedule the scroll timer when the finger next
    // passes an edge.
    ScrollDirection m_scrollDirection = ScrollDirection::None;
    bool m_changed = false;
    bool m_dragging = false;
    // True from the start of a slide until __EndSlide; new presses are ignored meanwhile, because
    // the buttons are partly hidden.
    bool m_effectRunning = false;
    float m_dragDelay = 0;
    float m_scrollInterval = 0;

    engine::Sprite* m_background = nullptr;
    engine::ScrollView* m_deckView = nullptr;
    engine::ScrollView* m_invenView = nullptr;
    std::array<kit::Button*, kMaxDeckButtons> m_deckButtons{};
    std::vector<kit::Button*> m_invenButtons;
    std::array<engine::Sprite*, kMaxDeckButtons> m_markers{};
    std::array<engine::Sprite*, kMaxDeckButtons> m_flags{};
    engine::Node* m_flagLayer = nullptr;
    std::array<engine::Node*, kGhosts> m_ghosts{};
    std::array<kit::Button*, 5> m_deckTabs{};   // By deck type.
    std::array<kit::Button*, 9> m_classTabs{};  // By class tab, 1..8.
    std::array<engine::Sprite*, 9> m_removedMarks{};
    std::array<engine::Label*, 8> m_classCounts{};  // By class, 1..7.
    kit::Button* m_sortByClass = nullptr;
    kit::Button* m_sortByGrade = nullptr;
    engine::Node* m_emptyHint = nullptr;
    engine::Sprite* m_deleteArea = nullptr;
    engine::Sprite* m_unitPanel = nullptr;
    engine::Node* m_panelContent = nullptr;
    engine::Node* m_dragLayer = nullptr;
    // Child of m_dragLayer, and non-null only while a unit is being dragged. It must be reset
    // whenever the layer's children are removed, or it would dangle.
    engine::Node* m_dragIcon = nullptr;
};
