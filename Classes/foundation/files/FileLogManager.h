// A text log in a file of its own.
#pragma once

#include <string>
#include <string_view>

#include "foundation/files/FileHandle.h"

class FileLogManager {
public:
    static FileLogManager* sharedFileLogManager();

    /// Starts the file afresh.
    void startLog(std::string path);
    /// Writes one line; nothing while no log is started.
    void writeLog(std::string_view text);
    void endLog() { m_file.close(); }

private:
    std::string m_path;
    FileHandle m_file;
};
