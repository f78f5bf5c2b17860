// What the party editor and the stage popup both do with the player's parties.
#pragma once

namespace parties {

/// Makes the selected party's units the ones that go into battle, and sends all three parties to the server.
void save();

void explainLocked(int party);
void explainIncomplete();

}  // namespace parties
