#include "server/ReplyMutator.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

namespace server {
namespace {

// The title's way in: the server list, a new account, the login with its game data, and the enter-game reply whose
// end leads to the lobby. Spoilt, the game stays at the title and nothing behind it is ever reached.
constexpr std::array kSpared{Command::ServerInfo, Command::CreateUser, Command::Login, Command::GetData,
                             Command::EnterGameInfo};

// What the game asks for by itself, on a timer or at every visit of the lobby. A monkey meets the chat and the badges
// several times as often as all that a player asks for together: at full weight they would take most of the share,
// and battles, results and shops would seldom be hit. At an eighth they take about a fifth of it.
constexpr std::array kPolls{Command::ChatRead,        Command::BadgeInfo,  Command::RewardResetTime, Command::HeartInfo,
                            Command::BattlePointInfo, Command::SaveBucket, Command::BonusResource};
constexpr int kPollWeight = 1;

struct Replacement {
    const char* name;
    Json::Value value;
    bool (*sameKind)(const Json::Value& original);
};

const std::vector<Replacement>& replacements() {
    static const std::vector<Replacement> all{
        {"a text", Json::Value("spoilt"), [](const Json::Value& original) { return original.isString(); }},
        {"an object", Json::Value(Json::objectValue), [](const Json::Value& original) { return original.isObject(); }},
        // Of the same type for a number, but no count, price or index that the server ever says.
        {"-1", Json::Value(-1),
         [](const Json::Value& original) { return original.isNumeric() && original.asDouble() < 0; }},
        {"an empty array", Json::Value(Json::arrayValue),
         [](const Json::Value& original) { return original.isArray(); }},
        {"null", Json::Value(), [](const Json::Value& original) { return original.isNull(); }},
    };
    return all;
}

}  // namespace

std::string describe(Command command, const Mutation& mutation) {
    const std::string what = [&] {
        switch (mutation.kind) {
            case MutationKind::DataLeftOut: return std::string(R"("data" left out)");
            case MutationKind::MemberLeftOut: return fmt::format(R"(member "{}" left out)", mutation.member);
            case MutationKind::MemberOfAnotherType:
                return fmt::format(R"(member "{}" made {})", mutation.member, mutation.replacement);
        }
        return std::string();
    }();
    return fmt::format("spoilt the reply to command {}: {}", static_cast<int>(command), what);
}

ReplyMutator::ReplyMutator(int percent, unsigned seed) : m_percent(std::clamp(percent, 0, 100)), m_random(seed) {}

bool ReplyMutator::isSpared(Command command) {
    return std::ranges::count(kSpared, command) > 0;
}

int ReplyMutator::weightOf(Command command) {
    return std::ranges::count(kPolls, command) > 0 ? kPollWeight : kFullWeight;
}

int ReplyMutator::pick(int count) {
    return std::uniform_int_distribution(0, count - 1)(m_random);
}

std::optional<Mutation> ReplyMutator::mutate(Command command, Json::Value& reply) {
    if (!reply.isObject() || reply["error"] != 0 || !reply.isMember("data") || isSpared(command)) return std::nullopt;
    if (pick(100 * kFullWeight) >= m_percent * weightOf(command)) return std::nullopt;

    Json::Value& data = reply["data"];
    const bool hasMembers = data.isObject() && !data.empty();
    const auto kind = static_cast<MutationKind>(pick(hasMembers ? 3 : 1));
    if (kind == MutationKind::DataLeftOut) {
        reply.removeMember("data");
        return Mutation{.kind = kind};
    }
    const Place place = pickPlace(data);
    if (kind == MutationKind::MemberLeftOut) {
        if (place.parent->isArray()) {
            Json::Value removed;
            place.parent->removeIndex(place.index, &removed);
        } else {
            place.parent->removeMember(place.name);
        }
        return Mutation{.kind = kind, .member = place.path};
    }
    Json::Value& target = place.parent->isArray() ? (*place.parent)[place.index] : (*place.parent)[place.name];
    std::vector<const Replacement*> fitting;
    for (const Replacement& replacement : replacements()) {
        if (!replacement.sameKind(target)) fitting.push_back(&replacement);
    }
    const Replacement& chosen = *fitting[static_cast<std::size_t>(pick(static_cast<int>(fitting.size())))];
    target = chosen.value;
    return Mutation{.kind = kind, .member = place.path, .replacement = chosen.name};
}

ReplyMutator::Place ReplyMutator::pickPlace(Json::Value& data) {
    // A member of the data, then, as often as not, one of its own members or elements, and so on down: a list's
    // entries and an object's parts are spoilt as often as the whole, and the data's own members as often as all below.
    Place place{.parent = &data};
    for (;;) {
        Json::Value& parent = *place.parent;
        Json::Value* child = nullptr;
        if (parent.isArray()) {
            place.index = static_cast<Json::ArrayIndex>(pick(static_cast<int>(parent.size())));
            place.path += fmt::format("[{}]", place.index);
            child = &parent[place.index];
        } else {
            // Sorted by name, so that the same member is picked every time.
            const std::vector<std::string> names = parent.getMemberNames();
            place.name = names[static_cast<std::size_t>(pick(static_cast<int>(names.size())))];
            place.path += place.path.empty() ? place.name : "." + place.name;
            child = &parent[place.name];
        }
        const bool within = (child->isObject() || child->isArray()) && !child->empty();
        if (!within || pick(2) == 0) return place;
        place.parent = child;
    }
}

}  // namespace server
