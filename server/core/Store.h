// The server's database: JSON documents filed by kind and key, changed in transactions that are on disk once
// committed. A failure of the database throws std::runtime_error.
#pragma once

#include <json/value.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace server {

class Store {
public:
    explicit Store(const std::filesystem::path& file);

    const std::filesystem::path& folder() const { return m_folder; }

    /// Null when there is no such document.
    Json::Value get(std::string_view kind, std::string_view key);
    void put(std::string_view kind, std::string_view key, const Json::Value& document);
    void erase(std::string_view kind, std::string_view key);
    void eraseAll(std::string_view kind);
    /// In ascending order.
    std::vector<std::string> keys(std::string_view kind);

    void begin();
    void commit();
    void rollBack() noexcept;

private:
    /// Runs one statement with bound parameters and answers the first column of its rows.
    std::vector<std::string> run(const char* sql, std::initializer_list<std::string_view> parameters = {});

    std::filesystem::path m_folder;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace server
