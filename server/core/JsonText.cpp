/*
 * Wraps jsoncpp so that text which cannot be parsed ends in an exception, output is compact, and
 * built objects and arrays are never null, even without members.
 */
#include "server/core/JsonText.h"

#include <json/json.h>

#include <memory>

namespace server {

Json::Value parseJson(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value value;
    std::string problem;
    // Service::answer catches this type and replies with Error::Malformed.
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &problem)) throw Json::RuntimeError(problem);
    return value;
}

std::string toText(const Json::Value& value) {
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

Json::Value array(std::initializer_list<Json::Value> elements) {
    Json::Value result(Json::arrayValue);
    for (const auto& element : elements) result.append(element);
    return result;
}

void appendAll(Json::Value& list, const Json::Value& more) {
    // A null list becomes an empty array even when there is nothing to append.
    if (list.isNull()) list = array();
    for (const auto& element : more) list.append(element);
}

}  // namespace server
