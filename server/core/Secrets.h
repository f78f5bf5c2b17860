// Unguessable keys, and the digests under which credentials are stored.
#pragma once

#include <string>
#include <string_view>

namespace server {

/// 128 random bits in hexadecimal, whatever the rules' generator was seeded with.
std::string makeSecret();

/// SHA-256 in hexadecimal.
std::string digestOf(std::string_view text);

}  // namespace server
