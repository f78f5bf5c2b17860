// A table as it is packaged: every row spelt out, with the place it came from.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "baker/tables/Schema.h"

namespace baker {

struct Row {
    Origin origin;
    Json::Value values;
};

class Table {
public:
    explicit Table(Schema schema) : m_schema(std::move(schema)) {}

    // Throws a Mistake if the row repeats another's unique keys.
    void add(Row row);
    const Row* find(int64_t id) const;

    const Schema& schema() const { return m_schema; }
    const std::vector<Row>& rows() const { return m_rows; }

    std::string toJson() const;

private:
    Schema m_schema;
    std::vector<Row> m_rows;
    std::map<int64_t, size_t> m_byId;
    std::map<std::vector<Json::Value>, size_t> m_byUniqueKeys;
};

using Tables = std::map<std::string, Table>;

}  // namespace baker
