// A family of commands: its rules, and its share in the events and replies that all families have in common. Each
// file of families/ enrols one:
//
//     const Enrolment kArena({.rules = {{Command::ArenaList, list}}, .gameData = addSeasonReward});
#pragma once

#include <json/value.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/vocabulary/Command.h"

namespace server {

struct Account;
struct Call;
struct Thing;
class World;

enum class Access { Session, Anyone };

struct Rule {
    Command command;
    void (*apply)(Call&);
    Access access = Access::Session;
};

struct WebRequest {
    std::string path;
    std::map<std::string, std::string> query;
    std::string cookie;
    std::string authorization;
    std::string body;
};

struct WebReply {
    std::string body;
    std::string contentType = "application/json";
    int status = 200;
    std::map<std::string, std::string> headers;
};

/// An address of the web port, and for a GET also of the HTTPS ports. A path that ends in '*' stands for all that begin
/// like it.
struct WebRule {
    std::string path;
    WebReply (*answer)(World&, const WebRequest&);
    std::string method = "GET";
};

struct Family {
    std::vector<Rule> rules;
    std::vector<WebRule> webRules;

    // Each adds the family's members to a reply that all share.
    void (*gameData)(Call&) = nullptr;
    void (*enterGame)(Call&) = nullptr;
    void (*badges)(Call&) = nullptr;
    void (*bossHub)(Call&) = nullptr;

    /// Around every command of a logged-in account: to turn it down, or to count it and add to its reply.
    void (*beforeCommand)(Call&) = nullptr;
    void (*afterCommand)(Call&) = nullptr;

    /// A shop or package row has been paid for with real money. Resources have been delivered already.
    void (*onPurchase)(Call&, int productId) = nullptr;

    void (*onNewAccount)(World&, Account&) = nullptr;
    void (*onDeleteAccount)(World&, Account&) = nullptr;
    // Neither may grant or remove things.
    void (*onThingGained)(World&, Account&, const Thing&) = nullptr;
    void (*onThingLost)(World&, Account&, const Thing&) = nullptr;
};

struct Enrolment {
    explicit Enrolment(Family family);
};

const std::vector<Family>& families();

/// Calls that hook of every family that has it. No hook may rely on another's having run.
template <class Hook, class... Arguments>
void runHooks(Hook Family::*hook, Arguments&... arguments) {
    for (const Family& family : families()) {
        if (family.*hook) (family.*hook)(arguments...);
    }
}

}  // namespace server
