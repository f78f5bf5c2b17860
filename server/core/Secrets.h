// Unguessable keys, and the digests under which credentials are stored.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

/// 128 random bits in hexadecimal, whatever the rules' generator was seeded with.
std::string makeSecret();

/// With a seed, the secrets that follow repeat from one run to the next, for a run that must come out the same every
/// time; without one they are unguessable again. Process-wide, and out of reach of anything on the wire.
void setSecretSeed(std::optional<unsigned> seed);

/// SHA-256 in hexadecimal.
std::string digestOf(std::string_view text);

}  // namespace server
