/*
 * Plays the shared steps of growth through the player's taps, then compares the screen and the
 * client's data with what should have come of them. openFeeding comes first, since the feeding and
 * its checks need the inventory on screen. A wrong screen throws and stops the journey, while a
 * wrong value is noted as a failure.
 */
#include "support/Growth.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/items/ItemDataManager.h"
#include "server/model/Inventory.h"
#include "support/Refusals.h"
#include "ui/SceneManager.h"

namespace {

constexpr TextId kLevelUpAction{6976};
constexpr TextId kFeed{6958};
constexpr TextId kUpgrade{8713};

const Picture kWarriorTab{"team_unitlist_tab_warrior.png"};
const Picture kAleIcon{"item_mead_1.png"};
const Picture kLevelUpBadge{"tank_levelup.png"};
const Picture kArrow{"common_upgrade_arrow.png"};

int tankLevel() {
    // Read from the client's own item data, not from the server's account, so the checks show what
    // the game itself believes.
    return ItemDataManager::sharedItemDataManager()->getItemDataTank(growth::kBallista)->m_level;
}

}  // namespace

TeamUIManager& growth::team() {
    return *TeamUIManager::sharedTeamUIManager();
}

SceneInventory& growth::inventory() {
    auto* screen = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneInventory>();
    if (!screen) throw JourneyStopped("the inventory is not on screen");
    return *screen;
}

server::Thing* growth::thingOf(server::Account& account, int templateId) {
    // The pointer leads into the account's own list, so it should not be kept across a change to
    // that list.
    const auto found = std::ranges::find(account.things, templateId, &server::Thing::templateId);
    return found == account.things.end() ? nullptr : &*found;
}

std::string growth::grantGrown(server::World& world, server::Account& account, int templateId) {
    server::Inventory(world, account).grant(templateId);
    // Relies on the grant having put the new hero at the end of the list.
    server::Thing& hero = account.things.back();
    hero.level = 30;
    hero.enchantLevel = 5;
    return hero.uniqueId;
}

void growth::openFeeding(const Player& player) {
    player.goTo(SceneType::Inventory);
    player.tap(kWarriorTab);
    player.tap(kLevelUpAction);
    // Checked before the ale is tapped, so a panel that did not open is reported as such and not
    // as a missing picture.
    if (inventory().getLeftLayer() != SceneInventory::kLeftLevelUp) throw JourneyStopped("the level-up is not open");
    player.tap(kAleIcon);
}

void growth::expectNothingFed(const Player& player) {
    EXPECT_FALSE(player.sees(PopupType::ResultLevelUp));
    EXPECT_FALSE(inventory().isExpAnimation());
    EXPECT_EQ(inventory().getDisplayedUnit()->m_level, 1);
    EXPECT_FALSE(team().isNetworkUse());
}

void growth::feedForReal(const Player& player) {
    player.tap(kFeed);
    player.waitFor(PopupType::ResultLevelUp);
    EXPECT_EQ(inventory().getDisplayedUnit()->m_level, 2);
}

void growth::upgradeTankRefused(const Player& player, int heldLevel) {
    player.tap(kUpgrade);
    // The same words stand on both buttons: the first tap opens the confirmation and the second
    // answers it.
    player.tap(kUpgrade);
    player.waitFor(PopupType::Message);
    EXPECT_FALSE(player.sees(kLevelUpBadge));
    player.pressBack();
    player.settle();
    EXPECT_FALSE(team().isNetworkUse());
    EXPECT_EQ(tankLevel(), heldLevel);
}

void growth::upgradeTankForReal(const Player& player, int heldLevel) {
    player.tap(kUpgrade);
    // Without the arrow the function ends here, so the second tap is not made.
    ASSERT_TRUE(player.sees(kArrow)) << "the buttons take taps again";
    player.tap(kUpgrade);
    player.waitFor(kLevelUpBadge);
    EXPECT_EQ(tankLevel(), heldLevel + 1);
}
