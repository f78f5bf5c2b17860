/*
 * Keeps a table's rows in the order they were added, finds them by id and writes them as JSON.
 * Both indexes hold positions in m_rows, so they survive its growth but not a removal or
 * reordering.
 */
#include "baker/tables/Table.h"

#include <json/writer.h>

namespace baker {

void Table::add(Row row) {
    if (!m_schema.unique.empty()) {
        std::vector<Json::Value> keys;
        // A missing key counts as 0, so two rows that both lack it collide.
        for (const std::string& key : m_schema.unique) keys.push_back(row.values.get(key, 0));
        const auto [first, added] = m_byUniqueKeys.emplace(std::move(keys), m_rows.size());
        if (!added) {
            throw Mistake("repeats the {} of {}", fmt::join(m_schema.unique, " and "),
                          m_rows[first->second].origin.place());
        }
    }
    // The const operator[] yields null for a missing id, where the other would insert one into the
    // row.
    if (const Json::Value& id = std::as_const(row.values)["id"]; id.isInt64()) {
        m_byId.emplace(id.asInt64(), m_rows.size());
    }
    m_rows.push_back(std::move(row));
}

// The pointer holds only until the next add, which may move the rows.
const Row* Table::find(int64_t id) const {
    const auto found = m_byId.find(id);
    return found == m_byId.end() ? nullptr : &m_rows[found->second];
}

std::string Table::toJson() const {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["precision"] = 12;
    const std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());

    std::ostringstream text;
    text << '[';
    for (const Row& row : m_rows) {
        text << (&row == m_rows.data() ? "\n" : ",\n");
        writer->write(row.values, &text);
    }
    text << "\n]\n";
    return text.str();
}

}  // namespace baker
