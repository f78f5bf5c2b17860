// The server's time-limited events: discounts, bonus diamonds, free energy, and bonus experience and gold.
#pragma once

#include <json/forwards.h>

#include <array>
#include <map>
#include <string>

#include "data/Lookup.h"

// The numbers are shared with the outside: setEventInfo uses them as the member names of the
// server's reply, and rowOf as the ids of the event type table. Renumbering breaks both lookups.
enum class EventType { None = 0, ShopDiscount = 1, BonusDiamond = 2, FreeEnergy = 3, BonusExpHero = 4, BonusGold = 5 };

class EventManager {
public:
    // The types that setEventInfo reads and getHottimeEventCount counts. A new type has to be
    // listed here, or its part of the reply is ignored, and it needs a case in applyEffect to have
    // an effect.
    static constexpr std::array kEventTypes{EventType::ShopDiscount, EventType::BonusDiamond, EventType::FreeEnergy,
                                            EventType::BonusExpHero, EventType::BonusGold};

    static EventManager* sharedEventManager();

    void init();
    // Puts every member back to its initial value, rates included. Buffs already passed to
    // GameDataManager are not withdrawn.
    void clearEventData() { *this = {}; }
    void removeAll() { clearEventData(); }
    void requestEventInfo();
    void setEventInfo(const Json::Value& events);

    bool isEndEvent(EventType type) const;
    bool isPlayingEvent(EventType type) const { return !isEndEvent(type); }
    // The reference points into m_events, so it must not be kept across setEventInfo or a clear.
    const std::string& getEventTitle(EventType type) const { return event(type).title; }
    const std::string& getEventDesc(EventType type) const { return event(type).description; }
    double getEventEndTime(EventType type) const { return event(type).endTime; }
    const std::string& getHotTimeEventTitle(EventType type) const { return event(type).hotTimeTitle; }
    const std::string& getHotTimeEventDesc(EventType type) const { return event(type).hotTimeDescription; }
    int getHottimeEventCount() const;

    /// Percent.
    int getShopDiscountRate(int shopId) const { return valueOr(m_discounts, shopId); }
    int getCountBonusRechargeDiamond(int shopId) const { return valueOr(m_diamondBonuses, shopId); }
    void clearBonusRechargeDiamondEvent();
    int getRateBonusExpHero() const { return m_heroExpRate; }
    int getRateBonusGold() const { return m_goldRate; }
    void setRateBonusGold(int rate) { m_goldRate = rate; }

    /// The sheet of the village's current skin.
    std::string getVillageFileName() const;

private:
    struct Event {
        std::string title;
        std::string description;
        std::string hotTimeTitle;
        std::string hotTimeDescription;
        double endTime = 0;
    };

    const Event& event(EventType type) const;
    void applyEffect(EventType type, const Json::Value& details);

    // Holds only events that had not ended when the reply came; later endings are found by
    // comparing times, not by erasing.
    std::map<EventType, Event> m_events;
    std::map<int, int> m_discounts;
    std::map<int, int> m_diamondBonuses;
    int m_heroExpRate = 0;
    int m_goldRate = 0;
};
