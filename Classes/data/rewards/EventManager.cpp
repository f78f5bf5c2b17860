/*
 * Keeps the events that the server reports as running and turns each one into its effect on the
 * game. setEventInfo drops the old state, stores every event that has not ended, and hands it to
 * applyEffect, which fills a discount or bonus table, sets a rate or starts a buff through
 * GameDataManager. Queries then compare the stored end time with the server's clock, so an event
 * runs out without a further reply. The tables and rates stay until they are cleared or replaced.
 */
#include "data/rewards/EventManager.h"

#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "templates/BuffTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/rewards/EventTypeTemplate.h"

using namespace UtilJson;

namespace {

constexpr int kVillageSkins = 3;

const EventTypeTemplate* rowOf(EventType type) {
    return TemplateManager::sharedTemplateManager()->findEventTypeTemplate(static_cast<int>(type));
}

// The members of "items" are keyed by shop id, so {"3": 20} gives shop 3 the value 20.
std::map<int, int> readItems(const Json::Value& details) {
    std::map<int, int> items;
    for (const auto& [shopId, value] : numberedMembers(member(details, "items"))) items[shopId] = asInt(*value);
    return items;
}

/// Answers whether the event has a buff.
bool startBuff(const EventTypeTemplate& row, double endTime, double value) {
    const BuffTemplate* buff = TemplateManager::sharedTemplateManager()->findBuffTemplate(row.buff_id);
    if (buff) GameDataManager::sharedGameDataManager()->UpdateBuff(buff->class_, {buff->id, endTime, value});
    return buff != nullptr;
}

}  // namespace

EventManager* EventManager::sharedEventManager() {
    static EventManager instance;
    return &instance;
}

void EventManager::init() {
    engine::log("[EventManager::init]");
    clearEventData();
}

void EventManager::requestEventInfo() {
    engine::log("[EventManager::requestEventInfo]");
    NetworkManager::sharedNetworkManager()->requestEventInfo();
}

// The reply replaces everything: an event that it leaves out is gone, along with its rates and
// tables.
void EventManager::setEventInfo(const Json::Value& events) {
    clearEventData();
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    for (const EventType type : kEventTypes) {
        const Json::Value& details = member(events, std::to_string(static_cast<int>(type)));
        const double endTime = asDouble(details, "edate");
        // An event whose end is exactly now is still kept, which agrees with the strict comparison
        // in isEndEvent.
        if (details.isNull() || now > endTime) continue;
        m_events[type] = {
            .title = asString(details, "title"),
            .description = asString(details, "note"),
            .hotTimeTitle = asString(details, "hottime_title"),
            .hotTimeDescription = asString(details, "hottime_note"),
            .endTime = endTime,
        };
        // Must follow the store above, since applyEffect reads the end time back from m_events.
        applyEffect(type, details);
    }
}

void EventManager::applyEffect(EventType type, const Json::Value& details) {
    const EventTypeTemplate* row = rowOf(type);
    // Without a table row the event still counts as running, but none of its values are read.
    if (!row) return;
    const double endTime = getEventEndTime(type);
    switch (type) {
        case EventType::ShopDiscount: m_discounts = readItems(details); break;
        case EventType::BonusDiamond: m_diamondBonuses = readItems(details); break;
        case EventType::FreeEnergy: startBuff(*row, endTime, 0); break;
        case EventType::BonusExpHero:
            m_heroExpRate = asInt(details, "bonus_rate");
            startBuff(*row, endTime, m_heroExpRate);
            break;
        case EventType::BonusGold:
            // The gold rate depends on the buff being found, while the hero rate above is set
            // either way.
            if (startBuff(*row, endTime, 0)) m_goldRate = asInt(details, "bonus_rate");
            break;
        case EventType::None: break;
    }
}

const EventManager::Event& EventManager::event(EventType type) const {
    // Static, because a reference to it is returned: a type that is not stored gives empty texts
    // and an end time of 0.
    static const Event none;
    const Event* running = valueAt(m_events, type);
    return running ? *running : none;
}

bool EventManager::isEndEvent(EventType type) const {
    // A type that was never stored counts as ended, so the end time matters only for stored ones.
    return !m_events.contains(type) ||
           getEventEndTime(type) < GameDataManager::sharedGameDataManager()->getServerTime();
}

int EventManager::getHottimeEventCount() const {
    return static_cast<int>(std::ranges::count_if(kEventTypes, [this](EventType type) {
        const EventTypeTemplate* row = rowOf(type);
        return row && row->hot_visible && isPlayingEvent(type);
    }));
}

// Both go together: the counts per shop would otherwise outlive the event they belong to.
void EventManager::clearBonusRechargeDiamondEvent() {
    m_diamondBonuses.clear();
    m_events.erase(EventType::BonusDiamond);
}

std::string EventManager::getVillageFileName() const {
    const int skin = TemplateManager::sharedTemplateManager()->globals().m_villageEventType;
    // Skins run from 0 to 2 and anything else falls back to 0: 2 gives ui_mainlobby_2, while 3 or
    // -1 gives ui_mainlobby_0.
    return fmt::format("ui/ui_mainlobby_{}.plist", skin >= 0 && skin < kVillageSkins ? skin : 0);
}
