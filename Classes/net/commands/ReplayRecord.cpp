/*
 * Turns a fought siege into JSON for the server, and such JSON back into a battle. The two
 * directions mirror each other: the random seed, the list of input events, then the tank, attacker
 * and enemy blocks, which `MultiGameManager` converts. A key or a field changed on one side must
 * change on the other.
 */
#include "net/commands/ReplayRecord.h"

#include "battle/session/MultiGameManager.h"
#include "data/siege/PlayData.h"
#include "foundation/UtilJson.h"
#include "net/protocol/Request.h"

using namespace UtilJson;

namespace {

Json::Value writeInput(const InputEventData& input) {
    // The enum travels as its integer value, so renumbering `InputEventType` would change the
    // meaning of stored records.
    return jsonObject({{"update_count", static_cast<double>(input.m_updateCount)},
                       {"type", static_cast<int>(input.m_type)},
                       {"int_value", input.m_intValue},
                       {"float_value", static_cast<double>(input.m_floatValue)},
                       {"string_value", input.m_stringValue}});
}

InputEventData readInput(const Json::Value& input) {
    return {
        .m_updateCount = static_cast<float>(asInt(input, "update_count")),
        .m_type = InputEventType{asInt(input, "type")},
        .m_intValue = asInt(input, "int_value"),
        .m_floatValue = asFloat(input, "float_value"),
        .m_stringValue = asString(input, "string_value"),
    };
}

}  // namespace

Json::Value ReplayRecord::write(const PlayData& battle, const MultiEnemyInfo& defender) {
    // The event list starts as an empty array, so a battle without inputs still writes a list.
    Json::Value record = jsonObject({{"random_seed", battle.m_replay.m_randomSeed}, {"event_data", Json::arrayValue}});
    for (const InputEventData& input : battle.m_replay.m_events) record["event_data"].append(writeInput(input));
    MultiGameManager::setTankInfoToJosn(battle.m_tank, record["tank_info"]);
    MultiGameManager::setAttackerInfoToJosn(battle.m_attacker, record["attacker_info"]);
    // The enemy block comes from `defender`, not from `battle.m_enemy`, though `read` puts it
    // there.
    MultiGameManager::setEnemyInfoToJosn(defender, record["enemy_info"]);
    return record;
}

PlayData ReplayRecord::read(const Json::Value& record) {
    PlayData battle;
    battle.m_replay.m_randomSeed = asInt(record, "random_seed");
    // Events are appended in the order recorded.
    for (const Json::Value& input : asArray(record, "event_data")) battle.m_replay.m_events.push_back(readInput(input));
    MultiGameManager::setJsonToTankInfo(member(record, "tank_info"), battle.m_tank);
    MultiGameManager::setJsonToAttackerInfo(member(record, "attacker_info"), battle.m_attacker);
    MultiGameManager::setJsonToEnemyInfo(member(record, "enemy_info"), battle.m_enemy);
    return battle;
}
