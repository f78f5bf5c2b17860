#include "battle/session/GameManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "support/Journey.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kPlay{1003};
constexpr TextId kSkip{1036};
constexpr TextId kAgree{5109};
constexpr TextId kStart{8904};
constexpr TextId kCloseNotice{8909};
constexpr TextId kNameOk{81005};

struct CampaignJourney : Journey {
    Player arriveAsANewcomer() {
        const Player player = launch();
        player.waitFor(PopupType::WebTerms);
        for (const TextId button : {kAgree, kOk, kCloseNotice, kPlay}) player.tap(button);
        player.tap(engine::winSize().center() + engine::Vec2{0, 81});
        player.type("Sigrid");
        player.tap(kNameOk);
        player.waitFor(SceneType::Prologue);
        player.wait(3);
        player.tap(kSkip);
        player.tap(kOk);
        player.waitFor(SceneType::MainLobbyCave);
        player.waitUntil([&] { return player.skipDialogues(), player.sees(PopupType::WebNotice); }, "the notice");
        player.tap(kCloseNotice);
        player.passAnnouncements();
        return player;
    }

    /// Hears every lesson out and presses every summon button in turn.
    static void fight(const Player& player) {
        const GameManager& game = *GameManager::sharedGameManager();
        player.waitFor(SceneType::Game);
        for (int turn = 0; turn < 600 && !game.isGameOver(); ++turn) {
            player.skipDialogues();
            player.tapQuickly({75 + 54 * static_cast<float>(turn % 4), 38});
            player.wait(0.5f);
        }
        ASSERT_TRUE(game.isGameOver() && game.isWin());
        player.waitUntil([&] { return player.skipDialogues(), player.sees(Picture{"result_b_next_normal.png"}); },
                         "the result", 60);
    }
};

TEST_F(CampaignJourney, ANewcomerWinsTheFirstStageByTapsAlone) {
    const Player player = arriveAsANewcomer();
    saveScreenshot("campaign-cave");
    player.tap(Picture{"b_menu_start_normal.png"});
    player.waitUntil([&] { return player.scene() == SceneType::WorldMap; }, "the map", 90);
    player.passAnnouncements();
    player.tap(Picture{"challenge_worldmap_marker_02.png"});
    saveScreenshot("campaign-stage");
    player.tap(kStart);
    ASSERT_NO_FATAL_FAILURE(fight(player));
    player.wait(0.5f);
    saveScreenshot("campaign-victory");

    player.tap(Picture{"result_b_next_normal.png"});
    player.waitFor(SceneType::WorldMap);
    player.passAnnouncements();
    player.tap(Picture{"challenge_worldmap_marker_02.png"});
    EXPECT_EQ(StageManager::getInstance()->getStage(), 2);
    EXPECT_EQ(server().account().stars[1], 1);
}

}  // namespace
