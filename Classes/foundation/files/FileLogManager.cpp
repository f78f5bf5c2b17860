/*
 * Writes lines through one shared file handle; startLog empties the file, and lines are dropped
 * while none is open.
 */
#include "foundation/files/FileLogManager.h"

FileLogManager* FileLogManager::sharedFileLogManager() {
    static FileLogManager instance;
    return &instance;
}

void FileLogManager::startLog(std::string path) {
    m_path = std::move(path);
    m_file.openForWriting(m_path);
}

void FileLogManager::writeLog(std::string_view text) {
    if (m_file.isOpen()) m_file.printLine(text);
}
