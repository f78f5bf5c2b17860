// Taking off everything a hero wears before it is used up as a material.
#pragma once

#include <string>

namespace growth {

/// Asks the server to take off all that the owned hero wears. Sends nothing and answers false when the hero is gone
/// or the storehouse has no room for it (the room check shows its own message).
bool requestTakeOffAll(const std::string& uniqueId);

}  // namespace growth
