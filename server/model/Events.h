// The time-limited events, which run for every player alike. Besides those scheduled, each evening from 20:00 to 22:00
// by the server's calendar has a hot time of one kind, which a scheduled event of that kind replaces.
#pragma once

#include "server/model/World.h"

namespace server {

enum class EventType { ShopDiscount = 1, BonusDiamond = 2, FreeEnergy = 3, BonusExpHero = 4, BonusGold = 5 };

/// Replaces any event of that type. `details` are those that the game reads: "title" and "note", "hottime_title" and
/// "hottime_note", and by type "items" or "bonus_rate".
void scheduleEvent(World& world, EventType type, Millis start, Millis end, Json::Value details);

/// Its details; null unless it is running.
Json::Value runningEvent(World& world, EventType type);
/// All that are running, by type number.
Json::Value runningEvents(World& world);

}  // namespace server
