// The records of a siege in the form that its replay stores them in.
#include "battle/session/MultiGameManager.h"
#include "data/siege/PlayData.h"
#include "foundation/UtilJson.h"

using namespace UtilJson;

namespace {

// Assigning the empty array first replaces whatever json held and stores an empty list as an
// array, not as a null value.
void writeList(const auto& values, Json::Value& json) {
    json = Json::arrayValue;
    for (const auto& value : values) json.append(value);
}

/// What the attacker and the defender have in common.
void writeSide(const auto& side, Json::Value& json) {
    json["uuid"] = side.m_uuid;
    json["level"] = side.m_level;
    json["name"] = side.m_name;
    json["photo_url"] = side.m_photoUrl;
    Json::Value& units = json["units"] = Json::arrayValue;
    // The map's key is not written beside the unit. readSide takes it back from the unit's own
    // unique_id, so key and record have to agree.
    for (const auto& [uniqueId, unit] : side.m_units) setUnitDataToJson(unit, units.append(Json::objectValue));
    writeList(side.m_buffs, json["buffs"]);
}

// Adds to what the side already holds, so it expects a fresh record: with buffs 3 and 5 stored,
// reading twice into one side leaves 3, 5, 3, 5.
void readSide(const Json::Value& json, auto& side) {
    side.m_uuid = asString(json, "uuid");
    side.m_level = asInt(json, "level");
    side.m_name = asString(json, "name");
    side.m_photoUrl = asString(json, "photo_url");
    for (const Json::Value& unit : asArray(json, "units")) {
        // Indexing creates the entry that is then filled in place. Two stored units with one
        // unique_id therefore share a single entry.
        setJsonToUnitData(unit, side.m_units[asString(unit, "unique_id")]);
    }
    for (const Json::Value& buff : asArray(json, "buffs")) side.m_buffs.push_back(asInt(buff));
}

}  // namespace

void MultiGameManager::setTankInfoToJosn(const TankInfo& tank, Json::Value& json) {
    json["tank_type"] = tank.m_type;
    json["tank_level"] = tank.m_level;
    writeList(tank.m_skillLevels, json["tank_skill"]);
}

void MultiGameManager::setJsonToTankInfo(const Json::Value& json, TankInfo& tank) {
    tank.m_type = asInt(json, "tank_type");
    tank.m_level = asInt(json, "tank_level");
    const Json::Value& levels = asArray(json, "tank_skill");
    // The tank's list is never resized. With five stored levels and three slots, three are read;
    // with two stored, the third slot keeps the value it had.
    const int count = std::min<int>(levels.size(), tank.m_skillLevels.size());
    for (int slot = 0; slot < count; ++slot) tank.m_skillLevels[slot] = asInt(levels[slot]);
}

void MultiGameManager::setAttackerInfoToJosn(const MultiAttackerInfo& attacker, Json::Value& json) {
    writeSide(attacker, json);
    writeList(attacker.m_deck, json["deck"]);
}

void MultiGameManager::setJsonToAttackerInfo(const Json::Value& json, MultiAttackerInfo& attacker) {
    readSide(json, attacker);
    // The deck keeps the order and the repeats of the stored list, and is appended to whatever the
    // record held.
    for (const Json::Value& uniqueId : asArray(json, "deck")) attacker.m_deck.push_back(asString(uniqueId));
}

void MultiGameManager::setEnemyInfoToJosn(const MultiEnemyInfo& enemy, Json::Value& json) {
    writeSide(enemy, json);
    json["warfare_id"] = enemy.m_warfareId;
    json["rank"] = enemy.m_rank;
    Json::Value& towers = json["towers"] = Json::arrayValue;
    for (const MultiTowerData& tower : enemy.m_towers) setMultiTowerDataToJson(tower, towers.append(Json::objectValue));
}

// Like readSide, this appends: reading into a record that already has towers would leave both sets
// in it.
void MultiGameManager::setJsonToEnemyInfo(const Json::Value& json, MultiEnemyInfo& enemy) {
    readSide(json, enemy);
    enemy.m_warfareId = asInt(json, "warfare_id");
    enemy.m_rank = asInt(json, "rank");
    for (const Json::Value& tower : asArray(json, "towers"))
        setJsonToMultiTowerData(tower, enemy.m_towers.emplace_back());
}

void MultiGameManager::setMultiResultDataToJosn(const MultiResultData& result, Json::Value& json) {
    // The flag is the attacker's outcome, not the player's. ReplayManager::isWin compares it with
    // the side the player was on.
    json["win"] = result.m_win;
}

void MultiGameManager::setJsonToMultiResultData(const Json::Value& json, MultiResultData& result) {
    result.m_win = asBool(json, "win");
}
