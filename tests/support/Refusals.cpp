/*
 * Drives the message box of a refused reply through the simulated player and reads the game's own
 * flag and error texts. Watch listens for refusals apart from the screen, and the two ways of
 * closing differ in that only the OK path checks the outcome.
 */
#include "support/Refusals.h"

#include <gtest/gtest.h>

#include "engine/core/Notifications.h"
#include "net/commands/ReplyNotifications.h"
#include "scenes/units/TeamUIManager.h"
#include "templates/TemplateManager.h"

namespace {

constexpr TextId kOk{610};

}  // namespace

std::string refusals::unknownFailure() {
    return TemplateManager::sharedTemplateManager()->getErrorCodeTextString(0);
}

bool refusals::networkInUse() {
    return TeamUIManager::sharedTeamUIManager()->isNetworkUse();
}

void refusals::closeTheBox(const Player& player, float patience) {
    player.waitFor(PopupType::Message, patience);
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Message)) << player.describeScreen();
    EXPECT_FALSE(networkInUse());
}

void refusals::closeTheBoxWithBack(const Player& player, float patience) {
    player.waitFor(PopupType::Message, patience);
    player.pressBack();
    player.settle();
}

// The observer is registered under this object's address and writes to its member, so a Watch must
// stay where it was made and be removed before it goes.
refusals::Watch::Watch(Command command) {
    onRefusal(this, command, [this] { m_refused = true; });
}

refusals::Watch::~Watch() {
    engine::notifications::removeAll(this);
}
