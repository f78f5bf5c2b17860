/*
 * Converts an account to JSON and back from one list of keys per record, so that writing and
 * reading cannot disagree about a name. The two walkers choose a branch at compile time by the
 * kind of type (plain value, map, range or record) and call themselves for what lies inside, going
 * through eachField for records. Some types fit several branches, so the order of the tests
 * matters.
 */
#include "server/model/Account.h"

#include <concepts>

namespace server {
namespace {

// Ignores const, so that one eachField serves both the const record being written and the mutable
// one being filled.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The stored form of each record, said once for both directions. A key that a stored account lacks keeps its default.
void eachField(Is<Thing> auto& thing, auto field) {
    // These keys are the stored format. Renaming one would leave the old value unread in accounts
    // already stored.
    field("unique_id", thing.uniqueId);
    field("template_id", thing.templateId);
    field("count", thing.count);
    field("level", thing.level);
    field("exp", thing.exp);
    field("enchant_level", thing.enchantLevel);
    field("enchant_point", thing.enchantPoint);
    field("transcendence_level", thing.transcendenceLevel);
    field("skill_levels", thing.skillLevels);
    field("worn_by", thing.wornBy);
    field("worn_slot", thing.wornSlot);
}

// A member that is not listed here is neither stored nor restored.
void eachField(Is<Account> auto& account, auto field) {
    field("uuid", account.uuid);
    field("name", account.name);
    field("session_digest", account.sessionDigest);
    field("logins", account.logins);
    field("created_at", account.createdAt);
    field("last_login", account.lastLogin);
    field("level", account.level);
    field("exp", account.exp);
    field("vip_level", account.vipLevel);
    field("vip_counter", account.vipCounter);
    field("max_stage", account.maxStage);
    field("current_stage", account.currentStage);
    field("stars", account.stars);
    field("resources", account.resources);
    field("regenerated_at", account.regeneratedAt);
    field("things", account.things);
    field("things_made", account.thingsMade);
    field("item_inventory_unlocks", account.itemInventoryUnlocks);
    field("unit_inventory_unlocks", account.unitInventoryUnlocks);
    field("parties", account.parties);
    field("selected_party", account.selectedParty);
    field("tank", account.tank);
    field("numen", account.numen);
    field("sections", account.sections);
}

// Tells a map from the vectors and arrays, which are ranges as well.
template <class T>
concept Map = requires {
    typename T::mapped_type;
};

template <class T>
Json::Value store(const T& value) {
    Json::Value stored;
    // Must come before the range test: a std::string is also a range and would be stored character
    // by character.
    if constexpr (std::convertible_to<T, Json::Value>) {
        stored = value;
    } else if constexpr (Map<T>) {
        // Keys are stored as decimal text, enums by their number: 30 of Resource::Heart becomes
        // "4": 30. An empty map or range leaves null.
        for (const auto& [key, element] : value) stored[std::to_string(static_cast<int>(key))] = store(element);
    } else if constexpr (std::ranges::range<T>) {
        for (const auto& element : value) stored.append(store(element));
    } else {
        eachField(value, [&](const char* key, const auto& member) { stored[key] = store(member); });
    }
    return stored;
}

template <class T>
void restore(const Json::Value& stored, T& value) {
    // Covers a missing key as well as an empty container stored as null; the value keeps what it
    // already holds.
    if (stored.isNull()) return;
    if constexpr (std::same_as<T, Json::Value>) {
        value = stored;
    } else if constexpr (std::convertible_to<T, Json::Value>) {
        value = stored.as<T>();
    } else if constexpr (Map<T>) {
        for (const auto& key : stored.getMemberNames()) {
            // Indexing the map creates the entry that is then filled. A key that does not start
            // with a number makes stoi throw.
            restore(stored[key], value[static_cast<typename T::key_type>(std::stoi(key))]);
        }
    } else if constexpr (std::ranges::range<T>) {
        // A vector takes the stored length. An array has no resize and keeps its own: with two
        // stored parties the third reads null and stays empty.
        if constexpr (requires { value.resize(0); }) value.resize(stored.size());
        for (Json::ArrayIndex index = 0; index < value.size(); ++index) restore(stored[index], value[index]);
    } else {
        eachField(value, [&](const char* key, auto& member) { restore(stored[key], member); });
    }
}

}  // namespace

Json::Value toJson(const Account& account) {
    return store(account);
}

Account accountFromJson(const Json::Value& document) {
    Account account;
    restore(document, account);
    return account;
}

}  // namespace server
