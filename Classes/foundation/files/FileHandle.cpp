#include "foundation/files/FileHandle.h"

bool FileHandle::open(const std::string& path, std::ios::openmode mode) {
    if (isOpen()) close();
    m_stream.open(path, mode);
    return isOpen();
}

void FileHandle::seek(std::streamoff offset, std::ios::seekdir from) {
    m_stream.clear();  // A stream that has been read past its end would refuse to move.
    m_stream.seekg(offset, from);
}

std::streamoff FileHandle::length() {
    seekFromEnd(0);
    const std::streamoff size = tell();
    seekFromBeginning(0);
    return size;
}

std::string FileHandle::getLine() {
    std::string line;
    std::getline(m_stream, line);
    return line;
}
