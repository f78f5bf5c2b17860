// The fixture that the boss modes' journeys share: the way into their hub, and from it to today's bosses.
#pragma once

#include <functional>

#include "modes/bosses/PopupBossModeLinkWindow.h"
#include "support/Journey.h"

class BossHubJourney : public Journey {
protected:
    using Arrange = std::function<void(server::World&, server::Account&)>;

    static PopupBossModeLinkWindow* hub();
    /// Enough battle points for a few fights.
    static void withBattlePoints(server::World& world, server::Account& account);
    /// From the world map, through the boss button; returns once every tile of the hub has settled.
    static void openHubFromTheMap(const Player& player);

    /// The hub of a player who has passed every boss mode's opening stage, with diamonds, and as `more` leaves them.
    Player openHub(const Arrange& more = {});
    /// The same player, with battle points, through the hub's day tile to today's bosses.
    Player enterDayBosses(const Arrange& more = {});
};
