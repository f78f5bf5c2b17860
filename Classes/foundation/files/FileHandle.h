// One buffered text file, for reading, writing or appending.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

class FileHandle {
public:
    static constexpr std::string_view END_OF_LINE = "\n";

    // Each closes the file that was open, and answers whether the new one is.
    bool openForReading(const std::string& path) { return open(path, std::ios::in); }
    bool openForWriting(const std::string& path) { return open(path, std::ios::out | std::ios::trunc); }
    bool openForUpdating(const std::string& path) { return open(path, std::ios::in | std::ios::out | std::ios::app); }

    bool isOpen() const { return m_stream.is_open(); }
    void close() { m_stream.close(); }
    bool isEnd() const { return m_stream.eof(); }

    std::streamoff tell() { return m_stream.tellg(); }
    void seekFromBeginning(std::streamoff offset) { seek(offset, std::ios::beg); }
    void seekFromCurrentPos(std::streamoff offset) { seek(offset, std::ios::cur); }
    void seekFromEnd(std::streamoff offset) { seek(offset, std::ios::end); }
    /// Leaves the position at the start.
    std::streamoff length();

    /// Answers the bytes read.
    std::streamsize read(char* buffer, std::streamsize count) { return m_stream.read(buffer, count).gcount(); }
    /// EOF at the end.
    int get() { return m_stream.get(); }
    std::string getLine();

    void write(const char* bytes, std::streamsize count) { m_stream.write(bytes, count); }
    void put(char character) { m_stream.put(character); }
    void print(std::string_view text) { m_stream << text; }
    void printLine(std::string_view text) { m_stream << text << END_OF_LINE; }

    FileHandle& operator>>(auto& value) {
        m_stream >> value;
        return *this;
    }
    FileHandle& operator<<(const auto& value) {
        m_stream << value;
        return *this;
    }

private:
    bool open(const std::string& path, std::ios::openmode mode);
    void seek(std::streamoff offset, std::ios::seekdir from);

    std::fstream m_stream;
};
