// A quest token used, answered without the inventory that follows: the player hears that it failed instead of the
// inventory being redrawn as it was, and the token, still held, can be used again.
#include "data/items/ItemDataManager.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"

namespace {

using QuestTokenJourney = Journey;

constexpr TextId kOk{610};
constexpr TextId kUse{6974};
constexpr int kToken = 161005001;

int tokens() {
    return ItemDataManager::sharedItemDataManager()->getSameItemCount(kToken);
}

TEST_F(QuestTokenJourney, ATokenUsedWithoutTheInventoryThatFollowsSaysSoAndIsUsedAgain) {
    const Player player = logIn({.things = {kToken}});
    player.goTo(SceneType::Inventory);
    for (const char* data : {"{}", R"({"inven": "[]"})"}) {
        server().answerWith(Command::QuestGetFromItem, data);
        player.tap(sight::iconOf(kToken));
        player.tap(kUse);
        player.waitFor(PopupType::Message);
        EXPECT_EQ(tokens(), 1) << data;
        player.tap(kOk);
        player.settle();
        EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    }

    player.tap(sight::iconOf(kToken));
    player.tap(kUse);
    player.settle();
    EXPECT_EQ(tokens(), 0);
    EXPECT_EQ(server().requests(Command::QuestGetFromItem).size(), 3u);
}

}  // namespace
