// The rules of an account's units, war machines and items, and the entries in which the game receives them.
// A reference to a Thing is good until the next grant or removal.
#pragma once

#include "server/model/World.h"

namespace server {

/// An entry's "type"; for an item, the "type" of its row.
enum class Category {
    Unit = 1,
    Tank = 2,
    Equipment = 4,
    Resource = 6,
    Other = 7,
    Consumable = 8,
    UsedAtOnce = 9,
    Material = 10,
};

inline Category categoryOfItem(const Json::Value& row) {
    return static_cast<Category>(row["type"].asInt());
}

class Inventory {
public:
    Inventory(World& world, Account& account) : m_world(world), m_account(account) {}

    Thing* find(const std::string& uniqueId);
    /// Refuses a unique id that names nothing of that category.
    Thing& owned(const std::string& uniqueId, Category category);
    /// How many of that template are owned and not worn.
    int count(int templateId) const;

    /// The table row of a unit, war machine or item.
    const Json::Value& rowOf(int templateId);
    Category categoryOf(int templateId);

    /// Gives units, war machines, items or resources, whatever room there is, and answers their entries. The first
    /// war machine, numen or unit of a class is selected.
    Json::Value grant(int templateId, int count = 1);
    /// Makes an owned war machine, numen or unit the one that goes into battle.
    void select(const std::string& uniqueId);
    /// Takes a thing away, from the parties too. What a unit wore returns to the inventory.
    void remove(std::string uniqueId);
    /// Uses up so many of a template; refuses when there are fewer.
    void consume(int templateId, int count);

    /// Each transcendence opens more levels above those of a unit that has none.
    int highestUnitLevel(const Thing& unit);

    int unitCapacity();
    int itemCapacity();
    /// Free places; below 0 when rewards have overfilled the inventory.
    int unitRoom();
    int itemRoom();

    Json::Value entry(const Thing& thing);
    /// Everything owned, for a reply's "inven". Worn equipment stands in its unit's entry.
    Json::Value entries();
    /// The unique ids of the war machine, a party's units and the numen, for a reply's "bucket".
    Json::Value bucket(const Party& party) const;

private:
    Thing& make(int templateId);
    /// Null for what cannot go into battle.
    std::string* placeInBucket(const Thing& thing);

    World& m_world;
    Account& m_account;
};

}  // namespace server
