// One player as the server keeps them: what many families of commands share is typed, and each family keeps the
// rest in a section of its own.
#pragma once

#include <json/value.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "server/core/Clock.h"

namespace server {

inline constexpr int kUnitClasses = 7;
inline constexpr int kParties = 3;
inline constexpr int kEquipSlots = 6;

/// The "class" of a resource's item row.
enum class Resource {
    Gold = 1,
    Diamond = 2,
    Heart = 4,
    Trophy = 5,
    Key = 6,
    BattlePoint = 7,
    FriendPoint = 8,
    HonorPoint = 9,
    ArenaPoint = 10,
    GuildPoint = 11,
    SweepTicket = 14,
};

/// An owned unit, war machine or item.
struct Thing {
    std::string uniqueId;
    int templateId = 0;
    int count = 1;
    int level = 1;
    int exp = 0;
    int enchantLevel = 0;
    double enchantPoint = 0;
    int transcendenceLevel = 0;
    std::array<int, 3> skillLevels{};
    std::string wornBy;  // The unit that wears this equipment, if any.
    int wornSlot = 0;    // From 0.
};

/// The unique id of one unit for each class, in class order; empty where there is none.
using Party = std::array<std::string, kUnitClasses>;

struct Account {
    std::string uuid;
    std::string name;  // Changed through World::rename, which keeps names unique.
    std::string sessionDigest;
    std::vector<std::string> logins;  // Changed through World::link.
    Millis createdAt = 0;
    Millis lastLogin = 0;

    int level = 1;
    int exp = 0;
    int vipLevel = 0;
    int vipCounter = 0;
    int maxStage = 1;  // The furthest stage that may be played.
    int currentStage = 1;
    std::map<int, int> stars;  // By stage number.

    std::map<Resource, int> resources;
    std::map<Resource, Millis> regeneratedAt;

    std::vector<Thing> things;
    int thingsMade = 0;
    int itemInventoryUnlocks = 0;
    int unitInventoryUnlocks = 0;

    std::array<Party, kParties> parties;
    int selectedParty = 1;  // From 1.
    std::string tank;
    std::string numen;

    /// A family's own state: `account.sections["arena"]["score"]`.
    Json::Value sections{Json::objectValue};

    Party& party() { return parties.at(selectedParty - 1); }
};

Json::Value toJson(const Account& account);
Account accountFromJson(const Json::Value& document);

}  // namespace server
