/*
 * Turns one schema entry into a Schema that names a table's columns and the rules between them.
 * Schema::read goes through the members: six reserved keys fill fields of their own, and any other
 * key is taken as a type description whose value lists the columns of that type. parseColumn and
 * keysOf serve both kinds. Names that rules mention are looked up only after the last member, so
 * members may stand in any order.
 */
#include "baker/tables/Schema.h"

#include "baker/source/Family.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

// A target given here is a default, so "text" and "image" work as bare words, while "row",
// "intfile", "intimage" and "time" have none and must be written with one, as in "row:stage".
const std::map<std::string, Column> kColumnTypes{
    {"int", {ValueType::Integer}},
    {"number", {ValueType::Number}},
    {"flag", {ValueType::Flag}},
    {"string", {ValueType::String}},
    {"text", {ValueType::Integer, Reference::Row, "text"}},
    {"row", {ValueType::Integer, Reference::Row}},
    {"image", {ValueType::String, Reference::Image, "%s"}},
    {"file", {ValueType::String, Reference::File, "%s"}},
    {"intfile", {ValueType::Integer, Reference::File}},
    {"intimage", {ValueType::Integer, Reference::Image}},
    {"skeleton", {ValueType::String, Reference::File, "rig/%s.skel"}},
    {"time", {ValueType::Number, Reference::Time}},
};

Column parseColumn(const std::string& description) {
    const auto parts = split(description, ":");
    if (!kColumnTypes.contains(parts[0])) throw Mistake("unknown type \"{}\"", description);
    Column column = kColumnTypes.at(parts[0]);
    // What follows the colon replaces the default: "skeleton" keeps "rig/%s.skel", while
    // "skeleton:npc/%s.skel" looks under npc.
    if (parts.size() > 1) column.target = parts[1];
    if (column.reference != Reference::None && column.target.empty()) {
        throw Mistake("\"{}\" must say what it refers to", description);
    }
    return column;
}

// Keys stand in one string, or in a list of strings where one line would be too long.
std::vector<std::string> keysOf(const Entry& list) {
    std::vector<std::string> keys;
    // A single string is wrapped as a list of one, so both forms take the same loop. Repeats are
    // kept; callers that forbid them notice when they insert.
    for (const Entry& line : list.json().isArray() ? list.elements() : std::vector{list}) {
        for (const std::string& word : words(line.text())) {
            for (const FamilyMember& member : expandFamily(word)) keys.push_back(member.name);
        }
    }
    return keys;
}

std::vector<SkeletonUse> readUses(const Entry& source) {
    std::vector<SkeletonUse> uses;
    for (const Entry& skeleton : source.members()) {
        // Given {"body": "skin parts.name"}, two uses come out for the key body, with the paths
        // {skin} and {parts, name}.
        for (const std::string& path : keysOf(skeleton)) uses.push_back({skeleton.key(), split(path, ".")});
    }
    return uses;
}

// {"code": "type", "key": "value", "row:stage": "1012 1050", ...}
CodedReference readCoded(const Entry& source) {
    CodedReference coded;
    for (const Entry& member : source.members()) {
        if (member.key() == "code") {
            coded.codeKey = member.text();
        } else if (member.key() == "key") {
            coded.valueKey = member.text();
        } else {
            const Column column = parseColumn(member.key());
            // A "text" description passes too, since its column also has Reference::Row.
            if (column.reference != Reference::Row) throw Mistake("\"{}\" must name rows", member.key());
            for (const std::string& code : keysOf(member)) {
                // emplace leaves an existing code as it was and reports it, so a later list cannot
                // quietly point a code at another table.
                if (!coded.byCode.emplace(std::stoll(code), column).second) {
                    throw Mistake("the code {} is listed twice", code);
                }
            }
        }
    }
    // Checked after the loop because either may be written after the codes.
    if (coded.codeKey.empty() || coded.valueKey.empty()) throw Mistake("\"refers_by\" needs a \"code\" and a \"key\"");
    return coded;
}

// {"buff1": "class 97", ...}: the key, then the code key and its codes.
std::map<std::string, PlainWhen> readPlainWhen(const Entry& source) {
    std::map<std::string, PlainWhen> plain;
    for (const Entry& member : source.members()) {
        const std::vector<std::string> parts = words(member.text());
        if (parts.size() < 2) throw Mistake("\"{}\" needs a code key and its codes", member.key());
        // "class 97" gives the code key class and the set {97}. The codes do not go through
        // expandFamily, unlike those in readCoded.
        PlainWhen& when = plain[member.key()];
        when.codeKey = parts.front();
        for (auto code = parts.begin() + 1; code != parts.end(); ++code) when.codes.insert(std::stoll(*code));
    }
    return plain;
}

}  // namespace

Schema Schema::read(const Entry& source) {
    Schema schema;
    for (const Entry& member : source.members()) {
        if (member.key() == "separate") {
            schema.separate = member.flag();
        } else if (member.key() == "unique") {
            schema.unique = keysOf(member);
        } else if (member.key() == "wears") {
            schema.skins = readUses(member);
        } else if (member.key() == "plays") {
            schema.animations = readUses(member);
        } else if (member.key() == "refers_by") {
            schema.coded = readCoded(member);
        } else if (member.key() == "plain_when") {
            schema.plainWhen = readPlainWhen(member);
        } else {
            const Column column = parseColumn(member.key());
            for (const std::string& key : keysOf(member)) {
                if (!schema.columns.emplace(key, column).second) throw Mistake("\"{}\" is listed twice", key);
            }
        }
    }
    // The default depends on the member being absent, not on its list being empty: an empty
    // "unique" leaves a table that has an id column without unique keys.
    if (!source.find("unique") && schema.columns.contains("id")) schema.unique = {"id"};

    // From here on, column is called only for its throw, which catches a rule about a key that no
    // type lists.
    for (const std::string& key : schema.unique) schema.column(key);
    if (schema.coded) {
        schema.column(schema.coded->codeKey);
        schema.column(schema.coded->valueKey);
    }
    for (const auto& [key, when] : schema.plainWhen) {
        schema.column(key);
        schema.column(when.codeKey);
    }
    for (const auto* uses : {&schema.skins, &schema.animations}) {
        // Only the key that names the skeleton is checked; the path is kept as written.
        for (const SkeletonUse& use : *uses) schema.column(use.skeletonKey);
    }
    return schema;
}

// The reference points into columns, so it must not outlive this Schema.
const Column& Schema::column(const std::string& key) const {
    const auto found = columns.find(key);
    if (found == columns.end()) throw Mistake("unknown key \"{}\"", key);
    return found->second;
}

}  // namespace baker
