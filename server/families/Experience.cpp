// Experience items that a hero is fed: each counts once for each time its unique id is sent, for the gold that the game
// shows, and takes the hero up to the highest level of its transcendence at most.
#include <cmath>
#include <map>
#include <optional>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

// Type codes of the global table.
constexpr int kMostMaterials = 5301;

constexpr int kExperienceItemClass = 4;

/// The factor of a scaling row; none without the row, as the game counts it.
std::optional<double> factor(Tables& tables, int constantId, int level) {
    if (!tables.find("constant", constantId)) return std::nullopt;
    return tables.scale(constantId, level);
}

void feed(Call& call) {
    Inventory inventory = call.inventory();
    Tables& tables = call.tables();
    Thing& unit = inventory.owned(call.request["unit"].asString(), Category::Unit);
    const Json::Value& unitRow = inventory.rowOf(unit.templateId);
    const int tier = unitRow["tier"].asInt();
    const int topLevel = inventory.highestUnitLevel(unit);
    require(unit.level < topLevel, Error::LimitReached);

    const Json::Value& materials = call.request["materials"];
    require(materials.isArray() && !materials.empty(), Error::Malformed);
    require(static_cast<int>(materials.size()) <= tables.globalInt(kMostMaterials), Error::Malformed);

    std::map<std::string, int> uses;
    int gain = 0;
    double gold = 0;
    for (const Json::Value& id : materials) {
        Thing& item = inventory.owned(id.asString(), Category::Material);
        require(++uses[item.uniqueId] <= item.count, Error::CannotAfford);
        const Json::Value& row = inventory.rowOf(item.templateId);
        require(row["class"].asInt() == kExperienceItemClass, Error::NotAllowed);
        require(row["tier"].asInt() == 0 || row["tier"].asInt() == tier, Error::NotAllowed);
        gain += row["use_exp"].asInt();
        const auto byLevel = factor(tables, row["use_exp_gold_cid1"].asInt(), unit.level);
        const auto byTier = factor(tables, row["use_exp_gold_cid2"].asInt(), tier);
        if (byLevel && byTier) gold += row["use_exp_gold"].asInt() * *byLevel * *byTier;
    }
    call.pay(Resource::Gold, static_cast<int>(std::round(gold)));

    for (const auto& [uniqueId, count] : uses) {
        Thing& item = found(inventory.find(uniqueId));
        item.count -= count;
        if (item.count == 0) inventory.remove(uniqueId);
    }
    const auto levelEnd = [&] { return static_cast<int>(tables.scaled(unitRow, "max_exp", unit.level)); };
    unit.exp += gain;
    while (unit.level < topLevel && unit.exp >= levelEnd()) ++unit.level;
    unit.exp = std::min(unit.exp, levelEnd());

    call.reply["unit"] = object({{"unique_id", unit.uniqueId}, {"level", unit.level}, {"exp", unit.exp}});
    call.reply["inven"] = inventory.entries();
}

const Enrolment kExperience({.rules = {{Command::UseExpItem, feed}}});

}  // namespace
}  // namespace server
