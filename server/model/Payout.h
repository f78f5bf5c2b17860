// Paying a claimed reward into the reply, in the entries by which the game learns of it.
#pragma once

#include "server/Call.h"

namespace server {

/// Resources stand under the reply's "resources", all else under its "rewards".
void payOut(Call& call, int templateId, int count);
/// Refuses the claim when what it gave has overfilled an inventory, so that nothing is given.
void requireRoom(Call& call);

}  // namespace server
