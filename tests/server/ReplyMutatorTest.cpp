/*
 * Checks the mutator that spoils successful replies on purpose, and the service that applies it to
 * replies on their way out. A spoilt reply loses its data, loses one member, or has one member
 * replaced by a value of another kind. The first tests call the mutator directly on a sample, then
 * use the path helpers to undo the reported change and compare the rest with the original. The
 * last test sends a command of its own through the service and reads the log notes. Fixed seeds
 * make each run repeatable.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "server/Call.h"
#include "server/ReplyMutator.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// A command of the test's own, whose reply has a member of each type and counts what it did.
constexpr Command kTally{9990210};
// Shared by the whole process and not reset, so a test compares it with the value it read
// beforehand.
int carriedOut = 0;
// Built during static initialisation, so the command is enrolled by the time a test sends it.
const Enrolment kTallyFamily({.rules = {{kTally, [](Call& call) {
                                             call.reply["count"] = ++carriedOut;
                                             call.reply["list"] = array({1, 2});
                                             call.reply["name"] = "Astrid";
                                             call.reply["box"] = object({{"gold", 5}});
                                             call.reply["open"] = true;
                                         }}}});

Json::Value success(Json::Value data) {
    return object({{"error", 0}, {"data", std::move(data)}});
}

// Holds a number, a list, a text, an object, a boolean and a negative number, with a list of
// objects nested inside the object. That makes twelve paths, from "count" down to
// "box.rows[0].id".
Json::Value sample() {
    return success(object({{"count", 3},
                           {"list", array({1, 2})},
                           {"name", "Astrid"},
                           {"box", object({{"a", 1}, {"rows", array({object({{"id", "x"}})})}})},
                           {"open", true},
                           {"debt", -4}}));
}

/// Every path within `value`, as the mutator names them: "box.rows[0].id".
void collectPaths(const Json::Value& value, const std::string& path, std::set<std::string>& paths) {
    // Adds the paths below `value`, not `path` itself. Objects and lists are added as members and
    // then walked; a plain value ends the recursion.
    if (value.isArray()) {
        for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
            const std::string inner = fmt::format("{}[{}]", path, index);
            paths.insert(inner);
            collectPaths(value[index], inner, paths);
        }
    } else if (value.isObject()) {
        for (const std::string& name : value.getMemberNames()) {
            // A member of the data itself has no leading dot.
            const std::string inner = path.empty() ? name : path + "." + name;
            paths.insert(inner);
            collectPaths(value[name], inner, paths);
        }
    }
}

/// The path of the object or list that holds the member at `path`; empty for a member of the data itself.
std::string parentOf(const std::string& path) {
    // Cuts at the last dot or bracket, so "box.rows[0].id" leads to "box.rows[0]", then
    // "box.rows", then "box", then the empty path.
    const std::size_t cut = path.find_last_of(".[");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

/// The value at a path of `collectPaths`, or null when there is none.
Json::Value at(const Json::Value& data, const std::string& path) {
    Json::Value value = data;
    std::size_t from = 0;
    while (from < path.size()) {
        // Each round consumes one step of the path. "box.rows[0].id" is read as box, rows, element
        // 0 and id.
        if (path[from] == '[') {
            const std::size_t end = path.find(']', from);
            // The default turns a missing element into null, and looking further into null gives
            // null again, so a path that leads nowhere ends quietly.
            value = value.get(static_cast<Json::ArrayIndex>(std::stoi(path.substr(from + 1, end - from - 1))), {});
            // Past the bracket stands a dot, another bracket or the end of the path, and the loop
            // handles each of them.
            from = end + 1;
        } else {
            if (path[from] == '.') ++from;
            const std::size_t end = path.find_first_of(".[", from);
            value = value.get(path.substr(from, end - from), {});
            // With no further separator this was the last name, so the position moves to the end
            // and stops the loop.
            from = end == std::string::npos ? path.size() : end;
        }
    }
    return value;
}

/// Sets the value at a path that `at` reads.
void put(Json::Value& data, const std::string& path, const Json::Value& value) {
    if (path.empty()) {
        data = value;
        return;
    }
    // at() returns a copy, so changing the holder does not reach the data. The changed copy is
    // therefore put back into its own parent, level by level, until the empty path replaces the
    // data as a whole.
    Json::Value holder = at(data, parentOf(path));
    // Keeps the leading sign, which tells the cases apart: "[0]" is an element, ".id" a nested
    // member and "count" a member of the data itself.
    const std::string last = path.substr(parentOf(path).size());
    if (last.front() == '[') {
        holder[static_cast<Json::ArrayIndex>(std::stoi(last.substr(1, last.size() - 2)))] = value;
    } else {
        holder[last.front() == '.' ? last.substr(1) : last] = value;
    }
    put(data, parentOf(path), holder);
}

/// Whether `after` holds a value that a reply of `before` does not: another type, or a negative number for a number.
bool isOfAnotherKind(const Json::Value& before, const Json::Value& after) {
    // Signed, unsigned and real numbers count as one kind. Among numbers only a fall below zero is
    // a change: 3 to -1 counts, 3 to 4 does not, and neither does -4 to -1, since that member
    // could be negative before.
    if (before.type() == after.type() || (before.isNumeric() && after.isNumeric())) {
        return before.isNumeric() && before.asDouble() >= 0 && after.asDouble() < 0;
    }
    return true;
}

TEST(ReplyMutator, SpoilsTheDataAMemberOrAMembersTypeAndSaysWhich) {
    // At 100 percent every reply is spoilt. The 2000 draws are there to reach each kind, each
    // replacement and each path at least once.
    ReplyMutator mutator(100, 3);
    std::map<MutationKind, int> kinds;
    std::set<std::string> replacements;
    std::set<std::string> members;
    const Json::Value original = sample();
    for (int draw = 0; draw < 2000; ++draw) {
        Json::Value reply = original;
        const std::optional<Mutation> mutation = mutator.mutate(Command::MailList, reply);
        ASSERT_TRUE(mutation);
        ++kinds[mutation->kind];
        // The spoilt reply still claims success; only its data is touched.
        EXPECT_EQ(reply["error"], 0);
        switch (mutation->kind) {
            case MutationKind::DataLeftOut:
                EXPECT_FALSE(reply.isMember("data"));
                EXPECT_TRUE(mutation->member.empty());
                break;
            case MutationKind::MemberLeftOut: {
                const std::string holder = parentOf(mutation->member);
                // The object or list that held the member must be exactly one shorter.
                EXPECT_EQ(at(reply["data"], holder).size(), at(original["data"], holder).size() - 1)
                    << mutation->member;
                Json::Value restored = reply;
                // The whole holder is put back, not just the member, because removing a list
                // element moves the later ones: without its first element [1, 2] is [2], and
                // writing to index 0 would not restore it.
                put(restored["data"], holder, at(original["data"], holder));
                EXPECT_EQ(restored, original) << "only that member went";
                break;
            }
            case MutationKind::MemberOfAnotherType: {
                const Json::Value before = at(original["data"], mutation->member);
                const Json::Value after = at(reply["data"], mutation->member);
                EXPECT_TRUE(isOfAnotherKind(before, after)) << mutation->member << " became " << after.toStyledString();
                replacements.insert(mutation->replacement);
                Json::Value restored = reply;
                // A replaced member keeps its place, so putting back its old value is enough.
                put(restored["data"], mutation->member, before);
                EXPECT_EQ(restored, original) << "only that member changed";
                break;
            }
        }
        members.insert(mutation->member);
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(replacements, (std::set<std::string>{"a text", "an object", "-1", "an empty array", "null"}));
    // The empty path stands for the data left out as a whole, where the mutation names no member.
    std::set<std::string> everywhere{""};
    collectPaths(original["data"], "", everywhere);
    EXPECT_EQ(members, everywhere) << "every member at every depth, and the whole data";

    EXPECT_EQ(describe(Command::MailList, {.kind = MutationKind::DataLeftOut}),
              R"(spoilt the reply to command 1050010: "data" left out)");
    EXPECT_EQ(describe(Command::MailList, {.kind = MutationKind::MemberLeftOut, .member = "list"}),
              R"(spoilt the reply to command 1050010: member "list" left out)");
    EXPECT_EQ(describe(Command::MailList,
                       {.kind = MutationKind::MemberOfAnotherType, .member = "list[2].uuid", .replacement = "a text"}),
              R"(spoilt the reply to command 1050010: member "list[2].uuid" made a text)");
}

TEST(ReplyMutator, LeavesRefusalsRepliesWithoutDataAndTheWayInAlone) {
    ReplyMutator mutator(100, 1);
    // In turn: a refusal, which stays whole even though it carries data; a success without data;
    // and a value that is no object at all.
    const std::vector<Json::Value> untouched{
        object({{"error", 131}, {"data", object({{"left", 0}})}}),
        object({{"error", 0}}),
        Json::Value("not an envelope"),
    };
    for (const Json::Value& original : untouched) {
        Json::Value reply = original;
        EXPECT_FALSE(mutator.mutate(Command::MailList, reply));
        EXPECT_EQ(reply, original);
    }
    for (const Command spared :
         {Command::ServerInfo, Command::CreateUser, Command::Login, Command::GetData, Command::EnterGameInfo}) {
        // Even at 100 percent the replies to these commands pass unchanged.
        Json::Value reply = sample();
        EXPECT_FALSE(mutator.mutate(spared, reply)) << static_cast<int>(spared);
        EXPECT_EQ(reply, sample());
    }
    // With no member to pick, only the data itself can go.
    for (const Json::Value& data : {Json::Value(Json::objectValue), array({1}), Json::Value(7), Json::Value()}) {
        // Here the data is present but offers no named member: an empty object, a bare list, a
        // number and null. A list's elements do not count when the list is the data itself.
        Json::Value reply = success(data);
        const std::optional<Mutation> mutation = mutator.mutate(Command::MailList, reply);
        ASSERT_TRUE(mutation);
        EXPECT_EQ(mutation->kind, MutationKind::DataLeftOut);
    }
}

TEST(ReplyMutator, OneSeedGivesOneRunAndTheShareFollowsThePercentAndTheWeight) {
    // Gives one line for each reply, empty when it was left alone, so comparing two runs compares
    // both which replies were spoilt and how.
    const auto run = [](int percent, unsigned seed, Command command, int replies) {
        ReplyMutator mutator(percent, seed);
        std::vector<std::string> lines;
        for (int reply = 0; reply < replies; ++reply) {
            Json::Value envelope = sample();
            const std::optional<Mutation> mutation = mutator.mutate(command, envelope);
            lines.push_back(mutation ? describe(command, *mutation) : "");
        }
        return lines;
    };
    const auto spoilt = [](const std::vector<std::string>& lines) {
        return std::ranges::count_if(lines, [](const std::string& line) { return !line.empty(); });
    };
    EXPECT_EQ(run(20, 5, Command::MailList, 200), run(20, 5, Command::MailList, 200));
    EXPECT_NE(run(20, 5, Command::MailList, 200), run(20, 6, Command::MailList, 200));

    constexpr int kReplies = 8000;
    EXPECT_EQ(spoilt(run(0, 5, Command::MailList, kReplies)), 0);
    // The count is random, so it may stray: 5 percent of 8000 is 400, give or take 80, and 40
    // percent is 3200, give or take 160.
    EXPECT_NEAR(spoilt(run(5, 5, Command::MailList, kReplies)), kReplies * 5 / 100, kReplies / 100);
    EXPECT_NEAR(spoilt(run(40, 5, Command::MailList, kReplies)), kReplies * 40 / 100, kReplies / 50);
    for (const Command poll : {Command::ChatRead, Command::BadgeInfo, Command::RewardResetTime}) {
        EXPECT_LT(ReplyMutator::weightOf(poll), ReplyMutator::kFullWeight) << static_cast<int>(poll);
        // Commands that a client polls are spoilt less often. The expected 3200 divided by
        // kFullWeight is the share of a weight of 1.
        EXPECT_NEAR(spoilt(run(40, 5, poll, kReplies)), kReplies * 40 / 100 / ReplyMutator::kFullWeight,
                    kReplies / 200);
    }
    for (const Command asked : {Command::SingleStart, Command::PlusReward, Command::TempleSweep, Command::ChargeMana}) {
        EXPECT_EQ(ReplyMutator::weightOf(asked), ReplyMutator::kFullWeight) << static_cast<int>(asked);
    }
}

class SpoiltReplies : public ServerTest {
protected:
    SpoiltReplies() {
        // Replaces the service the base class set up with one whose log lines land in m_notes.
        m_service.emplace(Options{.dataFolder = m_folder,
                                  .tablesFolder = m_folder,
                                  .logNote = [this](const std::string& line) { m_notes.push_back(line); }});
        // The new service does not know the test clock until it is given it again.
        m_service->setClock([this] { return m_now; });
    }

    std::vector<std::string> m_notes;
};

TEST_F(SpoiltReplies, TheServerSpoilsOnTheWayOutLogsEachAndStopsAtZero) {
    m_service->mutateReplies(100, 9);
    // With every reply due to be spoilt, the login still arrives whole, because its command is
    // spared, and so nothing is logged.
    const Json::Value login = logIn("a", "Astrid");
    EXPECT_TRUE(login["data"].isMember("name")) << "spared";
    EXPECT_TRUE(m_notes.empty());

    const int before = carriedOut;
    // The request id is fixed at 4 so that the same request can be sent again below.
    const Json::Value spoilt = send(kTally, object(), object({{"id", 4}}));
    ASSERT_EQ(m_notes.size(), 1u);
    EXPECT_TRUE(m_notes[0].starts_with("[server] spoilt the reply to command 9990210: ")) << m_notes[0];
    // A reply carries the number of its command plus one.
    EXPECT_EQ(spoilt["cmd"], 9990211);
    EXPECT_EQ(spoilt["error"], 0);
    // The size of 5 catches a member left out, and the comparisons catch a change to one of the
    // four members with a fixed value.
    const bool whole = spoilt.isMember("data") && spoilt["data"].size() == 5 &&
                       spoilt["data"]["list"] == array({1, 2}) && spoilt["data"]["name"] == "Astrid" &&
                       spoilt["data"]["box"] == object({{"gold", 5}}) && spoilt["data"]["open"] == true;
    EXPECT_FALSE(whole) << toText(spoilt);

    // What the server keeps for a request sent again is the true reply, and the rule ran once.
    m_service->mutateReplies(0, 9);
    // With mutation switched off, the answer to the repeated request shows what the server kept.
    // Its count is still before + 1, so the rule was not run again.
    const Json::Value again = send(kTally, object(), object({{"id", 4}, {"resend", true}}));
    EXPECT_EQ(again["data"]["count"], before + 1);
    EXPECT_EQ(again["data"].size(), 5u);
    EXPECT_EQ(carriedOut, before + 1);
    EXPECT_EQ(m_notes.size(), 1u);
}

}  // namespace
}  // namespace server
