// One command on its way through the rules: who sent it, what it asks, and the reply being written. Reading a member
// of the request as the wrong type refuses the command as malformed.
#pragma once

#include "foundation/vocabulary/Command.h"
#include "server/core/JsonText.h"
#include "server/core/Refusal.h"
#include "server/model/Inventory.h"
#include "server/model/Wallet.h"
#include "server/model/World.h"

namespace server {

struct Call {
    World& world;
    Command command;
    const Json::Value& request;  // The request's "data".
    Account* sender = nullptr;   // Null before the login.

    Json::Value reply{Json::objectValue};  // The reply's "data".
    /// Members that stand beside "data". An "error" here is that of a command that was carried out only in part.
    Json::Value envelope{Json::objectValue};

    Account& account() { return found(sender, Error::SessionInvalid); }
    Wallet wallet() { return {world, account()}; }
    Inventory inventory() { return {world, account()}; }
    Tables& tables() { return world.tables(); }
    Millis now() const { return world.now(); }

    /// Pays, and tells the game in the reply's "resources".
    void pay(Resource resource, int price, Error whenShort = Error::CannotAfford) {
        reply["resources"].append(wallet().pay(resource, price, whenShort));
    }

    /// Has the game show the banner of that row of the alarm table. It shows each only once.
    void raiseAlarm(int alarmId) { reply["alarms"].append(alarmId); }

    /// A section of the account that starts every day empty.
    Json::Value& today(const char* name) {
        Json::Value& section = account().sections[name];
        if (section["day"].asInt64() != startOfDay(now())) section = object({{"day", startOfDay(now())}});
        return section;
    }
};

}  // namespace server
