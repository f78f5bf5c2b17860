/*
 * Turns a command and its JSON data into a packet and hands it to the NetworkManager, after
 * logging which builder asked. The sendRequest overloads and sendRequestAs differ only in where
 * the logged name and the choice of wait indicator come from, and meet in sendLogged.
 */
#include "net/protocol/Request.h"

#include "engine/core/Log.h"
#include "net/NetworkManager.h"

namespace {

/// "requestLogin" of "void NetworkManager::requestLogin(const std::string&)".
std::string_view bareName(std::string_view signature) {
    // "void A::b(int)" is cut to "void A::b" and then to "b". With neither a colon nor a space,
    // npos + 1 wraps to 0 and the whole name stays.
    const std::string_view qualified = signature.substr(0, signature.rfind('('));
    return qualified.substr(qualified.find_last_of(": ") + 1);
}

void sendLogged(std::string_view name, Command command, const RequestData& data, bool showLoading) {
    engine::log("[NetworkManager::{}]", name);
    NetworkManager* network = NetworkManager::sharedNetworkManager();
    network->requestServer(network->makePacket(command, data.value), showLoading);
}

}  // namespace

RequestData::RequestData(std::initializer_list<std::pair<const char*, Json::Value>> members)
    : value(jsonObject(members)) {}

Json::Value jsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members) {
    Json::Value object(Json::objectValue);
    for (const auto& [key, value] : members) object[key] = value;
    return object;
}

Json::Value jsonArray(const std::vector<std::string>& texts) {
    Json::Value array(Json::arrayValue);
    for (const std::string& text : texts) array.append(text);
    return array;
}

void sendRequest(Command command, const RequestData& data, std::source_location builder) {
    // The builder is passed on explicitly; a fresh default would log this overload's own name.
    sendRequest(command, data, !NetworkManager::isIgnoreResponse(static_cast<int>(command)), builder);
}

void sendRequest(Command command, const RequestData& data, bool showLoading, std::source_location builder) {
    sendLogged(bareName(builder.function_name()), command, data, showLoading);
}

void sendRequestAs(std::string_view loggedName, Command command, const RequestData& data) {
    sendLogged(loggedName, command, data, !NetworkManager::isIgnoreResponse(static_cast<int>(command)));
}

void logNetworkCall(std::source_location caller) {
    engine::log("[NetworkManager::{}]", bareName(caller.function_name()));
}
