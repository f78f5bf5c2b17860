// A whole file held in memory and read from the front, as binary values or line by line.
#pragma once

#include <string>
#include <string_view>

class DataStream {
public:
    /// A missing file opens as an empty one.
    bool Open(std::string_view path);
    bool OpenText(std::string_view path) { return Open(path); }
    void Release();
    bool IsEmpty() const { return m_position == m_bytes.size(); }

    // Numbers are little-endian. A value that the file is too short for reads as 0 and ends the stream.
    int ReadToInt();
    char ReadToChar();
    /// True is stored as 0xFF.
    bool ReadToBool();
    /// Stored as a double; rounded to four decimals.
    float ReadToFloat();
    /// A length and that many bytes.
    std::string ReadToText();

    /// The next line, with its "\n" and "\t" escapes resolved.
    std::string ReadLine();

private:
    /// As many of the next `count` bytes as there are.
    std::string_view take(std::size_t count);
    template <class Unsigned>
    Unsigned readUnsigned();

    std::string m_bytes;
    std::size_t m_position = 0;
};
