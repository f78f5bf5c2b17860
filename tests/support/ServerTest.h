// A fixture for the rules of the local server: no game and no sockets, the packaged tables, and a clock set by hand.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "server/Call.h"
#include "server/Service.h"
#include "server/model/Account.h"

namespace server {

class ServerTest : public testing::Test {
protected:
    /// `tables` holds rows, by table, to use in place of the game's own.
    explicit ServerTest(const std::map<std::string, std::string>& tables = {});
    ~ServerTest() override;

    void restart();
    /// Creates the account if need be. Later commands are sent in its session.
    Json::Value logIn(const std::string& id = "device", const std::string& name = "Astrid");
    /// Answers the reply's envelope. `more` goes into the request's.
    Json::Value send(Command command, const Json::Value& data = object(), const Json::Value& more = object());
    static Error errorOf(const Json::Value& reply) { return Error{reply["error"].asInt()}; }

    // Astrid's
    void withAccount(const std::function<void(World&, Account&)>& change);
    int amountOf(Resource resource);
    void setAmount(Resource resource, int amount);
    /// Answers the unique id of the last one granted.
    std::string give(int templateId, int count = 1);
    int countOf(int templateId);
    /// A copy of the owned thing.
    Thing thing(const std::string& uniqueId);

    std::filesystem::path m_folder;
    Millis m_now = 1'800'000'000'000;
    Json::Value m_session;
    std::optional<Service> m_service;
};

}  // namespace server
