/*
 * Reads JSON leniently by testing types before calling the library's throwing accessors. The keyed
 * readers look a member up and pass it to the plain reader, so a missing key becomes a null value
 * and then the usual default. Integers narrow from 64 bits, and other numbers go through asDouble.
 * References and pointers handed out point into the caller's document, which must outlive them.
 */
#include "foundation/UtilJson.h"

#include <json/reader.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/Log.h"

namespace {

const Json::Value& expectedMember(const Json::Value& object, std::string_view key, std::string_view reader) {
    const Json::Value& value = UtilJson::member(object, key);
    // A member that is present but null is logged too.
    if (value.isNull() && !object.isNull()) engine::log("[UtilJson::{}] : [{}] json parsing error!!!", reader, key);
    return value;
}

}  // namespace

namespace UtilJson {

std::optional<Json::Value> parse(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value document;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &document, nullptr)) return document;
    } catch (const Json::Exception&) {
        // The reader throws when a text is nested too deeply.
    }
    return std::nullopt;
}

Json::Value str2json(std::string_view text) {
    auto document = parse(text);
    return engine::check(document, "읽기 실패!") ? std::move(*document) : Json::Value();
}

std::string trimJsonString(std::string_view text) {
    std::string trimmed;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (c == '"' && !escaped) inString = !inString;
        // A backslash that is itself escaped does not escape what follows: in \\" the second one
        // clears the flag, so the quote ends the string.
        escaped = c == '\\' && !escaped;

        // Raw line breaks and tabs go even inside strings; only spaces are kept there.
        const bool isLayout = c == '\r' || c == '\n' || c == '\t' || (c == ' ' && !inString);
        if (!isLayout) trimmed += c;
    }
    // The NUL counts toward the size: "{}" comes back three characters long.
    return trimmed + '\0';
}

const Json::Value& member(const Json::Value& object, std::string_view key) {
    const Json::Value* found = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

const Json::Value& element(const Json::Value& array, int index) {
    // A negative index would fail the library's own check, while one past the end already reads as
    // null.
    return array.isArray() && index >= 0 ? array[index] : Json::Value::nullSingleton();
}

std::map<int, const Json::Value*> numberedMembers(const Json::Value& object) {
    std::map<int, const Json::Value*> members;
    if (!object.isObject()) return members;
    for (auto entry = object.begin(); entry != object.end(); ++entry) {
        // Converting back to text rejects names that merely begin like a number: "7" is kept, "07"
        // and "7a" are not.
        if (const int number = asInt(entry.key()); std::to_string(number) == entry.name()) members[number] = &*entry;
    }
    return members;
}

bool has(const Json::Value& object, std::string_view key) {
    return !member(object, key).isNull();
}

int asInt(const Json::Value& value) {
    const std::int64_t number = asInt64(value);
    // 3000000000 gives 0 instead of wrapping to a negative number.
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

std::int64_t asInt64(const Json::Value& value) {
    constexpr double kRange = 0x1p63;
    if (value.isInt64()) return value.asInt64();
    // Parsed directly as an integer, so long ids lose no digits to a double; "12abc" gives 12.
    if (value.isString()) return std::strtoll(value.asCString(), nullptr, 10);
    const double number = asDouble(value);
    // The range is checked first because casting a double that does not fit is undefined.
    return std::abs(number) < kRange ? static_cast<std::int64_t>(number) : 0;
}

double asDouble(const Json::Value& value) {
    if (value.isNumeric() || value.isBool()) return value.asDouble();
    const double number = value.isString() ? std::strtod(value.asCString(), nullptr) : 0;
    // strtod accepts "inf" and "nan", which become 0 here.
    return std::isfinite(number) ? number : 0;
}

float asFloat(const Json::Value& value) {
    return static_cast<float>(asDouble(value));
}

bool asBool(const Json::Value& value) {
    // Text goes through the number too: "1" is true, but the word "true" reads as 0 and so as
    // false.
    return asDouble(value) != 0;
}

std::string asString(const Json::Value& value) {
    // Arrays and objects are the kinds on which asString throws.
    return value.isArray() || value.isObject() ? "" : value.asString();
}

const Json::Value& asArray(const Json::Value& value) {
    // Static, so that the returned reference stays valid after the call.
    static const Json::Value kEmpty(Json::arrayValue);
    return value.isArray() ? value : kEmpty;
}

int asInt(const Json::Value& object, std::string_view key) {
    return asInt(member(object, key));
}

std::int64_t asInt64(const Json::Value& object, std::string_view key) {
    return asInt64(member(object, key));
}

double asDouble(const Json::Value& object, std::string_view key) {
    return asDouble(member(object, key));
}

float asFloat(const Json::Value& object, std::string_view key) {
    return asFloat(member(object, key));
}

bool asBool(const Json::Value& object, std::string_view key) {
    return asBool(member(object, key));
}

std::string asString(const Json::Value& object, std::string_view key) {
    return asString(member(object, key));
}

const Json::Value& asArray(const Json::Value& object, std::string_view key) {
    return asArray(member(object, key));
}

int getIntValue(const Json::Value& object, std::string_view key) {
    // __func__ puts this getter's name into the log line.
    return asInt(expectedMember(object, key, __func__));
}

bool getBoolValue(const Json::Value& object, std::string_view key) {
    return asBool(expectedMember(object, key, __func__));
}

double getDoubleValue(const Json::Value& object, std::string_view key) {
    return asDouble(expectedMember(object, key, __func__));
}

std::string getStringValue(const Json::Value& object, std::string_view key) {
    return asString(expectedMember(object, key, __func__));
}

}  // namespace UtilJson
