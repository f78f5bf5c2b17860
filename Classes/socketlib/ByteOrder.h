// Numbers in network byte order, the high byte first.
#pragma once

#include <endian.h>

#include <array>
#include <cstdint>

namespace vorn::net {

// Keeps the low 16 bits: 0x1234 gives {0x12, 0x34}, and so does 0x51234.
constexpr std::array<std::uint8_t, 2> INT16_TO_BYTE(int value) {
    return {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}
// The result is never negative: -1 written as {0xFF, 0xFF} comes back as 65535.
constexpr int BYTE_TO_INT16(std::array<std::uint8_t, 2> bytes) {
    return bytes[0] << 8 | bytes[1];
}

// On a little-endian machine the result is a byte-swapped number, fit to be copied into a buffer
// but not to be reckoned with.
inline std::uint16_t writeUInt16BE(std::uint16_t value) {
    return htobe16(value);
}
inline std::uint32_t writeUInt32BE(std::uint32_t value) {
    return htobe32(value);
}
inline std::uint64_t writeUInt64BE(std::uint64_t value) {
    return htobe64(value);
}
inline std::uint16_t readUInt16BE(std::uint16_t value) {
    return be16toh(value);
}
inline std::uint32_t readUInt32BE(std::uint32_t value) {
    return be32toh(value);
}
inline std::uint64_t readUInt64BE(std::uint64_t value) {
    return be64toh(value);
}

}  // namespace vorn::net
