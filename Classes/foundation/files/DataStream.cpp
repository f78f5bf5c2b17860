/*
 * Reads a file into one string and walks through it with a position that take moves forward.
 * Numbers, texts and lines all go through take, which stops at the last byte, so a short file
 * gives zeros or shorter strings.
 */
#include "foundation/files/DataStream.h"

#include <bit>
#include <cstdint>

#include "engine/core/Files.h"
#include "foundation/UtilMath.h"

namespace {

void replaceAll(std::string& text, std::string_view escape, char character) {
    // Searching on from at + 1 passes over the character just put in.
    for (auto at = text.find(escape); at != text.npos; at = text.find(escape, at + 1)) {
        text.replace(at, escape.size(), 1, character);
    }
}

}  // namespace

bool DataStream::Open(std::string_view path) {
    m_bytes = engine::files::read(path);
    m_position = 0;
    return true;
}

void DataStream::Release() {
    *this = {};
}

std::string_view DataStream::take(std::size_t count) {
    // substr throws for a start beyond the end; the position cannot get there, as it grows only by
    // what was taken.
    const auto taken = std::string_view(m_bytes).substr(m_position, count);
    m_position += taken.size();
    return taken;
}

template <class Unsigned>
Unsigned DataStream::readUnsigned() {
    const std::string_view bytes = take(sizeof(Unsigned));
    if (bytes.size() < sizeof(Unsigned)) return 0;

    Unsigned value = 0;
    // The lowest byte comes first: 2C 01 00 00 is 44 + 1 * 256 = 300. Without the cast to uint8_t,
    // a negative char would also set the higher bits.
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= Unsigned{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
    return value;
}

int DataStream::ReadToInt() {
    return static_cast<int>(readUnsigned<std::uint32_t>());
}

char DataStream::ReadToChar() {
    return static_cast<char>(readUnsigned<std::uint8_t>());
}

bool DataStream::ReadToBool() {
    return readUnsigned<std::uint8_t>() == 0xFF;
}

float DataStream::ReadToFloat() {
    return static_cast<float>(UtilMath::round(std::bit_cast<double>(readUnsigned<std::uint64_t>()), 4));
}

std::string DataStream::ReadToText() {
    return std::string(take(readUnsigned<std::uint32_t>()));
}

std::string DataStream::ReadLine() {
    // In a last line without a newline, find gives npos; the huge count that results is cut to the
    // bytes left.
    std::string line(take(m_bytes.find('\n', m_position) - m_position));
    take(1);
    replaceAll(line, "\\n", '\n');
    replaceAll(line, "\\t", '\t');
    return line;
}
