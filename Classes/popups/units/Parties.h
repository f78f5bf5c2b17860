// What several screens do with the player's parties.
#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace parties {

/// Replaces the node's children by a caption and a small button for each party, the first at its origin.
void fillSwitch(engine::Node* row, const std::function<void(int party)>& onTap);
/// Selects and saves a party, or tells the player why not and answers false.
bool select(int party);

/// Makes the selected party's units the ones that go into battle, and sends all three parties to the server.
void save();

void explainLocked(int party);
void explainIncomplete();

}  // namespace parties
