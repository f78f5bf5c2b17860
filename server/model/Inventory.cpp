/*
 * Applies every change to the things an account owns and builds the entries that describe them.
 * The template id decides the table and category, and from these follow whether a grant goes to
 * the wallet, onto a stack or into new things, and which place in battle a thing may take. Things
 * refer to each other by unique id, in wornBy, the parties, the tank and the numen, so removal
 * must clear these too. Gains and losses are announced to the families through hooks.
 */
#include "server/model/Inventory.h"

#include <fmt/format.h>

#include <algorithm>

#include "server/Family.h"
#include "server/core/JsonText.h"
#include "server/model/Wallet.h"

namespace server {
namespace {

// The id divided by this names the table: 110000123 / 10000000 is 11, a unit.
constexpr int kIdsPerTable = 10000000;
constexpr int kUnitTable = 11;
constexpr int kTankTable = 12;

constexpr int kPartyUnitType = 1;
constexpr int kNumenType = 3;

// These are numbers to look up with globalInt, not sizes or levels themselves.
constexpr int kItemBaseSize = 3003;
constexpr int kItemSizeStep = 2017;
constexpr int kItemLargestSize = 2011;
constexpr int kUnitBaseSize = 3004;
constexpr int kUnitSizeStep = 3005;
constexpr int kUnitLargestSize = 2012;
constexpr int kHighestUnitLevel = 1;
constexpr int kLevelsPerTranscendence = 7313;

// The range check also keeps the class usable as an index into a Party.
bool isPartyUnit(const Json::Value& row) {
    const int unitClass = row["class"].asInt();
    return row["type"].asInt() == kPartyUnitType && unitClass >= 1 && unitClass <= kUnitClasses;
}

}  // namespace

Thing* Inventory::find(const std::string& uniqueId) {
    const auto thing = std::ranges::find(m_account.things, uniqueId, &Thing::uniqueId);
    return thing == m_account.things.end() ? nullptr : &*thing;
}

Thing& Inventory::owned(const std::string& uniqueId, Category category) {
    Thing& thing = found(find(uniqueId));
    require(categoryOf(thing.templateId) == category, Error::NotFound);
    return thing;
}

int Inventory::count(int templateId) const {
    int total = 0;
    for (const Thing& thing : m_account.things) {
        // Worn equipment is left out, so it can neither be consumed nor be counted as spare.
        if (thing.templateId == templateId && thing.wornBy.empty()) total += thing.count;
    }
    return total;
}

const Json::Value& Inventory::rowOf(int templateId) {
    const int table = templateId / kIdsPerTable;
    const char* name = table == kUnitTable ? "character" : table == kTankTable ? "tank" : "item";
    return found(m_world.tables().find(name, templateId));
}

Category Inventory::categoryOf(int templateId) {
    // Units and tanks are known from the id alone; other ids need their row, whose "type" is the
    // category.
    switch (templateId / kIdsPerTable) {
        case kUnitTable: return Category::Unit;
        case kTankTable: return Category::Tank;
        default: return categoryOfItem(rowOf(templateId));
    }
}

Json::Value Inventory::grant(int templateId, int count) {
    require(count >= 0, Error::Malformed);
    const Json::Value& row = rowOf(templateId);
    if (categoryOf(templateId) == Category::Resource) {
        // A resource makes no Thing: its row's class says which balance of the wallet grows.
        return array({Wallet(m_world, m_account).add(static_cast<Resource>(row["class"].asInt()), count)});
    }

    Json::Value granted = array();
    if (!row["stackable"].asBool()) {
        // Each piece gets its own unique id, so a count of 3 answers three entries.
        for (int made = 0; made < count; ++made) granted.append(entry(make(templateId)));
    } else if (count > 0) {
        const int before = this->count(templateId);
        // A stack fresh from make already has a count of 1, so the count is set below and not
        // added to: granting 5 to an account with none gives 0 + 5.
        Thing& stack =
            before > 0 ? *std::ranges::find(m_account.things, templateId, &Thing::templateId) : make(templateId);
        stack.count = before + count;
        // The game adds an entry's count to the stack that it holds.
        granted.append(entry(stack))["count"] = count;
    }
    return granted;
}

Thing& Inventory::make(int templateId) {
    constexpr std::size_t kOwnerDigits = 8;
    // The counter only rises, so an id is not used again after its thing is gone. The seventh
    // thing of an account whose uuid begins with 1a2b3c4d is "1a2b3c4d-000007".
    Thing thing{
        .uniqueId = fmt::format("{}-{:06}", m_account.uuid.substr(0, kOwnerDigits), ++m_account.thingsMade),
        .templateId = templateId,
    };
    if (categoryOf(templateId) == Category::Tank) thing.skillLevels.fill(1);
    // Fills only an empty place, so a later gain does not push out what the player has selected.
    if (std::string* place = placeInBucket(thing); place && place->empty()) *place = thing.uniqueId;
    // The hooks run before the thing joins the account's list, so find does not know it yet.
    runHooks(&Family::onThingGained, m_world, m_account, thing);
    return m_account.things.emplace_back(std::move(thing));
}

std::string* Inventory::placeInBucket(const Thing& thing) {
    const Json::Value& row = rowOf(thing.templateId);
    const Category category = categoryOf(thing.templateId);
    if (category == Category::Tank) return &m_account.tank;
    if (category != Category::Unit) return nullptr;
    if (row["type"].asInt() == kNumenType) return &m_account.numen;
    // Units go into the selected party alone; class 1 is at index 0.
    return isPartyUnit(row) ? &m_account.party()[row["class"].asInt() - 1] : nullptr;
}

void Inventory::select(const std::string& uniqueId) {
    // An item has no place in battle and is refused as NotAllowed. Whatever held the place is
    // simply overwritten and stays owned.
    found(placeInBucket(found(find(uniqueId))), Error::NotAllowed) = uniqueId;
}

// Takes the id by value because consume passes the one inside the thing itself; a reference to it
// would not survive the erasure.
void Inventory::remove(std::string uniqueId) {
    // The hooks see the thing while it is still owned and its links still stand. An unknown id is
    // refused here, before anything has changed.
    runHooks(&Family::onThingLost, m_world, m_account, found(find(uniqueId)));
    std::erase_if(m_account.things, [&](const Thing& thing) { return thing.uniqueId == uniqueId; });
    const auto forget = [&](std::string& slot) {
        if (slot == uniqueId) slot.clear();
    };
    // Here the id is that of a lost unit, and clearing it frees the equipment that the unit wore.
    for (Thing& thing : m_account.things) forget(thing.wornBy);
    // Goes through every party, not just the selected one.
    for (Party& party : m_account.parties) std::ranges::for_each(party, forget);
    forget(m_account.tank);
    forget(m_account.numen);
}

void Inventory::consume(int templateId, int count) {
    require(count >= 0, Error::Malformed);
    // Checked before anything is taken, so a refusal leaves the account as it was and the search
    // below always finds a thing.
    require(this->count(templateId) >= count, Error::CannotAfford);
    while (count > 0) {
        Thing& thing = *std::ranges::find_if(m_account.things, [&](const Thing& candidate) {
            return candidate.templateId == templateId && candidate.wornBy.empty();
        });
        // Consuming 5 from things of 3 and 4 takes 3 and removes the first, then takes 2 and
        // leaves 2.
        const int taken = std::min(count, thing.count);
        count -= taken;
        thing.count -= taken;
        // Removal makes the reference invalid, so this must stay its last use; the next round
        // searches afresh.
        if (thing.count == 0) remove(thing.uniqueId);
    }
}

int Inventory::highestUnitLevel(const Thing& unit) {
    Tables& tables = m_world.tables();
    // If the tables gave 30 and 10, a unit with two transcendences could reach 30 + 2 * 10 = 50.
    return tables.globalInt(kHighestUnitLevel) + unit.transcendenceLevel * tables.globalInt(kLevelsPerTranscendence);
}

int Inventory::unitCapacity() {
    Tables& tables = m_world.tables();
    // Each unlock adds one step until the largest size caps the sum.
    return std::min(tables.globalInt(kUnitBaseSize) + m_account.unitInventoryUnlocks * tables.globalInt(kUnitSizeStep),
                    tables.globalInt(kUnitLargestSize));
}

int Inventory::itemCapacity() {
    Tables& tables = m_world.tables();
    return std::min(tables.globalInt(kItemBaseSize) + m_account.itemInventoryUnlocks * tables.globalInt(kItemSizeStep),
                    tables.globalInt(kItemLargestSize));
}

int Inventory::unitRoom() {
    const auto used = std::ranges::count_if(m_account.things, [&](const Thing& thing) {
        // Numens are units by category but take up no room.
        return categoryOf(thing.templateId) == Category::Unit && isPartyUnit(rowOf(thing.templateId));
    });
    return unitCapacity() - static_cast<int>(used);
}

int Inventory::itemRoom() {
    const auto used = std::ranges::count_if(m_account.things, [&](const Thing& thing) {
        const Category category = categoryOf(thing.templateId);
        // Worn equipment and consumables take no place either. A stack takes one, whatever its
        // count.
        return thing.wornBy.empty() && category != Category::Unit && category != Category::Tank &&
               category != Category::Consumable;
    });
    return itemCapacity() - static_cast<int>(used);
}

Json::Value Inventory::entry(const Thing& thing) {
    const Category category = categoryOf(thing.templateId);
    Json::Value result = object({
        {"unique_id", thing.uniqueId},
        {"template_id", thing.templateId},
        {"type", static_cast<int>(category)},
        {"class", rowOf(thing.templateId)["class"].asInt()},
        {"count", thing.count},
        {"level", thing.level},
        {"enchant_level", thing.enchantLevel},
        {"enchant_point", thing.enchantPoint},
    });
    if (category == Category::Tank) result["skill_level"] = arrayOf(thing.skillLevels);
    if (category == Category::Unit) {
        result["exp"] = thing.exp;
        result["transcendence_level"] = thing.transcendenceLevel;
        // Sized in advance so that an item stands at its slot's index and empty slots stay null.
        result["item"].resize(kEquipSlots);
        for (const Thing& item : m_account.things) {
            // The nested call goes no deeper, since only a unit's entry lists what is worn.
            if (item.wornBy == thing.uniqueId) result["item"][item.wornSlot] = entry(item);
        }
    }
    return result;
}

Json::Value Inventory::entries() {
    Json::Value all = array();
    for (const Thing& thing : m_account.things) {
        if (thing.wornBy.empty()) all.append(entry(thing));
    }
    return all;
}

Json::Value Inventory::bucket(const Party& party) const {
    Json::Value ids = array();
    const auto list = [&](const std::string& uniqueId) {
        // Empty places are skipped, so a position in the list does not tell the class.
        if (!uniqueId.empty()) ids.append(uniqueId);
    };
    list(m_account.tank);
    std::ranges::for_each(party, list);
    list(m_account.numen);
    return ids;
}

}  // namespace server
