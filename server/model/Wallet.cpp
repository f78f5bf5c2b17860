/*
 * Reads and changes an account's resources, some of which grow back with time. Growth is not run
 * by a timer: amount() works it out from the time kept in the account whenever it is asked.
 * Paying, adding and refilling all go through amount() first and end in change(), which writes the
 * new value and answers the entry for the reply.
 */
#include "server/model/Wallet.h"

#include <algorithm>

#include "server/core/JsonText.h"
#include "server/model/Inventory.h"

namespace server {
namespace {

constexpr int kFirstCapRow = 990000080;

// How one resource grows back: the "global" row that holds its minutes a unit, the "user_level"
// column that holds its cap, and the key under which a reply tells its time.
struct Regeneration {
    Resource resource;
    int minutesGlobal;
    const char* capKey;
    const char* timeKey;
};

constexpr std::array kRegenerations{
    Regeneration{Resource::Heart, 22, "save_heart", "heart_time"},
    Regeneration{Resource::BattlePoint, 1033, "save_battlepoint", "battlepoint_time"},
    Regeneration{Resource::ArenaPoint, 1059, "save_arenapoint", "arenapoint_time"},
};

const Regeneration* regenerationOf(Resource resource) {
    const auto rule = std::ranges::find(kRegenerations, resource, &Regeneration::resource);
    return rule == kRegenerations.end() ? nullptr : &*rule;
}

Millis periodOf(Tables& tables, const Regeneration& rule) {
    return tables.globalInt(rule.minutesGlobal) * kMinute;
}

int regenerationCap(Tables& tables, const Regeneration& rule, int level) {
    return found(tables.findBy("user_level", "type", level), Error::Internal)[rule.capKey].asInt();
}

int highestAmount(Tables& tables, Resource resource) {
    // The rows follow the numbers of Resource, so resource 3 has its highest amount in row
    // 990000083.
    return found(tables.find("global", kFirstCapRow + static_cast<int>(resource)), Error::Internal)["value"].asInt();
}

int itemIdOf(Tables& tables, Resource resource) {
    for (const auto& row : tables.rows("item")) {
        const bool isResource = categoryOfItem(row) == Category::Resource;
        if (isResource && row["class"].asInt() == static_cast<int>(resource)) return row["id"].asInt();
    }
    throw Refusal{Error::Internal};
}

}  // namespace

int Wallet::amount(Resource resource) {
    int& amount = m_account.resources[resource];
    const Regeneration* rule = regenerationOf(resource);
    if (!rule) return amount;

    const int cap = regenerationCap(m_world.tables(), *rule, m_account.level);
    const Millis period = periodOf(m_world.tables(), *rule);
    // The first look at a resource starts its clock now, so nothing is gained for the time before.
    Millis& last = m_account.regeneratedAt.try_emplace(resource, m_world.now()).first->second;
    if (amount < cap && period > 0) {
        // Only whole periods count. With 5 minutes a unit, 17 minutes give 3 units and move the
        // time on by 15, so the 2 left over count towards the next. The condition above keeps the
        // divisor from zero and the upper bound from falling below 0.
        const Millis gained = std::clamp<Millis>((m_world.now() - last) / period, 0, cap - amount);
        amount += static_cast<int>(gained);
        last += gained * period;
    }
    // Time spent at the cap does not count towards the next unit.
    if (amount >= cap) last = m_world.now();
    return amount;
}

Millis Wallet::nextRegeneration(Resource resource) {
    const Regeneration& rule = found(regenerationOf(resource), Error::Internal);
    // Called for its effect: it brings the stored time up to date before that is read.
    amount(resource);
    return m_account.regeneratedAt[resource] + periodOf(m_world.tables(), rule);
}

Json::Value Wallet::add(Resource resource, int count) {
    require(count >= 0, Error::Malformed);
    const int room = highestAmount(m_world.tables(), resource) - amount(resource);
    // Adds only what fits: at 95 of 100, adding 10 gives 5. The count must not be negative, as it
    // is the clamp's upper bound.
    return change(resource, std::clamp(room, 0, count));
}

Json::Value Wallet::pay(Resource resource, int price, Error whenShort) {
    require(price >= 0, Error::Malformed);
    require(amount(resource) >= price, whenShort);
    return change(resource, -price);
}

Json::Value Wallet::refill() {
    Json::Value entries = array();
    for (const Regeneration& rule : kRegenerations) entries.append(refill(rule.resource));
    return entries;
}

Json::Value Wallet::refill(Resource resource) {
    const Regeneration& rule = found(regenerationOf(resource), Error::Internal);
    const int lacking = regenerationCap(m_world.tables(), rule, m_account.level) - amount(resource);
    // A stock already above the level's cap is left as it is, not cut down to it.
    return add(resource, std::max(lacking, 0));
}

Json::Value Wallet::change(Resource resource, int difference) {
    // Must come before the write. At the cap it also sets the time to now, so that paying from a
    // full stock starts a whole period.
    const int before = amount(resource);
    const int after = m_account.resources[resource] = before + difference;
    Json::Value entry = object({
        {"template_id", itemIdOf(m_world.tables(), resource)},
        {"type", static_cast<int>(Category::Resource)},
        {"class", static_cast<int>(resource)},
        {"count", difference},
        {"variation", array({before, difference, after})},
    });
    if (const Regeneration* rule = regenerationOf(resource)) {
        entry[rule->timeKey]["start"] = m_account.regeneratedAt[resource];
    }
    return entry;
}

}  // namespace server
