// The game's tables as the server reads them: the baker's plain copies, each loaded when first asked for.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <map>
#include <string>

namespace server {

class Tables {
public:
    explicit Tables(std::filesystem::path folder);

    /// Where the plain copies lie, in the package beside the game's own files.
    const std::filesystem::path& folder() const { return m_folder; }

    /// All rows, in file order. A table that cannot be read throws.
    const Json::Value& rows(const std::string& table);
    /// The row of that id, or null.
    const Json::Value* find(const std::string& table, int id);
    /// The first row whose `key` has that value, or null.
    const Json::Value* findBy(const std::string& table, const char* key, int value);

    /// The value of the global constant of that type code; 0 without a row.
    double global(int typeCode);
    int globalInt(int typeCode);
    /// The global constant times its own scaling row's factor at `level`.
    double scaledGlobal(int typeCode, int level);
    /// A scaling row's factor at `level`; 1 without such a row.
    double scale(int constantId, int level);
    /// `row[key]` times the factor of the scaling row that `row[key + "_cid"]` names.
    double scaled(const Json::Value& row, const std::string& key, int level);

private:
    struct Table {
        Json::Value rows;
        std::map<int, Json::ArrayIndex> indexById;
    };

    const Table& load(const std::string& table);

    std::filesystem::path m_folder;
    std::map<std::string, Table> m_tables;
};

}  // namespace server
