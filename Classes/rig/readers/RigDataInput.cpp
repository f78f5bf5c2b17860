/*
 * Decodes numbers, strings and colours from a byte view while one position moves forward. Longer
 * values are put together byte by byte through read, whose check at the end of the data covers
 * them all. Counts, indices and floats are also checked for their value before a caller gets them.
 */
#include "rig/readers/RigDataInput.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int kHighBit = 0x80;
constexpr int kVarintBits = 7;
constexpr int kLastVarintShift = 28;
constexpr std::size_t kMaxStringLength = 511;

/// How many more bytes belong to the character that starts with `lead`.
int continuationBytes(int lead) {
    switch (lead >> 4) {
        case 0xC:
        case 0xD: return 1;
        case 0xE: return 2;
        default: return 0;
    }
}

}  // namespace

int RigDataInput::read() {
    if (m_position == m_bytes.size()) throw std::runtime_error("The file is cut short.");
    // The cast keeps bytes from 0x80 up from turning negative where `char` is signed.
    return static_cast<std::uint8_t>(m_bytes[m_position++]);
}

int RigDataInput::readByte() {
    return m_position == m_bytes.size() ? 0 : read();
}

std::uint32_t RigDataInput::readVarint() {
    std::uint32_t value = 0;
    // Stops after five bytes at the latest. The bytes 0xAC 0x02 give 44 + (2 << 7) = 300.
    for (int shift = 0; shift <= kLastVarintShift; shift += kVarintBits) {
        const int byte = read();
        value |= static_cast<std::uint32_t>(byte & ~kHighBit) << shift;
        if (!(byte & kHighBit)) break;
    }
    return value;
}

int RigDataInput::readInt(bool positive) {
    const std::uint32_t value = readVarint();
    // Signed values alternate around zero: 1 becomes -1, 2 becomes 1 and 3 becomes -2. With
    // `positive`, values from 2^31 up come out negative, so callers must test for that.
    return static_cast<int>(positive ? value : (value >> 1) ^ -(value & 1));
}

int RigDataInput::readCount() {
    const std::uint32_t count = readVarint();
    // The position never passes the size, so the subtraction cannot wrap.
    if (count > m_bytes.size() - m_position) {
        throw std::runtime_error(fmt::format("The file is too short for a count of {}.", count));
    }
    return static_cast<int>(count);
}

int RigDataInput::readIndex(int count, std::string_view kind) {
    const int index = readInt(true);
    if (index < 0 || index >= count) throw std::runtime_error(fmt::format("There is no {} {}.", kind, index));
    return index;
}

float RigDataInput::readFloat() {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < sizeof bits; ++i) bits = bits << 8 | read();
    const auto value = std::bit_cast<float>(bits);
    if (!std::isfinite(value)) throw std::runtime_error("A number is not finite.");
    return value;
}

std::string RigDataInput::readString() {
    const std::uint32_t lengthPlusOne = readVarint();
    std::string text;
    bool isAscii = true;
    // The length is stored plus one, so both 0 and 1 mean an empty string. It counts characters,
    // not bytes.
    for (std::uint32_t i = 1; i < lengthPlusOne; ++i) {
        const int lead = read();
        for (int rest = continuationBytes(lead); rest > 0; --rest) read();
        if (lead & kHighBit) isAscii = false;
        // Characters that are not kept are still read, so that the position ends at the next
        // field.
        if (isAscii && text.size() < kMaxStringLength) text += static_cast<char>(lead);
    }
    return text;
}

engine::Color4F RigDataInput::readColor() {
    engine::Color4F color;
    for (float* channel : {&color.r, &color.g, &color.b, &color.a}) {
        *channel = static_cast<float>(read()) / engine::kOpaque;
    }
    return color;
}
