// A siege tower's defence deck as it is shown outside a battle: the units beside the tower, and the panel above it.
#pragma once

#include <vector>

#include "battle/BattleFwd.h"
#include "engine/core/Ref.h"
#include "foundation/vocabulary/DeckType.h"

namespace kit {
class Button;
}

class Garrison {
public:
    Garrison(TowerBase& tower, DeckType deck) : m_tower(tower), m_deck(deck) {}
    // The defenders stand on the unit layer, not on the tower, so a tower that goes without being released (the one
    // the tower popup shows) takes them along here.
    ~Garrison() { releaseUnitDeckData(); }
    Garrison(const Garrison&) = delete;
    Garrison& operator=(const Garrison&) = delete;

    void initUnitDeckData();
    void releaseUnitDeckData();
    /// Shows the deck afresh if it has changed.
    void refreshUnitDeckData();
    /// For a tower shown away from the field: its defenders would stand on the base's own unit layer, from where the
    /// tower was made, and its walk-in would count as one of the base's two.
    void dismiss();
    void update(float dt);

    void initTowerInfo();
    void releaseTowerInfo();
    void setTowerInfoVisible(bool visible);

private:
    struct Defender {
        engine::WeakPtr<CharacterBase> unit;
        float slotX = 0;
    };

    bool __IsDeckChanged() const;
    void placeDefenders(const std::vector<int>& templateIds);
    void updateEntry();
    void addName();
    void addDeckCost();
    /// The deck button opens the deck popup of the tower's deck.
    void onUnitDeck();

    TowerBase& m_tower;
    DeckType m_deck;
    std::vector<Defender> m_defenders;
    std::vector<int> m_shownDeck;  // Template ids of the player's own deck.
    bool m_entryDone = false;
    engine::Node* m_panel = nullptr;
    kit::Button* m_deckButton = nullptr;
};
