/*
 * Plays the campaign as a player would, by taps or by auto battle, and then compares what the
 * screen, the game's managers and the server's account say. The two newcomer tests share a way
 * from the first launch to the cave lobby and a fight that is tapped through to its win; the
 * second also launches again and expects the same progress. The chapter tests and the horde test
 * hand a StageTable a way to log in and judge the outcomes it returns. Game state sits in
 * singletons, so a check has to follow the step it judges before another battle begins.
 */
#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "support/Journey.h"
#include "support/StageTable.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kPlay{1003};
constexpr TextId kSkip{1036};
constexpr TextId kAgree{5109};
constexpr TextId kStart{8904};
constexpr TextId kCloseNotice{8909};
constexpr TextId kNameOk{81005};
constexpr TextId kGiveUp{1011};
const Picture kSkillLesson{"b_ingame_s_tap_new.png"};
// Slot n of the party is compared with entry n - 1, so the order here is that of the slots 1 to 4.
const std::vector<int> kFirstHeroes{110101011, 110102011, 110103011,
                                    110104011};  // By class: the first warrior, then the first wins.

// fight and winTheNextStage assert, and a failed ASSERT leaves just the function it stands in.
// Callers therefore wrap them in ASSERT_NO_FATAL_FAILURE, or they would tap on after a lost
// battle.
struct CampaignJourney : Journey {
    // The login callback captures this fixture, so the table may be used only while the test that
    // made it runs.
    StageTable stageTable() {
        return {[this](const Seed& seed) { return logIn(seed); }, server(),
                [](const std::string& name) { saveScreenshot(name); }};
    }

    Player arriveAsANewcomer() {
        const Player player = launch();
        player.waitFor(PopupType::WebTerms);
        for (const TextId button : {kAgree, kOk, kCloseNotice, kPlay}) player.tap(button);
        // This tap goes to a point, not to a text or a picture, so it depends on the layout: the
        // typing that follows needs whatever lies 81 from the centre.
        player.tap(engine::winSize().center() + engine::Vec2{0, 81});
        player.type("Sigrid");
        player.tap(kNameOk);
        player.waitFor(SceneType::Prologue);
        player.wait(3);
        player.tap(kSkip);
        player.tap(kOk);
        player.waitFor(SceneType::MainLobbyCave);
        // The comma makes each poll skip the dialogues first and then answer with the sight of the
        // notice alone, so a dialogue that opens between two polls can't block the wait.
        player.waitUntil([&] { return player.skipDialogues(), player.sees(PopupType::WebNotice); }, "the notice");
        player.tap(kCloseNotice);
        player.passAnnouncements();
        return player;
    }

    /// Hears every lesson out, presses every summon button in turn and the war machine's skills when a lesson asks.
    static void fight(const Player& player) {
        const GameManager& game = *GameManager::sharedGameManager();
        player.waitFor(SceneType::Game);
        // Bounds the fight: 600 turns with a wait of 0.5 add up to 300, after which a battle that
        // has not ended fails the assertion below instead of hanging the run.
        for (int turn = 0; turn < 600 && !game.isGameOver(); ++turn) {
            player.skipDialogues();
            if (player.sees(kSkillLesson)) player.tapQuickly(player.reach(kSkillLesson));
            // The buttons stand 54 apart, so turns 0 to 3 tap x = 75, 129, 183 and 237, and turn 4
            // starts again at 75.
            player.tapQuickly({75 + 54 * static_cast<float>(turn % 4), 38});
            player.wait(0.5f);
        }
        ASSERT_TRUE(game.isGameOver() && game.isWin());
        // A newcomer who follows the lessons wins the first stages in a minute or two.
        EXPECT_LT(game.getPlayTime(), 120);
        player.waitUntil([&] { return player.skipDialogues(), player.sees(Picture{"result_b_next_normal.png"}); },
                         "the result", 60);
    }

    /// From the world map, the furthest stage that is open, fought and won.
    static void winTheNextStage(const Player& player) {
        player.passAnnouncements();
        // The same marker stands on whichever stage comes next: after one win it leads to stage 2,
        // after three to stage 4. So the caller's loop needs no stage number.
        player.tap(Picture{"challenge_worldmap_marker_02.png"});
        player.tap(kStart);
        ASSERT_NO_FATAL_FAILURE(fight(player));
        player.tap(Picture{"result_b_next_normal.png"});
        player.waitFor(SceneType::WorldMap);
    }
};

TEST_F(CampaignJourney, ANewcomerWinsTheFirstStageByTapsAlone) {
    const Player player = arriveAsANewcomer();
    saveScreenshot("campaign-cave");
    player.tap(Picture{"b_menu_start_normal.png"});
    // The first way to the map is given a limit of its own, 90, while the returning player below
    // waits with the default.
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
    // Tapping the marker again shows that the win has opened stage 2 in the game; the line after
    // it shows that the server has recorded the win too.
    EXPECT_EQ(StageManager::getInstance()->getStage(), 2);
    EXPECT_EQ(server().account().stars[1], 1);
}

TEST_F(CampaignJourney, ThreeStagesWonByTapsAloneAreKeptOverARestart) {
    earlierRun([this] {
        const Player player = arriveAsANewcomer();
        player.tap(Picture{"b_menu_start_normal.png"});
        player.waitUntil([&] { return player.scene() == SceneType::WorldMap; }, "the map", 90);
        player.passAnnouncements();
        // The second chapter is shut until the first one's castle falls: its button shows the lock and takes no tap.
        player.tap(Picture{"chapter_button_lock_02.png"});
        EXPECT_FALSE(player.sees(PopupType::Message));
        EXPECT_TRUE(player.sees(Picture{"chapter_button_lock_02.png"}));
        EXPECT_EQ(GameDataManager::sharedGameDataManager()->getCurChapter(), 1);
        // A fatal failure returns from the lambda, not from the test; the assertion on maxStage
        // below is what stops the test then.
        for (int stage = 1; stage <= 3; ++stage) ASSERT_NO_FATAL_FAILURE(winTheNextStage(player));
    });

    // A copy, taken before the second launch, so that later changes to the account can't shift
    // what the restarted game is compared with.
    const server::Account kept = server().account();
    // maxStage is the furthest open stage, so three wins make it 4. It is asserted because the
    // at() calls below throw for a stage that has no stars.
    ASSERT_GE(kept.maxStage, 4);
    for (const int stage : {1, 2, 3}) EXPECT_GE(kept.stars.at(stage), 1) << "stage " << stage;
    EXPECT_GT(kept.resources.at(server::Resource::Gold), 2000);

    const Player player = launch();
    // A returning player meets neither the terms, the name nor the prologue: the play button leads
    // straight to the cave.
    player.waitUntil([&] { return player.passAnnouncements(), player.sees(kPlay); }, "the title");
    player.tap(kPlay);
    player.waitFor(SceneType::MainLobbyCave);
    player.waitUntil([&] { return player.skipDialogues(), player.sees(PopupType::WebNotice); }, "the notice");
    player.tap(kCloseNotice);
    player.passAnnouncements();
    const GameDataManager& me = *GameDataManager::sharedGameDataManager();
    EXPECT_EQ(me.getMaxStage(), kept.maxStage);
    for (const int stage : {1, 2, 3}) EXPECT_EQ(me.getStar(stage), kept.stars.at(stage)) << "stage " << stage;
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Gold),
              kept.resources.at(server::Resource::Gold));
    for (int slot = 1; slot <= std::ssize(kFirstHeroes); ++slot) {
        const ItemDataUnitPtr unit = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(slot);
        ASSERT_NE(unit, nullptr) << "slot " << slot;
        EXPECT_EQ(unit->m_templateId, kFirstHeroes[slot - 1]);
    }

    // The fourth stage given up is lost, and its retry leads back to it.
    player.tap(Picture{"b_menu_start_normal.png"});
    player.waitFor(SceneType::WorldMap);
    player.passAnnouncements();
    player.tap(Picture{"challenge_worldmap_marker_02.png"});
    EXPECT_EQ(StageManager::getInstance()->getStage(), 4);
    player.tap(kStart);
    player.waitFor(SceneType::Game);
    // Waits for the play itself, as the scene alone is not enough: dialogues may still stand
    // before it when the pause button is to be tapped.
    player.waitUntil([&] { return player.skipDialogues(), GameManager::sharedGameManager()->isPlaying(); }, "the play");
    player.tap(Picture{"b_pause_normal.png"});
    player.tap(kGiveUp);
    player.waitFor(Picture{"result_b_retry_normal.png"}, 60);
    EXPECT_FALSE(GameManager::sharedGameManager()->isWin());
    saveScreenshot("campaign-defeat");
    // A stage given up must leave no entry at all, not one with zero stars.
    EXPECT_EQ(server().account().stars.count(4), 0U);

    player.tap(Picture{"result_b_retry_normal.png"});
    // The retry opens the stage's box and not the battle, so the start button has to be tapped
    // again.
    player.waitFor(PopupType::StageInfo, 30);
    EXPECT_EQ(StageManager::getInstance()->getStage(), 4);
    player.tap(kStart);
    ASSERT_NO_FATAL_FAILURE(fight(player));
    EXPECT_GE(server().account().stars.at(4), 1);
}

TEST_F(CampaignJourney, AClosedSiegeGateTakesNoTapAndHasNoSign) {
    const Player player = logIn({.level = 8, .stage = 6, .scene = SceneType::MainLobbyVillage});
    player.passAnnouncements();
    // The gate is off to the side: the view is dragged 350 to the right and left to come to rest
    // before the missing sign and the gate are looked for.
    player.drag({150, 200}, {500, 200});
    player.wait(2);
    EXPECT_FALSE(player.sees(Picture{"ui_nonpack/multi_sign.png"}));
    player.tap(Picture{"ui_nonpack/gate_inside.png"});
    // Gives a message or a change of scene time to appear; checked at once, both expectations
    // could pass too early.
    player.wait(1);
    EXPECT_FALSE(player.sees(PopupType::Message));
    EXPECT_EQ(player.scene(), SceneType::MainLobbyVillage);
    saveScreenshot("campaign-closed-gate");
}

// The table of all stages, a chapter to a process. Each stage is fought on auto by the party that reaches it, and won;
// a player who does nothing loses it, once Midgard's lessons are over. The first stages are won within two minutes, and
// a prisoner freed says thanks.
constexpr int kStagesPerChapter = 10;
// Up to this stage an idle player is not expected to lose, and the time limit applies instead.
constexpr int kLastLesson = 4;
constexpr float kFirstStagesTime = 120;

void expectChapterBalanced(StageTable table, int chapter) {
    // Chapter 2, for example, runs from 10 * 1 + 1 = 11 to 20. The checks inside are expectations,
    // so one stage out of balance doesn't hide the next.
    for (int stage = kStagesPerChapter * (chapter - 1) + 1; stage <= kStagesPerChapter * chapter; ++stage) {
        SCOPED_TRACE(fmt::format("stage {} with heroes of level {}", stage, StageTable::intendedLevel(stage)));
        if (stage > kLastLesson) {
            const StageTable::Outcome idle = table.fight(stage, true);
            // Both halves are needed: a fight that merely ran out of time is not won either, but
            // it is no defeat.
            EXPECT_TRUE(idle.over && !idle.won) << "idle, after " << idle.seconds << " s";
        }
        const StageTable::Outcome fought = table.fight(stage, false);
        EXPECT_TRUE(fought.won) << "on auto, after " << fought.seconds << " s";
        if (templates().findStageTemplateByStage(stage)->cage_cha > 0) {
            EXPECT_TRUE(fought.rescued);
        }
        if (chapter == 1 && stage <= kLastLesson) {
            EXPECT_LT(fought.seconds, kFirstStagesTime);
        }
    }
}

TEST_F(CampaignJourney, MidgardIsWonOnAuto) {
    expectChapterBalanced(stageTable(), 1);
}
TEST_F(CampaignJourney, AlfheimIsWonOnAuto) {
    expectChapterBalanced(stageTable(), 2);
}
TEST_F(CampaignJourney, SvartalfheimIsWonOnAuto) {
    expectChapterBalanced(stageTable(), 3);
}
TEST_F(CampaignJourney, NidavellirIsWonOnAuto) {
    expectChapterBalanced(stageTable(), 4);
}
TEST_F(CampaignJourney, JotunheimIsWonOnAuto) {
    expectChapterBalanced(stageTable(), 5);
}
TEST_F(CampaignJourney, MuspellheimIsWonOnAuto) {
    expectChapterBalanced(stageTable(), 6);
}
TEST_F(CampaignJourney, VanaheimIsWonOnAuto) {
    expectChapterBalanced(stageTable(), 7);
}
TEST_F(CampaignJourney, NiflheimIsWonOnAuto) {
    expectChapterBalanced(stageTable(), 8);
}
// The ninth chapter ends the table with stages 81 to 90.
TEST_F(CampaignJourney, AsgardIsWonOnAuto) {
    expectChapterBalanced(stageTable(), 9);
}

// Hordes bring what leaves the field in ways of its own: catapults and cannibal plants that lie where they fell,
// spores that grow into fire spiders, which burst on the first hero they reach.
TEST_F(CampaignJourney, AHordesBarIsEmptyWhenItsLastMonsterFalls) {
    StageTable table = stageTable();
    for (const int stage : {34, 54, 64, 84}) {
        SCOPED_TRACE(fmt::format("stage {}", stage));
        // Asserted, since the bar of a battle that was not won may rightly hold something.
        ASSERT_TRUE(table.fight(stage, false).won);
        // Read from a shared manager right after the fight, before the next stage of the loop sets
        // it anew.
        EXPECT_EQ(ArenaManager::sharedInstance()->getCurHPEnemy(), 0);
    }
}

}  // namespace
