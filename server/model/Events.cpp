/*
 * Decides which time-limited events are running at the world's present moment. Scheduled events
 * lie in the world's store, one per type, under the type's number. The evening hot time is never
 * stored but worked out anew from the clock on each question. Both public queries go through
 * ifRunning, which prefers a stored event and falls back to the hot time.
 */
#include "server/model/Events.h"

#include <array>
#include <string>
#include <vector>

#include "server/core/JsonText.h"

namespace server {
namespace {

constexpr std::string_view kEvents = "event";

/// Every world keeps an evening hot time of its own, one kind a day, while no event of that kind has been scheduled.
struct HotTime {
    EventType type;
    const char* title;
    const char* note;
    int bonusRate;  // Percent, for the kinds that have one.
};

constexpr Millis kHotTimeStart = 20 * kHour;  // After the start of the day, by the server's calendar.
constexpr Millis kHotTimeLength = 2 * kHour;

// By weekday, from Sunday.
constexpr std::array<HotTime, 7> kHotTimes{
    HotTime{EventType::FreeEnergy, "Free Marches", "Stages take no hearts tonight.", 0},
    HotTime{EventType::BonusGold, "Golden Hours", "Every battle brings 50% more gold tonight.", 50},
    HotTime{EventType::BonusExpHero, "Hours of Heroes", "Heroes earn 50% more experience tonight.", 50},
    HotTime{EventType::FreeEnergy, "Free Marches", "Stages take no hearts tonight.", 0},
    HotTime{EventType::BonusGold, "Golden Hours", "Every battle brings 50% more gold tonight.", 50},
    HotTime{EventType::BonusExpHero, "Hours of Heroes", "Heroes earn 50% more experience tonight.", 50},
    HotTime{EventType::BonusGold, "Golden Hours", "Every battle brings 50% more gold tonight.", 50},
};

std::string keyOf(EventType type) {
    return std::to_string(static_cast<int>(type));
}

// The start belongs to the event and the end does not, so two events may meet without overlapping.
// A null event has both dates at 0 and is not running.
bool isRunning(const Json::Value& event, Millis now) {
    return event["sdate"].asInt64() <= now && now < event["edate"].asInt64();
}

Json::Value tonightsHotTime(Millis now) {
    // The weekday is the index, 0 for Sunday; at() throws for a number outside the table.
    const HotTime& hotTime = kHotTimes.at(static_cast<std::size_t>(weekday(now)));
    const Millis start = startOfDay(now) + kHotTimeStart;
    // The type is carried along only for the callers here to compare; ifRunning takes it out
    // before answering.
    Json::Value event = object({
        {"type", static_cast<int>(hotTime.type)},
        {"title", hotTime.title},
        {"note", hotTime.note},
        {"hottime_title", hotTime.title},
        {"hottime_note", hotTime.note},
        {"sdate", start},
        {"edate", start + kHotTimeLength},
    });
    if (hotTime.bonusRate > 0) event["bonus_rate"] = hotTime.bonusRate;
    return event;
}

Json::Value ifRunning(World& world, const std::string& key) {
    // A stored event outside its dates does not hold back the hot time of its kind.
    const Json::Value event = world.store().get(kEvents, key);
    if (isRunning(event, world.now())) return event;
    Json::Value standing = tonightsHotTime(world.now());
    // On a Monday at 21:00 the key "5" gets the Golden Hours and "4" gets null; at 22:00 both get
    // null, unless a stored event runs.
    if (keyOf(EventType{standing["type"].asInt()}) != key || !isRunning(standing, world.now())) return {};
    standing.removeMember("type");
    return standing;
}

}  // namespace

void scheduleEvent(World& world, EventType type, Millis start, Millis end, Json::Value details) {
    // The dates given as arguments replace any in the details, which are this function's own copy.
    details["sdate"] = start;
    details["edate"] = end;
    world.store().put(kEvents, keyOf(type), details);
}

Json::Value runningEvent(World& world, EventType type) {
    return ifRunning(world, keyOf(type));
}

Json::Value runningEvents(World& world) {
    Json::Value events = object();
    std::vector<std::string> keys = world.store().keys(kEvents);
    // The hot time's kind may have no stored event and so no key yet. If it has one, the key is
    // handled twice, which only writes the same member again.
    keys.push_back(keyOf(EventType{tonightsHotTime(world.now())["type"].asInt()}));
    for (const std::string& key : keys) {
        if (const Json::Value event = ifRunning(world, key); !event.isNull()) events[key] = event;
    }
    return events;
}

}  // namespace server
