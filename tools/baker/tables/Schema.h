// What a table's rows may hold: its keys, their types, and what they refer to.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "baker/source/Entry.h"

namespace baker {

enum class ValueType { Integer, Number, Flag, String };
enum class Reference { None, Row, Image, File, Time };

struct Column {
    ValueType type = ValueType::Integer;
    Reference reference = Reference::None;
    std::string target;  // the tables of a row, the name pattern of an image or file, the key that bounds a time
};

// A key that names a skeleton, and a path of keys to names that the skeleton must have.
struct SkeletonUse {
    std::string skeletonKey;
    std::vector<std::string> path;
};

// A key whose value refers to a table chosen by the code in another key, as a global constant names a stage or a
// shop row by its type.
struct CodedReference {
    std::string codeKey;
    std::string valueKey;
    std::map<int64_t, Column> byCode;
};

// A key that refers to nothing in the rows whose code key holds one of the codes, as the "buff1" of one class of
// skill counts units instead of naming a buff.
struct PlainWhen {
    std::string codeKey;
    std::set<int64_t> codes;
};

struct Schema {
    std::map<std::string, Column> columns;
    std::optional<CodedReference> coded;
    std::map<std::string, PlainWhen> plainWhen;
    std::vector<std::string> unique;
    bool separate = false;
    std::vector<SkeletonUse> skins;
    std::vector<SkeletonUse> animations;

    static Schema read(const Entry& source);

    // Throws a Mistake for an unknown key.
    const Column& column(const std::string& key) const;
};

}  // namespace baker
