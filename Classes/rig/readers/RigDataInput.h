// A cursor over the bytes of a binary skeleton file, which it does not own. Files also arrive in patches, so nothing
// in them is trusted: a read that does not fit throws `std::runtime_error`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

class RigDataInput {
public:
    explicit RigDataInput(std::string_view bytes) : m_bytes(bytes) {}

    std::string_view getData() const { return m_bytes; }

    /// The next byte, 0..255.
    int read();
    /// The same, but 0 at the end.
    int readByte();
    /// Any byte but 0 is true.
    bool readBoolean() { return readByte() != 0; }
    /// Only a byte of 1 is true.
    bool readFlag() { return read() == 1; }
    /// Seven bits to a byte, lowest first. Unless `positive`, the lowest bit of the whole is the sign.
    int readInt(bool positive);
    /// How many things follow. Each takes at least a byte, which bounds what a damaged count can allocate.
    int readCount();
    /// An index into a list of `count` things; `kind` names them in the error.
    int readIndex(int count, std::string_view kind);
    /// Most significant byte first. Must be finite.
    float readFloat();
    /// Keeps at most 511 characters, and none from the first that is not ASCII on.
    std::string readString();
    engine::Color4F readColor();

private:
    std::uint32_t readVarint();

    std::string_view m_bytes;
    std::size_t m_position = 0;
};
