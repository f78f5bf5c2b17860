// The player's twelve decks and the rules for what may join them. The siege attack deck and the automatic summon
// orders are kept in a file on the device; the others come from the server.
#pragma once

#include <json/forwards.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/decks/UnitDeckInfo.h"
#include "data/items/ItemDataFwd.h"
#include "engine/core/Ref.h"
#include "foundation/vocabulary/DeckType.h"

namespace engine {
class Node;
}

class DeckManager {
public:
    DeckManager();
    /// For ResetDeck only.
    static constexpr DeckType kAllDecks{13};
    /// For GetUseableUnitListByClass.
    static constexpr int kAllClasses = 8;
    /// The cost limit of the arena deck and of each party.
    static constexpr int kPartyCost = 16;

    static DeckManager* sharedDeckManager();
    ~DeckManager();

    /// The deck of party 1, 2 or 3.
    static constexpr DeckType partyDeck(int party) { return DeckType{static_cast<int>(DeckType::Party1) + party - 1}; }

    // Editing under the rules of cost, sets and classes. A refusal changes nothing.
    bool AddUnitToDeck(DeckType type, const UnitDeckData& entry);
    bool InsertUnitToDeck(DeckType type, int position, const UnitDeckData& entry);
    void RemoveUnitToDeck(DeckType type, const std::string& uniqueId);
    void RemoveUnitToDeck(DeckType type, int unitClass);
    /// Adds the units of the server's array of unique ids. The caller has reset the deck and set its cost limit.
    void setDeck(DeckType type, const Json::Value& uniqueIds);

    // Editing an automatic summon order, which has no rules
    void AddOrderDeck(DeckType type, const UnitDeckData& entry);
    void InsertOrderDeck(DeckType type, int position, const UnitDeckData& entry);
    void RemoveOrderDeck(DeckType type, int unitClass);
    void SetDefaultOrder(DeckType type);
    /// Copies the deck's order of classes to every other automatic order.
    void SetApplyAll(DeckType type);

    void ResetDeck(DeckType type);
    /// Keeps the units of the three defence decks as they stand, before an edit that the server may refuse.
    void KeepDefenceDecks();
    /// Puts back the units kept last, once the server has refused to store an edit; false when none were kept.
    bool RestoreDefenceDecks();
    /// The server has stored what the decks hold now.
    void ForgetKeptDefenceDecks() { m_keptDefence.reset(); }
    void SetMaxCost(DeckType type, int cost);
    void SetTowerInfo(DeckType type, int towerId, int level);
    void SetHasEinHerzar(DeckType type, bool has) { deck(type).hasEinherjar = has; }

    const std::vector<UnitDeckData>& GetDeckList(DeckType type) const { return deck(type).entries; }
    bool IsEmptyDeckList(DeckType type) const { return deck(type).entries.empty(); }
    int GetDeckMaxCost(DeckType type) const { return deck(type).maxCost; }
    int GetDeckRemainCost(DeckType type) const { return deck(type).remainCost; }
    /// The share of the cost limit that is used, from 0 to 1.
    float GetDeckRemainRate(DeckType type) const { return deck(type).usedShare; }
    int GetTowerId(DeckType type) const { return deck(type).towerId; }
    int GetTowerLevel(DeckType type) const { return deck(type).mTowerLev; }
    bool HasEinHerzar(DeckType type) const { return deck(type).hasEinherjar; }
    bool isUsingDeck(DeckType type) const { return deck(type).maxCost != 0; }
    bool isFullDeck(DeckType type) const;

    bool IsUseUnit(DeckType type, const std::string& uniqueId) const;
    /// The unit is in the siege attack deck or in a defence deck.
    bool IsUseMultiDeck(const std::string& uniqueId) const;
    bool IsUseSameGrade(DeckType type, int setId) const;
    bool IsUseSameClass(DeckType type, int unitClass) const;
    /// The owned units that are offered for the deck, best first.
    std::vector<ItemDataUnitPtr> GetUseableUnitListByClass(DeckType type, int unitClass) const;
    static bool compareDeckUnit(const ItemDataUnitPtr& a, const ItemDataUnitPtr& b);

    // What the deck popups share
    void ShowDeck(DeckType type, bool animate);
    DeckType GetOpendDeckType() const { return m_openedDeck; }
    void SetUsingDeckIndex(DeckType type) { m_usingDeck = type; }
    DeckType GetUsingDeckIndex() const { return m_usingDeck; }
    void DragStart() { m_dragging = true; }
    void DragEnd() { m_dragging = false; }
    bool IsDrag() const { return m_dragging; }
    /// Targets for the scheduler's timers of a drag. They are in no scene.
    engine::Node* GetDragScheduler() const { return m_dragScheduler; }
    engine::Node* GetDragScrollScheduler() const { return m_dragScrollScheduler; }

    // The file
    void SaveDeckData();
    void LoadDeckData();
    static void removeDeckData();

private:
    UnitDeckInfo& deck(DeckType type);
    const UnitDeckInfo& deck(DeckType type) const;
    bool isSetTaken(DeckType type, int setId) const;
    bool isDefender(const std::string& uniqueId) const;
    void loadAttackDeck(const Json::Value& entries);
    void loadOrder(DeckType type, const Json::Value& entries);

    std::array<UnitDeckInfo, 13> m_decks;  // By type; entry 0 takes what is meant for a deck that does not exist.
    std::optional<std::array<std::vector<UnitDeckData>, 3>> m_keptDefence;  // Of the arrow, cannon and castle decks.
    DeckType m_openedDeck = DeckType::None;
    DeckType m_usingDeck = DeckType::SiegeAttack;
    bool m_dragging = false;
    engine::RefPtr<engine::Node> m_dragScheduler;
    engine::RefPtr<engine::Node> m_dragScrollScheduler;
};
