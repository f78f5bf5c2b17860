#include "server/model/Events.h"

#include "server/core/JsonText.h"

namespace server {
namespace {

constexpr std::string_view kEvents = "event";

std::string keyOf(EventType type) {
    return std::to_string(static_cast<int>(type));
}

Json::Value ifRunning(World& world, const std::string& key) {
    const Json::Value event = world.store().get(kEvents, key);
    return event["sdate"].asInt64() <= world.now() && world.now() < event["edate"].asInt64() ? event : Json::Value();
}

}  // namespace

void scheduleEvent(World& world, EventType type, Millis start, Millis end, Json::Value details) {
    details["sdate"] = start;
    details["edate"] = end;
    world.store().put(kEvents, keyOf(type), details);
}

Json::Value runningEvent(World& world, EventType type) {
    return ifRunning(world, keyOf(type));
}

Json::Value runningEvents(World& world) {
    Json::Value events = object();
    for (const std::string& key : world.store().keys(kEvents)) {
        if (const Json::Value event = ifRunning(world, key); !event.isNull()) events[key] = event;
    }
    return events;
}

}  // namespace server
