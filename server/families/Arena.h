// What the other families ask of the arena.
#pragma once

#include "server/Call.h"

namespace server {

/// Counts a won stage, and answers whether an arena champion or another player challenges the winner after it: every
/// fifth win of a player who has fought in the arena and still has a team for it.
bool isArenaChallengeDue(Call& call);

}  // namespace server
