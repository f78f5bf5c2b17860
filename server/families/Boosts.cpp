// Draughts that the player drinks at once for a boost of the whole account. Each class of boost runs on its own clock,
// and another draught of a running one adds its time to what is left.
#include <algorithm>
#include <array>
#include <utility>

#include "server/Call.h"
#include "server/Family.h"

namespace server {
namespace {

constexpr std::array<std::pair<int, const char*>, 3> kBoostKeys{{
    {16, "speed_boost"},
    {17, "exp_boost"},
    {18, "gold_boost"},
}};
constexpr Millis kSecond = 1000;

const char* keyOf(int buffClass) {
    const auto* entry = std::ranges::find(kBoostKeys, buffClass, &std::pair<int, const char*>::first);
    return entry == kBoostKeys.end() ? nullptr : entry->second;
}

Json::Value runningBoosts(Call& call) {
    Json::Value running = object();
    const Json::Value& boosts = call.account().sections["boosts"];
    for (const std::string& key : boosts.getMemberNames()) {
        if (boosts[key]["end_time"].asInt64() > call.now()) running[key] = boosts[key];
    }
    return running;
}

void drink(Call& call) {
    Inventory inventory = call.inventory();
    Thing& item = inventory.owned(call.request["item_uuid"].asString(), Category::UsedAtOnce);
    const int buffId = inventory.rowOf(item.templateId)["option_01_buff"].asInt();
    const Json::Value& buff = found(call.tables().find("buff", buffId), Error::NotAllowed);
    const char* key = keyOf(buff["class"].asInt());
    require(key != nullptr, Error::NotAllowed);

    const std::string uniqueId = item.uniqueId;
    if (--item.count == 0) inventory.remove(uniqueId);
    Json::Value& boost = call.account().sections["boosts"][key];
    const Millis from = std::max<Millis>(call.now(), boost["end_time"].asInt64());
    boost = object(
        {{"template_id", buffId},
         {"end_time", static_cast<Json::Int64>(from + static_cast<Millis>(buff["duration"].asDouble() * kSecond))},
         {"value", buff["value"]}});
    call.reply["inven"] = inventory.entries();
    // The game's reply takes the new boost from its acquisitions, as a buff entry with its end and value.
    call.reply["resources"] = array();
    call.reply["resources"].append(
        object({{"template_id", buffId},
                {"count", 1},
                {"variation", object({{"end_time", boost["end_time"]}, {"value", boost["value"]}})}}));
    call.reply["buff"] = runningBoosts(call);
}

void addBoosts(Call& call) {
    call.reply["buff"] = runningBoosts(call);
}

const Enrolment kBoosts({.rules = {{Command::UseBuffItem, drink}}, .gameData = addBoosts});

}  // namespace
}  // namespace server
