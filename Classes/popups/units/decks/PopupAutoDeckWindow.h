// Edits the four automatic summon orders: the order in which automatic battle calls the unit classes, shown as the
// player's chosen unit of each class and rearranged by long-press drag and drop.
#pragma once

#include <array>
#include <string>

#include "data/decks/DeckManager.h"
#include "ui/PopupBaseWindow.h"

namespace engine {
class Sprite;
}
namespace kit {
class Button;
}

class PopupAutoDeckWindow : public PopupBaseWindow {
public:
    // Upper limit for the row and size of the slot arrays. The number in use is m_slotCount.
    static constexpr int kSlots = 7;
    static constexpr int kTabs = 4;

    PopupAutoDeckWindow();
    ~PopupAutoDeckWindow() override;

    void initWindow() override;
    void update(float dt) override;
    void enableWindow() override;
    void disableWindow() override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;

    // Holds the real count only once initWindow has run; before that it is kSlots.
    int getSlotCount() const { return m_slotCount; }

private:
    // Tabs 0 to 3 stand for deck types 5 to 8. initWindow does the reverse, so the offset must
    // match there.
    DeckType orderType() const { return DeckType{m_tab + 5}; }

    void __InitMainWindow();
    void __InitTab();
    void __InitContents();
    void __InitDragLayer();
    void __RefreshTab(int tab);
    void __RefreshContents();
    void __FillSlot(engine::Sprite* slot, const std::string& uniqueId);

    void _onSelectTab(int tab);
    void _onDefault();
    void _onApplyAll();
    void _onClose();

    engine::Vec2 __ToBackground(engine::Vec2 screenPoint) const;
    // The flag only turns on the log lines, which are wanted while dragging and not for the drop
    // itself.
    int __DropIndex(engine::Vec2 point, bool logged) const;
    void __OnCreateDragIcon();
    void __ProcessDrag(engine::Vec2 point);
    void __EndDragItem(engine::Vec2 point);
    void __TouchEnded();
    void __MoveUnit(const std::string& uniqueId, int index);
    void __StartSlide(int first, int count, float direction, bool hideFirst);
    void __StartMoveToBackEffect(int from, int to);
    void __StartMoveToFrontEffect(int to, int from);
    void _onEndMoveEffect();

    int m_tab = 0;
    int m_slotCount = kSlots;
    bool m_pressed = false;
    // Time left until the press becomes a drag. It restarts from m_dragDelay with each press on a
    // slot.
    float m_dragCountdown = 0;
    float m_dragDelay = 0;
    engine::Vec2 m_touchBegan;
    engine::Vec2 m_touchLatest;
    int m_pickIndex = -1;
    // Identifies the dragged unit for the drop, independently of its slot index.
    std::string m_pickedId;
    // Index of the marker shown last, or -1 when there is none to hide.
    int m_insertIndex = -1;
    // Set by an edit and never reset, as it is read once, on closing.
    bool m_changed = false;
    bool m_dragging = false;
    bool m_animated = true;

    engine::Sprite* m_listBackground = nullptr;
    std::array<kit::Button*, kTabs> m_tabButtons{};
    std::array<engine::Sprite*, kSlots> m_slots{};
    // One more than the slots, for the gap behind the last.
    std::array<engine::Sprite*, kSlots + 1> m_markers{};
    // Indexed by position within a slide, not by slot: ghost 0 covers the first slot of the range.
    std::array<engine::Sprite*, kSlots> m_ghosts{};
    engine::Node* m_dragLayer = nullptr;
    // A child of m_dragLayer, null while no unit is held.
    engine::Node* m_dragIcon = nullptr;
};
