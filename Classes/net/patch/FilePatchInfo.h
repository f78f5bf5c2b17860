// The resource packages that the update service offers for the resolution in use.
#pragma once

#include <map>
#include <string>

#include "data/Lookup.h"

struct FilePatchData {
    std::string fileName;
    int offset = 0;
    std::string hashValue;
    std::string targetFilePath;  // The address of the package.
    std::string fileVersion;
    bool isDll = false;
    int fileType = 1;
    std::string option;
    int fileSize = 0;
};

class FilePatchInfo {
public:
    explicit FilePatchInfo(int updateFileCount) : m_updateFileCount(updateFileCount) {}

    /// Of two records of one version, the first stays.
    void InsertData(const std::string& version, FilePatchData record) { m_records.emplace(version, std::move(record)); }
    const FilePatchData* getFilePatchData(const std::string& version) const { return valueAt(m_records, version); }
    const std::map<std::string, FilePatchData>& getFilePatchDatas() const { return m_records; }

private:
    int m_updateFileCount;
    std::map<std::string, FilePatchData> m_records;
};
