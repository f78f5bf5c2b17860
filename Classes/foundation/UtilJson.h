// Reading JSON that came from outside. Nothing here throws: a member that is missing, of the wrong type or out of
// range reads as 0, false or empty. Use these in place of Json::Value's own `[]` and `as...`, which do throw.
//
//     const Json::Value& data = UtilJson::member(reply, "data");
//     for (const Json::Value& mail : UtilJson::asArray(data, "mails")) ids.push_back(UtilJson::asInt(mail, "id"));
#pragma once

#include <json/value.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class ItemDataUnit;
struct MultiTowerData;

namespace UtilJson {

/// Parses a text, comments allowed; nothing when it is no JSON.
std::optional<Json::Value> parse(std::string_view text);
/// As `parse`, but a bad text logs an assertion and gives null.
Json::Value str2json(std::string_view text);
/// Takes the layout out of a JSON text, and ends it with a NUL.
std::string trimJsonString(std::string_view text);

/// Null when `object` is no object or lacks the key.
const Json::Value& member(const Json::Value& object, std::string_view key);
/// Null when `array` is no array or too short.
const Json::Value& element(const Json::Value& array, int index);
/// True when the member is there and not null.
bool has(const Json::Value& object, std::string_view key);

/// The members of an object whose names are numbers, by number.
std::map<int, const Json::Value*> numberedMembers(const Json::Value& object);

// Numbers, flags and numbers in strings all convert to one another; a real is truncated to an integer.

int asInt(const Json::Value& value);
std::int64_t asInt64(const Json::Value& value);
double asDouble(const Json::Value& value);
float asFloat(const Json::Value& value);
bool asBool(const Json::Value& value);
std::string asString(const Json::Value& value);
/// The value when it is an array, else an empty array.
const Json::Value& asArray(const Json::Value& value);

// The same of an object's member.

int asInt(const Json::Value& object, std::string_view key);
std::int64_t asInt64(const Json::Value& object, std::string_view key);
double asDouble(const Json::Value& object, std::string_view key);
float asFloat(const Json::Value& object, std::string_view key);
bool asBool(const Json::Value& object, std::string_view key);
std::string asString(const Json::Value& object, std::string_view key);
const Json::Value& asArray(const Json::Value& object, std::string_view key);

// The same of a member that ought to be there: its absence is logged, unless the whole object is null.

int getIntValue(const Json::Value& object, std::string_view key);
bool getBoolValue(const Json::Value& object, std::string_view key);
double getDoubleValue(const Json::Value& object, std::string_view key);
std::string getStringValue(const Json::Value& object, std::string_view key);

void setUnitDataToJson(const ItemDataUnit& unit, Json::Value& json);
/// Fills the unit and its item slots, then recomputes its statistics.
void setJsonToUnitData(const Json::Value& json, ItemDataUnit& unit);

void setMultiTowerDataToJson(const MultiTowerData& tower, Json::Value& json);
/// Appends to the units that the tower already has.
void setJsonToMultiTowerData(const Json::Value& json, MultiTowerData& tower);

/// Stores the stars of every stage in the reply's "stage_info" array.
void setStageInfoAll(const Json::Value& reply);
/// Stores the stars of the reply's single "stage_info".
void setStageInfo(const Json::Value& reply);

}  // namespace UtilJson
