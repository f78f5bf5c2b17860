// The row of the seven unit buttons, and the automatic summoning that presses them in the player's order.
#pragma once

#include <array>
#include <vector>

#include "battle/BattleFwd.h"
#include "engine/scene/Node.h"

class GameUIUnitButton;

class UnitRow : public engine::Node {
public:
    using Buttons = std::array<GameUIUnitButton*, 7>;

    UnitRow(GameUILayer& hud, SceneGame& scene);

    const Buttons& buttons() const { return m_buttons; }
    /// Null outside slots 1 to 7.
    GameUIUnitButton* button(int slot) const;

    /// Takes over the summon order from the decks, and numbers the buttons' flags by it.
    void InitAutoBattleList();
    /// Switching on starts the order from its beginning.
    void setAutoMode(bool on);
    void updateAutoBattle(float dt);
    /// The player has summoned that class by hand, so auto battle need not.
    void passAutoBattleTarget(int slot);
    /// The class that auto battle summons next; 0 is none.
    int getAutoBattleTargetUnit() const { return m_target; }
    void setAutoBattleTargetUnit(int slot) { m_target = slot; }

private:
    bool isInParty(int slot) const;
    int getStartAutoBattleTargetUnit() const;
    int nextAutoBattleTargetUnit(int slot) const;
    void pressTarget(GameUIUnitButton& target, float dt);
    void refreshMarker();

    Buttons m_buttons{};
    engine::Node* m_marker;
    std::vector<int> m_order;
    int m_target = 0;
    float m_autoTimer = 0;
};
