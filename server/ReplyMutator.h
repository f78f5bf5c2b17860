// Spoils a share of the server's successful replies on purpose, as a server of another version, a proxy that cuts a
// body or a fault of our own would: so that tests can see the game keep working when the data is not what it expects.
// The draws come from a seed of their own, so one seed and one order of requests give one run.
#pragma once

#include <json/value.h>

#include <optional>
#include <random>
#include <string>

#include "foundation/vocabulary/Command.h"

namespace server {

enum class MutationKind {
    DataLeftOut,          // The reply says "done" and carries no "data".
    MemberLeftOut,        // One member of "data", or of an object or list within it, is missing.
    MemberOfAnotherType,  // One such member holds a value of another type, or a negative number.
};

struct Mutation {
    MutationKind kind;
    std::string member;       // Its path from the data, "list[2].uuid"; empty when the data went.
    std::string replacement;  // What the member became, as the log names it.
};

/// The line that the server logs for a spoilt reply, so that a fault can be traced to it.
std::string describe(Command command, const Mutation& mutation);

class ReplyMutator {
public:
    /// Spoils `percent` of a hundred successful replies of a command of full weight.
    ReplyMutator(int percent, unsigned seed);

    /// Spoils `reply` (an envelope) or leaves it as it is, and answers what was done. Only a success with data is
    /// spoilt, and never that of a spared command.
    std::optional<Mutation> mutate(Command command, Json::Value& reply);

    /// What the game needs to reach its lobby from the title, or it never starts.
    static bool isSpared(Command command);
    /// Out of `kFullWeight`: the background polls weigh less than what a player asks for.
    static int weightOf(Command command);
    static constexpr int kFullWeight = 8;

private:
    /// Where a member is spoilt: its object or list, its name or index there, and its path from the data.
    struct Place {
        Json::Value* parent = nullptr;
        std::string name;
        Json::ArrayIndex index = 0;
        std::string path;
    };

    int pick(int count);
    Place pickPlace(Json::Value& data);

    int m_percent;
    std::mt19937 m_random;
};

}  // namespace server
