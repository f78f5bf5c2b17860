/*
 * Walks a logged-in player from the world map into the boss hub, and on through its day tile to
 * the day's bosses, waiting at each stop until the next tap can land.
 */
#include "support/BossHub.h"

#include "ui/PopupManager.h"

namespace {

constexpr TextId kDayTile{85006};
const Picture kBossButton{"b_menu_boss_normal.png"};

}  // namespace

PopupBossModeLinkWindow* BossHubJourney::hub() {
    return PopupManager::sharedPopupManager()->findPopupAs<PopupBossModeLinkWindow>(PopupType::BossModeLink);
}

void BossHubJourney::withBattlePoints(server::World&, server::Account& account) {
    account.resources[server::Resource::BattlePoint] = 30;
}

// The wait for the popup has to come first, because the next one reads the hub through its
// pointer. The popup alone is not enough: its tiles must settle before one is tapped.
void BossHubJourney::openHubFromTheMap(const Player& player) {
    player.tap(kBossButton);
    player.waitFor(PopupType::BossModeLink);
    player.waitUntil([] { return hub()->getSettledTileCount() == PopupBossModeLinkWindow::kTileCount; }, "the tiles");
}

Player BossHubJourney::openHub(const Arrange& more) {
    const Player player = logIn({.stage = 40, .diamonds = 500, .more = more, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    openHubFromTheMap(player);
    return player;
}

// The battle points are given before `more` runs, so a test can replace the 30 with its own
// number.
Player BossHubJourney::enterDayBosses(const Arrange& more) {
    const Player player = openHub([=](server::World& world, server::Account& account) {
        withBattlePoints(world, account);
        if (more) more(world, account);
    });
    player.tap(kDayTile);
    player.waitFor(SceneType::Dayboss);
    player.passAnnouncements();
    return player;
}
