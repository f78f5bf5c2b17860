// Reads JSON and plist files into one kind of value, for the engine's own use.
#pragma once

#include <json/value.h>

#include <string_view>

namespace engine {

/// Both answer null unless the bytes hold an object (a plist's dictionary).
Json::Value parseJsonObject(std::string_view bytes);
Json::Value parsePropertyList(std::string_view bytes);

/// Null when `object` is no object or lacks the key.
const Json::Value& memberOf(const Json::Value& object, std::string_view key);
/// Empty when the member is no text.
std::string textOf(const Json::Value& object, std::string_view key);
/// `fallback` when the member is no finite number.
float numberOf(const Json::Value& object, std::string_view key, float fallback = 0);

}  // namespace engine
