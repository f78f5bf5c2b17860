// Taking off everything a hero wears before it is used up as a material.
#pragma once

#include "data/items/ItemDataUnit.h"

namespace growth {

/// Asks the server to take off all that the hero wears. Sends nothing and answers false when the storehouse
/// has no room for it (the room check shows its own message).
bool requestTakeOffAll(const ItemDataUnit& unit);

}  // namespace growth
