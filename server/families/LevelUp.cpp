// One more level for a war machine or a unit, or for one of a war machine's skills, bought with gold.
#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

// Type codes of the global table.
constexpr int kHighestTankLevel = 2;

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
    require(thing.level < (isUnit ? inventory.highestUnitLevel(thing) : highestTankLevel(call)), Error::LimitReached);
    // A unit's experience is a running total, which has to keep up with its level.
    if (isUnit) thing.exp = std::max(thing.exp, static_cast<int>(call.tables().scaled(row, "max_exp", thing.level)));
    ++thing.level;
    call.pay(Resource::Gold, static_cast<int>(call.tables().scaled(row, "upgrade_gold", thing.level)));
    call.reply["item"] = inventory.entry(thing);
}

/// The skill slots that level, 0 to 2 on the wire, are the tank table's "skill2" to "skill4"; the skill's rows of
/// levels 2 and up follow its row of level 1.
void levelUpTankSkill(Call& call) {
    Inventory inventory = call.inventory();
    Thing& tank = inventory.owned(call.request["unique_id"].asString(), Category::Tank);
    const int slot = call.request["slot_no"].asInt();
    require(slot >= 0 && slot < static_cast<int>(tank.skillLevels.size()), Error::Malformed);

    const Json::Value& row = inventory.rowOf(tank.templateId);
    const std::string skillKey = "skill" + std::to_string(slot + 2);
    int& level = tank.skillLevels.at(static_cast<std::size_t>(slot));
    require(row[skillKey].asInt() > 0 && level < row[skillKey + "_max_lv"].asInt(), Error::LimitReached);
    const Json::Value& next = found(call.tables().find("skill", row[skillKey].asInt() + level));
    require(tank.level >= next["require_lv"].asInt(), Error::LimitReached);

    ++level;
    call.pay(Resource::Gold, static_cast<int>(call.tables().scaled(row, "skill_upgrade_gold", level)));
    call.reply["inven"] = inventory.entries();
}

const Enrolment kLevelUp({.rules = {{Command::LevelUp, levelUp}, {Command::TankSkillLevelUp, levelUpTankSkill}}});

}  // namespace
}  // namespace server
