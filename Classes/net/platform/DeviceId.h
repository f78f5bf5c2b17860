// Tells this device from others.
#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Two hashes of the network hardware and one of the machine's name: "1A2B:3C4D:62C4".
std::string computeSystemUniqueId();

/// A 16-bit sum of the bytes, those at odd places counting 256 times.
std::uint16_t hashMacAddress(std::span<const unsigned char> bytes);
/// The same sum over the machine's name.
std::uint16_t getVolumeHash();
/// The system's node name, or "unknown".
std::string getMachineName();
