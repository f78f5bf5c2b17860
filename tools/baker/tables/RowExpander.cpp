/*
 * Turns the written elements of a table's lists into full rows in two stages. read() sorts
 * headings, defaults and rows apart and stores a draft for each turn of a row's "for"; finish()
 * resolves the drafts and hands them to the table. In between, m_draftsById lets a "from" find its
 * row wherever it was written, so all lists must be read before finish(). Values are laid over
 * each other in the order defaults, parent row, own values.
 */
#include "baker/tables/RowExpander.h"

#include "baker/source/Formula.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

bool isFormula(const Json::Value& value) {
    // An empty string has the terminating zero at [0], so it is no formula.
    return value.isString() && value.asCString()[0] == '=';
}

// A list has one value for each key of a range of keys, or else for each turn of the row's "for".
const Json::Value& pick(const Json::Value& value, const FamilyMember& key, const FamilyMember& turn) {
    if (!value.isArray()) return value;
    // A range in the key takes precedence over the turn. A single value, handled above, serves all
    // keys and turns.
    const FamilyMember& chooser = key.words.empty() ? turn : key;
    if (chooser.words.empty() || value.size() != chooser.count) {
        throw Mistake("\"{}\" lists {} values where {} are wanted", key.name, value.size(), chooser.count);
    }
    const Json::Value& chosen = value[static_cast<Json::ArrayIndex>(chooser.index)];
    // What a key picks may be a list again, now with one value per turn: for "cost{1..2}" with
    // [[10, 20], [30, 40]], the second key picks [30, 40] and the second turn 40.
    return key.words.empty() ? chosen : pick(chosen, {.name = key.name}, turn);
}

Json::Value compute(const Json::Value& formula, const FamilyMember& key, const FamilyMember& turn,
                    const Json::Value& row, ValueType type) {
    // Skips the "=". Names are looked up in a fixed order: "i" is the number in the key's range,
    // then come numeric columns of the row, then the variables of the turn, so a column hides a
    // turn variable of the same name.
    const double result = evaluate(formula.asCString() + 1, [&](const std::string& name) -> std::optional<double> {
        if (name == "i") return key.variable("n");
        if (row[name].isNumeric()) return row[name].asDouble();
        return turn.variable(name);
    });
    if (type == ValueType::Number) return result;
    // Halves round away from zero, so 2.5 becomes 3.
    return Json::Int64{std::llround(result)};
}

Json::Value checked(const Json::Value& value, const std::string& key, ValueType type) {
    switch (type) {
        case ValueType::Flag:
            if (value.isBool() || value.isInt()) return value.asInt();
            throw Mistake("\"{}\" must be true or false", key);
        case ValueType::Integer:
            // isInt() also accepts a whole number written as 3.0, which asInt() stores as 3, and
            // refuses what does not fit into 32 bits.
            if (value.isInt()) return value.asInt();
            throw Mistake("\"{}\" must be a 32-bit integer", key);
        case ValueType::Number:
            if (value.isNumeric()) return value;
            throw Mistake("\"{}\" must be a number", key);
        case ValueType::String:
            if (value.isString()) return value;
            throw Mistake("\"{}\" must be a string", key);
    }
    return value;
}

// Reads "id" or "from" before the row is resolved, so a formula sees the values as written,
// without defaults or inherited ones. With "=100 + n", the turn with n = 2 gets 102.
std::optional<int64_t> idOf(const Json::Value& written, const std::string& key, const FamilyMember& turn) {
    if (!written.isMember(key)) return std::nullopt;
    const FamilyMember name{.name = key};
    Json::Value id = pick(written[key], name, turn);
    if (isFormula(id)) id = compute(id, name, turn, written, ValueType::Integer);
    return checked(id, key, ValueType::Integer).asInt64();
}

Json::Value underHeading(const Json::Value& heading, const Json::Value& values) {
    // Before the first heading its size is 0, so a list with values is refused there.
    if (heading.size() != values.size()) {
        throw Mistake("{} values stand under a heading of {} keys", values.size(), heading.size());
    }
    Json::Value row(Json::objectValue);
    for (Json::ArrayIndex i = 0; i < values.size(); ++i) row[heading[i].asString()] = values[i];
    return row;
}

// A row of values can consist of strings too, so the first one must also be "for", "from" or a
// column; a key with a range is judged by its first name.
bool isHeading(const Json::Value& list, const Schema& schema) {
    if (!std::all_of(list.begin(), list.end(), [](const Json::Value& value) { return value.isString(); })) return false;
    const std::string first = list[0].asString();
    return first == "for" || first == "from" || schema.columns.contains(expandFamily(first).front().name);
}

}  // namespace

void RowExpander::read(const Entry& list) {
    // Defaults and heading hold for the elements after them until replaced, and end with the list.
    Json::Value defaults(Json::objectValue);
    Json::Value heading;
    for (const Entry& element : list.elements()) {
        m_problems.guard(element.origin(), [&] {
            const Json::Value& json = element.json();
            if (json.isArray() && isHeading(json, m_table.schema())) {
                heading = json;
            } else if (json.isArray()) {
                addDrafts(element.origin(), underHeading(heading, json), defaults);
            } else if (const auto given = element.find("defaults")) {
                element.allowOnly({"defaults"});
                defaults = given->json();
            } else {
                addDrafts(element.origin(), json, defaults);
            }
        });
    }
}

void RowExpander::addDrafts(const Origin& origin, Json::Value written, const Json::Value& defaults) {
    Json::Value range;
    const bool repeats = written.removeMember("for", &range);
    // inherited() looks for "from" in the written values alone, so a default one has to be copied
    // there.
    if (!written.isMember("from") && defaults.isMember("from")) written["from"] = defaults["from"];

    for (const FamilyMember& turn : expandFamily(repeats ? "{" + range.asString() + "}" : "")) {
        Draft draft{origin, written, defaults, turn};
        if (const auto id = idOf(written, "id", turn)) {
            draft.origin.entry = fmt::format("row {}", *id);
            draft.written["id"] = Json::Int64{*id};
            // An index stays valid while m_drafts grows, which a pointer would not. For a repeated
            // id, emplace keeps the first draft as the one that "from" finds.
            m_draftsById.emplace(*id, m_drafts.size());
        }
        m_drafts.push_back(std::move(draft));
    }
}

void RowExpander::finish() {
    // All drafts are resolved before the first is added, because adding moves the values out and a
    // later draft might still need them as its parent. Drafts that failed have no values and are
    // left out.
    for (Draft& draft : m_drafts) m_problems.guard(draft.origin, [&] { resolve(draft); });
    for (Draft& draft : m_drafts) {
        if (draft.values)
            m_problems.guard(draft.origin, [&] { m_table.add({draft.origin, std::move(*draft.values)}); });
    }
}

const Json::Value& RowExpander::resolve(Draft& draft) {
    if (draft.values) return *draft.values;
    // The flag is never reset. Meeting it without values means that the draft is still being
    // resolved further up, as when row 1 starts from 2 and 2 from 1, or that it failed earlier.
    if (std::exchange(draft.resolving, true)) throw Mistake("\"from\" leads in a circle or to a faulty row");
    Json::Value values = inherited(draft);
    assign(values, draft.written, draft.turn);
    return draft.values.emplace(std::move(values));
}

// The row that it starts from wins over the file's defaults, which only fill the gaps.
Json::Value RowExpander::inherited(Draft& draft) {
    Json::Value values(Json::objectValue);
    // Formulas among the defaults are computed here, so they see the other defaults but not the
    // row's own values.
    assign(values, draft.defaults, draft.turn);
    if (const auto from = idOf(draft.written, "from", draft.turn)) {
        const auto parent = m_draftsById.find(*from);
        if (parent == m_draftsById.end()) throw Mistake("there is no row {} to start from", *from);
        // Resolves the parent on demand, so the order of rows does not matter. Its formulas arrive
        // as results and are not computed again with the values of this row.
        const Json::Value& parentValues = resolve(m_drafts[parent->second]);
        for (auto it = parentValues.begin(); it != parentValues.end(); ++it) values[it.name()] = *it;
    }
    return values;
}

void RowExpander::assign(Json::Value& values, const Json::Value& written, const FamilyMember& turn) const {
    std::vector<std::pair<FamilyMember, const Json::Value*>> formulas;
    for (auto it = written.begin(); it != written.end(); ++it) {
        if (it.name() == "from") continue;
        for (const FamilyMember& key : expandFamily(it.name())) {
            const ValueType type = m_table.schema().column(key.name).type;
            const Json::Value& value = pick(*it, key, turn);
            // Formulas wait until the plain values are in place, so they can use columns written
            // after them. In a string column a leading "=" is ordinary text.
            if (type != ValueType::String && isFormula(value)) {
                formulas.emplace_back(key, &value);
            } else {
                values[key.name] = checked(value.isString() ? turn.fill(value.asString()) : value, key.name, type);
            }
        }
    }

    // Formulas do not see each other's results, so their order cannot matter.
    std::map<std::string, Json::Value> results;
    // A formula may use the former value of its own column: with an inherited cost of 10, "=cost *
    // 1.5" gives 15.
    for (const auto& [key, formula] : formulas) {
        const ValueType type = m_table.schema().column(key.name).type;
        results[key.name] = checked(compute(*formula, key, turn, values, type), key.name, type);
    }
    for (const auto& [key, result] : results) values[key] = result;
}

}  // namespace baker
