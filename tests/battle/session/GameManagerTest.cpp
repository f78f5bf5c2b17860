/*
 * Starts battles from small stage rows and checks the rules that the game manager keeps: the
 * countdown, energy, the cannon's angle and the play log. The fixture simulates only the events,
 * so play time passes without a fight that could end the battle.
 */
#include "battle/session/GameManager.h"

#include <json/value.h>

#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "support/BattlefieldTest.h"

namespace {

struct GameManagerTest : BattlefieldTest {
    GameManagerTest() { simulateOnly({Part::Events}); }
    GameManager& game = *GameManager::sharedGameManager();
};

TEST_F(GameManagerTest, TheTimeEventFiresWhenPlayTimeCrossesTheCountdown) {
    // Without stars the first countdown applies, so nothing happens at 1.9 s although the second
    // one, 1 s, has passed.
    startBattle(R"({"time1_countdown": 2, "time2_countdown": 1})");
    fightFor(1.9f);
    EXPECT_FALSE(game.isPlayTimeOver());
    fightFor(0.2f);
    EXPECT_TRUE(game.isPlayTimeOver());

    startBattle();
    fightFor(1);
    EXPECT_FALSE(game.isPlayTimeOver());
}

TEST_F(GameManagerTest, TheStarsAlreadyWonPickTheTimeEventAndTwoOrThreeStarsTheThird) {
    // No star picks the first countdown, one star the second, and two or three the third.
    for (const auto& [stars, countdown] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 3}}) {
        SCOPED_TRACE(stars);
        GameDataManager::sharedGameDataManager()->setStageInfo({.stage = 1, .star = stars});
        startBattle(R"({"time1_countdown": 1, "time2_countdown": 2, "time3_countdown": 3})");
        EXPECT_TRUE(fightUntil([&] { return game.isPlayTimeOver(); }, 4));
        EXPECT_NEAR(game.getPlayTime(), countdown, 0.02);
    }
}

TEST_F(GameManagerTest, ATimeDefenceIsWonInTheStepThatBringsPlayTimeWithinTheToleranceOfItsLength) {
    startBattle(R"({"mode_type": 5, "time1_countdown": 1})");
    stepBattle(59);
    EXPECT_FALSE(game.isGameOver());
    stepBattle();  // 60 steps are 0.9996 s.
    EXPECT_TRUE(game.isGameOver());
    EXPECT_TRUE(game.isWin());
}

TEST_F(GameManagerTest, FixedEnergyStaysWithinItsBounds) {
    startBattle(R"({"energy_type": 2, "energy_value": 50})");
    game.addCurEnergy(80);
    EXPECT_EQ(game.getCurEnergy(), 50);
    EXPECT_TRUE(game.isFullEnergy());

    game.setEnergyFull(true);
    // While the energy is held full, spending takes nothing away.
    game.minusCurEnergy(10);
    EXPECT_EQ(game.getCurEnergy(), 50);
    game.setEnergyFull(false);
    game.minusCurEnergy(60);
    EXPECT_EQ(game.getCurEnergy(), 0);
}

TEST_F(GameManagerTest, TheCannonStopsAtItsLimits) {
    startBattle();
    game.setCannonRotationSpeed(100);
    // A second at speed 100 would overshoot both ends, so the angle stops at 50 and then at -30.
    game.rotateCannonDown(1);
    EXPECT_EQ(game.getCannonAngle(), 50);
    game.rotateCannonUp(1);
    EXPECT_EQ(game.getCannonAngle(), -30);
}

TEST_F(GameManagerTest, ThePlayLogRemembersAnOptionUntilTheNextBattle) {
    startBattle(R"({"mode_type": 2})");
    game.setLogAutoBattle(true);
    // Switching the option off doesn't clear it from the log; resetInGame does.
    game.setLogAutoBattle(false);
    EXPECT_TRUE(game.getLogInGame()["auto_play"].asBool());
    EXPECT_EQ(game.getLogInGame()["stage_type"].asInt(), 2);
    game.resetInGame();
    EXPECT_FALSE(game.getLogInGame()["auto_play"].asBool());
}

TEST_F(GameManagerTest, ThePlayLogGivesAWarMachineOutsideTheBattleAnEmptyEntry) {
    ItemDataManager* owned = ItemDataManager::sharedItemDataManager();
    // The machine must be owned before it is selected, and here it never joins the field.
    owned->createItemDataTank(ItemCategory::Tank, 1, "tank-1", 1, 1, {});
    owned->setSelectedTankItemData("tank-1");
    startBattle();
    const Json::Value entry = game.getLogInGame()["unit_info"]["tank-1"];
    // A null value would also count as empty, so the type is checked first.
    EXPECT_TRUE(entry.isObject());
    EXPECT_TRUE(entry.empty());
}

}  // namespace
