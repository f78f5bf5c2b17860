/*
 * Copies units, siege towers and stage results between the game's records and JSON. Writers and
 * readers share their key names, so a key renamed on one side must be renamed on the other. Units
 * and their items pass through one pair of templates, while stage results go straight into the
 * shared GameDataManager.
 */
#include "data/items/ItemDataUnit.h"
#include "data/player/GameDataManager.h"
#include "data/siege/MultiTowerData.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"

using namespace UtilJson;

namespace {

/// What units and their items have in common.
void writeThing(const auto& thing, Json::Value& json) {
    json["template_id"] = thing.m_templateId;
    json["type"] = static_cast<int>(thing.m_category);
    json["class"] = thing.m_class;
    json["enchant_level"] = thing.m_strengthenLevel;
}

void readThing(const Json::Value& json, auto& thing) {
    thing.m_templateId = asInt(json, "template_id");
    // The number goes back into the enumeration as it is, without a check against the named
    // values.
    thing.m_category = ItemCategory{asInt(json, "type")};
    thing.m_class = asInt(json, "class");
    thing.m_strengthenLevel = asInt(json, "enchant_level");
}

StageInfo storeStageInfo(const Json::Value& json) {
    const StageInfo info{.stage = getIntValue(json, "stage"), .star = getIntValue(json, "star")};
    GameDataManager::sharedGameDataManager()->setStageInfo(info);
    return info;
}

}  // namespace

void UtilJson::setUnitDataToJson(const ItemDataUnit& unit, Json::Value& json) {
    writeThing(unit, json);
    json["unique_id"] = unit.m_uniqueId;
    json["level"] = unit.m_level;
    json["exp"] = unit.m_exp;
    Json::Value& items = json["item"] = Json::arrayValue;
    // Entries are appended in slot order, because the reader takes an entry's index as its slot.
    for (const ItemDataItem& item : unit.m_items) writeThing(item, items.append(Json::objectValue));
}

void UtilJson::setJsonToUnitData(const Json::Value& json, ItemDataUnit& unit) {
    readThing(json, unit);
    unit.m_uniqueId = asString(json, "unique_id");
    unit.m_level = asInt(json, "level");
    unit.m_exp = asInt(json, "exp");
    unit.m_transcendenceLevel = asInt(json, "transcendence_level");

    const Json::Value& items = asArray(json, "item");
    // Entries beyond the unit's slots are ignored, and a shorter array leaves the remaining slots
    // as they were.
    const int count = std::min(static_cast<int>(items.size()), ItemDataUnit::kEquipSlots);
    for (int slot = 0; slot < count; ++slot) {
        // A null entry skips its slot without moving the others: [a, null, b] fills slots 0 and 2.
        if (!items[slot].isNull()) readThing(items[slot], unit.m_items[slot]);
    }
    // Another player's unit is shown with the same base and equipment figures as one's own.
    unit.InitUnitStat();
    unit.InitFullStat();
}

void UtilJson::setMultiTowerDataToJson(const MultiTowerData& tower, Json::Value& json) {
    json["tower_id"] = tower.m_towerId;
    json["level"] = tower.m_level;
    Json::Value& units = json["units"] = Json::arrayValue;
    for (const std::string& uniqueId : tower.m_unitIds) units.append(uniqueId);
}

void UtilJson::setJsonToMultiTowerData(const Json::Value& json, MultiTowerData& tower) {
    tower.m_towerId = asInt(json, "tower_id");
    tower.m_level = asInt(json, "level");
    for (const Json::Value& uniqueId : asArray(json, "units")) {
        // Ids are added behind those the tower already holds. Nulls are dropped and later ids move
        // up.
        if (!uniqueId.isNull()) tower.m_unitIds.push_back(asString(uniqueId));
    }
}

void UtilJson::setStageInfoAll(const Json::Value& reply) {
    for (const Json::Value& stage : asArray(reply, "stage_info")) storeStageInfo(stage);
}

// Here "stage_info" is a single object, where setStageInfoAll expects an array under the same key.
void UtilJson::setStageInfo(const Json::Value& reply) {
    const StageInfo info = storeStageInfo(member(reply, "stage_info"));
    engine::log("[UtilJson::setStageInfo] stage : {}, star : {}", info.stage, info.star);
}
