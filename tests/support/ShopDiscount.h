// The discount that the store's journeys of prices run: one row of the store at half price for the hour to come.
#pragma once

#include "server/model/Events.h"
#include "support/Journey.h"

/// A player of level 10 with these diamonds, logging in while the discount runs, with its note.
inline Seed halfOffInTheShop(const char* row, int diamonds, const char* note) {
    return {.level = 10, .diamonds = diamonds, .more = [=](server::World& world, server::Account&) {
                server::scheduleEvent(world, server::EventType::ShopDiscount, world.now(), world.now() + server::kHour,
                                      server::object({{"note", note}, {"items", server::object({{row, 50}})}}));
            }};
}
