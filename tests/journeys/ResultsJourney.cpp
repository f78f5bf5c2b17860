#include "battle/hud/GameUILayer.h"
#include "battle/results/ExpGauge.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "support/Tables.h"

namespace {

constexpr TextId kPrevious{570};
constexpr TextId kNext{571};
constexpr TextId kLeave{1013};
constexpr TextId kRetry{8847};
constexpr TextId kGetAll{9103};
constexpr TextId kWon{81113};
constexpr TextId kOneMore{81116};
constexpr TextId kReturned{720000363};

struct ResultsJourney : Journey {
    static constexpr int kStage = 7;  // Past the lessons and the village.

    static GameManager& game() { return *GameManager::sharedGameManager(); }
    static GameUILayer& hud() { return *UtilGame::getGameUILayer(); }
    size_t picksAsked() { return server().requests(Command::PlusReward).size(); }

    Player enterPlay(Seed seed = {}) {
        seed.stage = kStage;
        const Player player = logIn(seed);
        GameDataManager::sharedGameDataManager()->setPrologue(false);
        StageManager::getInstance()->initStage(templates().findStageTemplateByStage(kStage));
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
        player.waitFor(SceneType::Game);
        player.waitUntil([] { return game().isPlaying(); }, "play");
        return player;
    }

    static void win(const Player& player) {
        game().gameOver(true);
        player.settle();
        player.skipDialogues();
        player.waitFor(Picture{"result_user_xp_bg.png"});
    }

    static void waitForButtons(const Player& player) {
        player.waitUntil([] { return hud().getResultLayer() && hud().getResultLayer()->acceptsTaps(); },
                         "the result's buttons");
        player.wait(0.2f);
    }
};

TEST(ExpGauge, ASkipPassesThroughEveryLevelAndStopsAtTheTrueOne) {
    ExpGauge gauge(1, 0, 4, 350);
    gauge.pace = 100000;
    std::vector<int> levels;
    while (!gauge.isDone()) {
        if (gauge.advance(0.02f, 50 * gauge.level)) levels.push_back(gauge.level);
    }
    EXPECT_EQ(levels, (std::vector{2, 3, 4}));
}

TEST_F(ResultsJourney, AFirstWinLeadsThroughTheRouletteToTheNextStage) {
    const Player player = enterPlay({.diamonds = 1000, .things = {110102011, 110103011}});
    win(player);
    player.wait(1.5f);
    saveScreenshot("results-experience");
    waitForButtons(player);
    saveScreenshot("results-victory");
    EXPECT_EQ(player.count(kWon), 1);
    EXPECT_GE(server().amount(server::Resource::Diamond), 1000);

    player.tap(kOneMore);
    waitForButtons(player);
    EXPECT_EQ(player.count(kWon), 2);
    player.tap(kGetAll);
    EXPECT_EQ(player.count(kWon), 5);
    EXPECT_TRUE(server().requests(Command::PlusReward).back()["data"]["is_getAll"].asBool());

    // The faded buttons stay inert, even after a popup has had the screen enabled again.
    hud().getResultLayer()->enableLayer();
    player.wait(1.5f);
    player.tap(engine::Vec2{434, 92});
    EXPECT_EQ(picksAsked(), 3);

    allowUnbuilt("PopupTable::create");  // The rewards that the map announces.
    player.tap(kNext);
    player.waitFor(SceneType::WorldMap);
}

TEST_F(ResultsJourney, ARefusedPickWinsNothingAndLeavesAWayOut) {
    const Player player = enterPlay();
    server().arrange(Command::PlusReward, {.error = server::Error::NotAllowed});
    win(player);
    player.waitFor(PopupType::Message, 30);
    player.pressBack();
    waitForButtons(player);
    EXPECT_EQ(player.count(kWon), 0);
    EXPECT_TRUE(player.sees(kRetry));
}

TEST_F(ResultsJourney, TheLastBoxIsWonOnlyWhenTheServerGrantsIt) {
    const Player player = enterPlay({.diamonds = 1000});
    win(player);
    for (int pick = 2; pick <= 4; ++pick) {
        waitForButtons(player);
        player.tap(kOneMore);
    }
    waitForButtons(player);
    server().arrange(Command::PlusReward, {.error = server::Error::NotAllowed});
    player.tap(kOneMore);
    player.pressBack();
    EXPECT_EQ(player.count(kWon), 4);
    player.tap(kOneMore);
    EXPECT_EQ(player.count(kWon), 5);
}

TEST_F(ResultsJourney, ADefeatReturnsHeartsAndOffersTheStageBefore) {
    const Player player = enterPlay();
    game().gameOver(false);
    waitForButtons(player);
    saveScreenshot("results-defeat");
    EXPECT_TRUE(player.sees(kReturned));
    EXPECT_TRUE(player.sees(kPrevious));
    EXPECT_EQ(picksAsked(), 0);
}

TEST_F(ResultsJourney, TheArenaCountsItsPointsBeforeItOffersItsButtons) {
    allowUnbuilt("OtherUserCommunityManager::");
    const Player player = enterPlay();
    ArenaManager& arena = *ArenaManager::sharedInstance();
    arena.setMyArenaPoint(1234);
    arena.setMyAddArenaPoint(34);
    arena.setMyOldRanking(12);
    arena.setMyRanking(9);
    arena.setAddGold(500);
    game().setWin(true);
    hud().createResultLayer(ResultType::Arena);
    player.wait(1.2f);
    EXPECT_TRUE(player.reads("1,200"));
    EXPECT_FALSE(player.sees(kLeave));
    player.waitFor(kLeave);
    EXPECT_TRUE(player.reads("1,234"));
    saveScreenshot("results-arena");
}

}  // namespace
