// The names that players choose, for themselves and for their guilds: what may stand as one, and the key under which
// two names that differ only in case are the same name.
#pragma once

#include <string>

namespace server {

/// Not empty, valid UTF-8 of at most twenty characters, and no control characters.
bool isFitName(const std::string& name);
/// The name with its ASCII capitals made small.
std::string foldedName(std::string name);

}  // namespace server
