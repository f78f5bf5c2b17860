// One more level for a war machine or a unit, bought with gold.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

// Type codes of the global table.
constexpr int kHighestUnitLevel = 1;
constexpr int kHighestTankLevel = 2;
constexpr int kLevelsPerTranscendence = 7313;

/// Each transcendence raises a unit's cap.
int highestUnitLevel(Call& call, const Thing& unit) {
    Tables& tables = call.tables();
    return tables.globalInt(kHighestUnitLevel) + unit.transcendenceLevel * tables.globalInt(kLevelsPerTranscendence);
}

/// A war machine is also held back by its owner's level.
int highestTankLevel(Call& call) {
    const Json::Value& rank = found(call.tables().findBy("user_level", "type", call.account().level));
    return std::min(call.tables().globalInt(kHighestTankLevel), rank["tank_unlock_level"].asInt());
}

void levelUp(Call& call) {
    Inventory inventory = call.inventory();
    Thing& thing = found(inventory.find(call.request["unique_id"].asString()));
    const Json::Value& row = inventory.rowOf(thing.templateId);
    const Category category = inventory.categoryOf(thing.templateId);
    require(category == Category::Tank || category == Category::Unit, Error::NotAllowed);

    const bool isUnit = category == Category::Unit;
    require(thing.level < (isUnit ? highestUnitLevel(call, thing) : highestTankLevel(call)), Error::LimitReached);
    // A unit's experience is a running total, which has to keep up with its level.
    if (isUnit) thing.exp = std::max(thing.exp, static_cast<int>(call.tables().scaled(row, "max_exp", thing.level)));
    ++thing.level;
    call.pay(Resource::Gold, static_cast<int>(call.tables().scaled(row, "upgrade_gold", thing.level)));
    call.reply["item"] = inventory.entry(thing);
}

const Enrolment kLevelUp({.rules = {{Command::LevelUp, levelUp}}});

}  // namespace
}  // namespace server
