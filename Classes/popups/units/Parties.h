// What several screens do with the player's parties.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
namespace kit {
class Button;
}

namespace parties {

/// Replaces the node's children by a caption and a small button for each party, the first at its origin.
void fillSwitch(engine::Node* row, const std::function<void(int party)>& onTap);
/// A party's switch with its number, named "index", at `at`; disabled, it shows that the party is the selected one.
kit::Button* partyButton(engine::Node* parent, int party, engine::Vec2 at, std::function<void()> onTap);
/// Selects and saves a party, or tells the player why not and answers false.
bool select(int party);

/// Makes the selected party's units the ones that go into battle, and sends all three parties to the server.
void save();

/// Shows the selected party's number on the edit button's "partyIndex" label, and paints each party's button by its
/// state: dimmed when locked, its "index" number red when locked or incomplete, and the selected one unpressable.
void paintButtons(engine::Node* editButton, const std::array<kit::Button*, 3>& buttons);

void explainLocked(int party);
void explainIncomplete();

}  // namespace parties
