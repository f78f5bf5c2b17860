// Edits the three parties and the arena deck, each one unit of every class. A unit goes into its class's place by
// being tapped twice or dragged onto the field. `CookieManager`'s party edit type says which kind opens.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/decks/DeckManager.h"
#include "data/player/GameDataManager.h"
#include "foundation/CookieManager.h"
#include "ui/PopupBaseWindow.h"

class PartyField;
namespace kit {
class Button;
class ScrollList;
class TabRow;
}  // namespace kit

class PopupPartyEditWindow : public PopupBaseWindow {
public:
    ~PopupPartyEditWindow() override;

    void initWindow() override;
    void refreshPopup(RefreshCode code, RefreshData* data) override;
    void onTouchesBegan(const engine::Touches& touches) override;
    void onTouchesMoved(const engine::Touches& touches) override;
    void onTouchesEnded(const engine::Touches& touches) override;
    void onTouchesCancelled(const engine::Touches& touches) override;
    void onKeyReleased(engine::KeyCode key) override;

private:
    /// A finger on a unit of the list, from the press to the drop.
    struct Drag {
        ItemDataUnitPtr unit;
        engine::Node* cell = nullptr;
        engine::Vec2 pressedAt;
        engine::Vec2 at;
        engine::Node* icon = nullptr;  // Once the press has lasted long enough.
    };

    // Which deck is edited
    void initData();
    void initMainLayer();
    void initPartyTypeLayer(PartyEditType kind);
    /// Shows the kind of deck that the edit type names, and its selected party.
    void refreshPartyType();
    void editParty(int party);
    void refreshDeckUnit();
    void refreshPartyState();
    void initDeckUI();
    void initDeckUnit();
    void onSelectPartyType(PartyEditType kind);
    void onSelectParty(int party);
    void onClose();
    bool leaveDeck();
    void saveDeck();
    DeckType deckType() const;

    // The places
    void addToDeck(const ItemDataUnit& unit);
    bool isUseUnit(const ItemDataUnit& unit) const;
    bool canBeFilled() const;
    void onAutoSetting();
    void onPlaceTouched(int unitClass);

    // The list
    void initUnitListUI();
    void addClassTab(int unitClass);
    void onSelectClass(int unitClass);
    void refreshClassTab(int unitClass);
    void refreshUnitList();
    /// Keeps the list's offset within what seven units' width before its end allows; a list of seven or fewer does
    /// not move.
    void clampUnitList();
    /// Renews the collection marks alone, so that a press or a drag under way goes on.
    void refreshUnitState();
    void updateUnitButton(engine::Node* cell, const ItemDataUnitPtr& unit);
    void onPickItem(const ItemDataUnitPtr& unit);
    void setPickItemEffect(engine::Node* button, const ItemDataUnit& unit);
    /// Picks that unit, or none: its highlight, its place's outline and its tooltip.
    void refreshPickedItem(const ItemDataUnitPtr& unit);
    /// Replaces the open tooltip, if any, by that unit's; none closes it.
    void showUnitInfoTooltip(const ItemDataUnit* unit);
    void onItemInfo(int slot);

    // Dragging
    /// The press has lasted long enough: the popups hear that a drag is due.
    void startDrag();
    void cancelDragTimer();
    void createDragIcon();
    void processDrag(engine::Vec2 point);
    void endDrag(engine::Vec2 point);
    void stopDrag();

    PartyEditType m_editType = PartyEditType::None;
    int m_party = 0;
    int m_classTab = DeckManager::kAllClasses;
    bool m_changed = false;
    std::vector<UnitDeckData> m_savedDeck;
    std::vector<ItemDataUnitPtr> m_units;
    std::vector<std::pair<engine::Node*, int>> m_unitIcons;  // With the template that their collection mark is for.
    ItemDataUnitPtr m_picked;
    Drag m_drag;

    engine::Node* m_mainLayer = nullptr;
    kit::TabRow* m_kindTabs = nullptr;
    std::array<engine::Node*, 2> m_kindLayers{};  // By edit type.
    std::array<kit::Button*, GameDataManager::kPartyCount> m_partyButtons{};
    engine::Node* m_alertIcon = nullptr;
    engine::Node* m_alertText = nullptr;
    PartyField* m_field = nullptr;
    kit::ScrollList* m_list = nullptr;
    kit::TabRow* m_classTabs = nullptr;
    engine::Node* m_tooltip = nullptr;
};
