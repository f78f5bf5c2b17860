// Two waits that ended with no word: a quest's start that finds no stage to play, and the forge's make button when
// the box about a full inventory cannot come. Each must leave the screen taking taps and the player told.
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "scenes/units/TeamUIManager.h"
#include "server/model/Inventory.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kStart{304};
constexpr TextId kMake{9307};
constexpr TextId kExtendItemRoom{6876};

constexpr int kLostHerdQuest = 470000001;
constexpr int kOre3 = 161005013;
constexpr int kHide3 = 161005023;
constexpr int kRune3 = 161005033;

bool sceneTakesTaps() {
    const SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene();
    return scene && scene->isEnable();
}

using QuietReturnsJourney = Journey;

TEST_F(QuietReturnsJourney, AQuestStartThatFindsNoStageToPlayIsRefusedWithTheFailureBox) {
    const Player player =
        logIn({.level = 15, .stage = 21, .more = [](server::World&, server::Account& account) {
                   account.sections["quests"].append(server::object({{"quest_id", kLostHerdQuest}, {"status", 0}}));
               }});
    player.open(PopupType::Quest);
    player.settle();

    // The stage that the popup made current is gone by the time the reply comes, as after a return to the title.
    server().holdReplies(Command::QuestStart);
    const engine::Vec2 start = player.reach(kStart);
    player.whileNetworkHangs([&] { player.tapQuickly(start); });
    server().awaitRequest(Command::QuestStart);
    StageManager::getInstance()->resetStage();
    server().releaseReplies();

    player.waitFor(PopupType::Message);
    saveScreenshot("quest-start-without-its-stage");
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    player.tap(kOk);
    player.settle();
    EXPECT_NE(player.scene(), SceneType::Loading);
    EXPECT_NE(player.scene(), SceneType::Game);
    EXPECT_TRUE(player.sees(kStart)) << "the quest offered again";
}

TEST_F(QuietReturnsJourney, TheForgeWithAFullInventoryTakesTapsEvenWhenItsQuestionCannotCome) {
    const Player player = logIn({.stage = 30,
                                 .gold = 100'000,
                                 .more =
                                     [](server::World& world, server::Account& account) {
                                         server::Inventory stock(world, account);
                                         stock.grant(kOre3, 3);
                                         stock.grant(kHide3, 1);
                                         stock.grant(kRune3, 1);
                                     },
                                 .scene = SceneType::Forge});
    GameDataManager::sharedGameDataManager()->setInvenSize(0);
    const engine::Vec2 make = player.reach(kMake);

    // A reply of the same frame asked for a popup that the forge cannot show, and so holds the one request slot:
    // the question about the full inventory is dropped.
    player.hold(make, 0.05f, [] { PopupManager::sharedPopupManager()->showPopup(PopupType::StageInfo); });
    EXPECT_TRUE(PopupManager::sharedPopupManager()->isEmpty());
    EXPECT_TRUE(sceneTakesTaps()) << "the forge waits for a box that never came";

    // Tapped again, the question comes, and its closing leaves the forge as it was.
    player.tap(make);
    EXPECT_TRUE(player.sees(kExtendItemRoom));
    saveScreenshot("forge-without-room");
    player.pressBack();
    player.settle();
    EXPECT_TRUE(sceneTakesTaps());
    EXPECT_TRUE(server().requests(Command::Manufacture).empty());
}

}  // namespace
