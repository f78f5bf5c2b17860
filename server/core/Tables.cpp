/*
 * Reads JSON tables from a folder and answers lookups by id or by another column, and values
 * scaled by level. load reads and indexes a table on first use and keeps it for the life of the
 * object, so the rows handed out stay valid that long. The global lookups search by type code, and
 * scaledGlobal passes its row on to scaled, which gets the factor from scale.
 */
#include "server/core/Tables.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "server/core/JsonText.h"

namespace server {
namespace {

constexpr int kHighestScalingLevel = 100;

}  // namespace

Tables::Tables(std::filesystem::path folder) : m_folder(std::move(folder)) {}

const Tables::Table& Tables::load(const std::string& name) {
    if (const auto loaded = m_tables.find(name); loaded != m_tables.end()) return loaded->second;

    std::ifstream file(m_folder / (name + ".json"));
    if (!file) throw std::runtime_error("cannot read the table " + name);
    std::ostringstream text;
    text << file.rdbuf();

    Table table{.rows = parseJson(text.str())};
    for (Json::ArrayIndex index = 0; index < table.rows.size(); ++index) {
        // emplace keeps the first row when an id repeats; a row without an id is filed under 0.
        table.indexById.emplace(table.rows[index].get("id", 0).asInt(), index);
    }
    // Stored only once parsed and indexed, so a failed load leaves no entry and the next call
    // tries again.
    return m_tables.emplace(name, std::move(table)).first->second;
}

const Json::Value& Tables::rows(const std::string& table) {
    return load(table).rows;
}

const Json::Value* Tables::find(const std::string& name, int id) {
    const Table& table = load(name);
    const auto entry = table.indexById.find(id);
    return entry == table.indexById.end() ? nullptr : &table.rows[entry->second];
}

const Json::Value* Tables::findBy(const std::string& table, const char* key, int value) {
    for (const auto& row : rows(table)) {
        // A missing column reads as 0, so searching for 0 also matches rows without that column.
        if (row[key].asInt() == value) return &row;
    }
    return nullptr;
}

double Tables::global(int typeCode) {
    const auto* row = findBy("global", "type", typeCode);
    return row ? (*row)["value"].asDouble() : 0;
}

int Tables::globalInt(int typeCode) {
    // Drops the fraction: 2.9 becomes 2.
    return static_cast<int>(global(typeCode));
}

double Tables::scaledGlobal(int typeCode, int level) {
    const auto* row = findBy("global", "type", typeCode);
    return row ? scaled(*row, "value", level) : 0;
}

double Tables::scale(int constantId, int level) {
    const auto* row = find("constant", constantId);
    if (!row || level <= 0) return 1;
    // Levels above the cap use the last column: level 130 reads "lv100".
    return (*row)["lv" + std::to_string(std::min(level, kHighestScalingLevel))].asDouble();
}

double Tables::scaled(const Json::Value& row, const std::string& key, int level) {
    // For key "value" the scaling id is in "value_cid". A value of 50 with a factor of 1.2 gives
    // 60; if no scaling row is found, the factor is 1 and the value stays 50.
    return row[key].asDouble() * scale(row[key + "_cid"].asInt(), level);
}

}  // namespace server
