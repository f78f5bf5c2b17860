// The steps that the journeys of a hero's and a war machine's growth share: the screens they read, a grown hero to
// work on, and a feeding or a war machine's level-up refused or taken.
#pragma once

#include <string>

#include "scenes/units/TeamUIManager.h"
#include "scenes/units/inventory/SceneInventory.h"
#include "server/model/Account.h"
#include "support/Journey.h"

namespace growth {

constexpr int kWarrior = 110101011;
constexpr int kAle = 161004001;  // 50 experience for 20 gold at level 1.
constexpr int kBallista = 120101001;

TeamUIManager& team();
/// The inventory on screen; the journey stops when it is not.
SceneInventory& inventory();
/// The account's first thing of that kind, or null.
server::Thing* thingOf(server::Account& account, int templateId);
/// Grants a hero of that kind at level 30, enchanted five times; returns its unique id.
std::string grantGrown(server::World& world, server::Account& account, int templateId);

/// From where the player stands to the level-up of the first warrior in the inventory, with the ale chosen.
void openFeeding(const Player& player);
/// After a feeding refused and its box closed: no level-up is shown or played, the warrior is still at level 1 and
/// nothing waits on the network.
void expectNothingFed(const Player& player);
/// The ale chosen is fed as the server feeds it, and the level-up opens on level 2.
void feedForReal(const Player& player);

/// On the war machine's screen, taps its level-up and the confirmation, which the server refuses: no badge is shown,
/// and once the box is closed with the back key nothing waits on the network and the war machine keeps its level.
void upgradeTankRefused(const Player& player, int heldLevel);
/// The level-up takes taps again, and goes through to the badge of the next level.
void upgradeTankForReal(const Player& player, int heldLevel);

}  // namespace growth
