// Spells out the shorthand of one table's sources: defaults, lists under a heading, "for", "from", ranges of keys
// and formulas.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "baker/source/Family.h"
#include "baker/tables/Table.h"

namespace baker {

class RowExpander {
public:
    RowExpander(Table& table, Problems& problems) : m_table(table), m_problems(problems) {}

    void read(const Entry& list);

    // Adds the rows to the table. Comes last, since a row may start from one in a later file.
    void finish();

private:
    struct Draft {
        Origin origin;
        Json::Value written;
        Json::Value defaults;
        FamilyMember turn;  // of its "for"
        std::optional<Json::Value> values;
        bool resolving = false;
    };

    void addDrafts(const Origin& origin, Json::Value written, const Json::Value& defaults);
    const Json::Value& resolve(Draft& draft);
    Json::Value inherited(Draft& draft);
    void assign(Json::Value& values, const Json::Value& written, const FamilyMember& turn) const;

    Table& m_table;
    Problems& m_problems;
    std::vector<Draft> m_drafts;
    std::map<int64_t, size_t> m_draftsById;
};

}  // namespace baker
