// How a request builder ends: `sendRequest(Command::QuestReward, {{"quest_id", questId}});`
#pragma once

#include <json/value.h>

#include <initializer_list>
#include <source_location>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/vocabulary/Command.h"

/// The "data" of a request: an object written out in place, or any value that the builder has put together.
struct RequestData {
    RequestData() = default;
    RequestData(std::initializer_list<std::pair<const char*, Json::Value>> members);
    RequestData(Json::Value whole) : value(std::move(whole)) {}

    Json::Value value{Json::objectValue};
};

Json::Value jsonObject(std::initializer_list<std::pair<const char*, Json::Value>> members);
Json::Value jsonArray(const std::vector<std::string>& texts);

/// Logs the builder's name and sends to the game server, under the wait indicator unless it is a background command.
void sendRequest(Command command, const RequestData& data = {},
                 std::source_location builder = std::source_location::current());
/// The same, for the builder that decides about the wait indicator itself.
void sendRequest(Command command, const RequestData& data, bool showLoading,
                 std::source_location builder = std::source_location::current());
/// The same, for a builder that the log knows by another name.
void sendRequestAs(std::string_view loggedName, Command command, const RequestData& data = {});

/// Logs "[NetworkManager::<the calling builder or handler>]".
void logNetworkCall(std::source_location caller = std::source_location::current());
