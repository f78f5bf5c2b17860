// JSON to and from text, and the few shorthands that replies are built with.
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace server {

/// Throws Json::Exception when the text is not JSON.
Json::Value parseJson(std::string_view text);
std::string toText(const Json::Value& value);

/// `object({{"stage", 3}, {"star", 2}})`
Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {});

Json::Value array(std::initializer_list<Json::Value> elements = {});

template <class Range>
Json::Value arrayOf(const Range& elements) {
    Json::Value result = array();
    for (const auto& element : elements) result.append(element);
    return result;
}

void appendAll(Json::Value& list, const Json::Value& more);

}  // namespace server
