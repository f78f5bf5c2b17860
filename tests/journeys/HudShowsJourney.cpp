// The displays of the battle HUD that only some battles have: the berserker gauge, the indicators at the screen's
// edges, the boss panels, the looks of the other kinds of battle and the shows at their ends.
#include "battle/Battlefield.h"
#include "battle/hud/GameUILayer.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/WorldBossRewardGold.h"
#include "battle/machine/HumanTank.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/text/Label.h"
#include "foundation/UtilGame.h"
#include "foundation/UtilJson.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"

namespace {

// The helpers start this stage. A seed left at stage 1 is moved to 6, one past it, so the account
// has already got beyond the stage it plays.
constexpr int kStage = 5;
constexpr int kEinherjarArcher = 110103125;
constexpr int kSkeleton = 110203101;
constexpr int kWarrior = 110101011;
constexpr int kChapterBossStage = 270020001;
constexpr TextId kRepeating{720000856};
constexpr TextId kNextBattleIn{720000855};
// Written into the type field of a copied stage row, unlike kChapterBossStage above, which is the
// id used to look a row up.
constexpr int kGuildRaidStage = 14;

GameManager& game() {
    return *GameManager::sharedGameManager();
}

GameDataManager& settings() {
    return *GameDataManager::sharedGameDataManager();
}

GameUILayer& hud() {
    return *UtilGame::getGameUILayer();
}

SceneGame& battle() {
    return *SceneGame::current();
}

// Classes count from 1 and their buttons stand 54 points apart. Class 3, the archer, is at half
// the width - 208 + 108, which is 100 points left of the middle.
engine::Vec2 buttonOfClass(int heroClass) {
    return {engine::winSize().width / 2 - 208 + 54.0f * static_cast<float>(heroClass - 1), 37};
}

// Each test logs in, gets a battle going and then looks at the HUD. enter asks the local server
// for a campaign stage, enterBoss starts the game directly, and both end in waitForPlay, so a test
// body begins with the battle running. The tests then push the state they need straight into the
// managers (damage, summon counts, the end of the battle) instead of playing until it comes about,
// and read the result from the pictures and texts on screen.
class HudShowsJourney : public Journey {
protected:
    /// A campaign stage, started as the stage popup does.
    Player enter(Seed seed, const std::function<void(StageTemplate&)>& change = {}) {
        // A test that needs the account to stand at the stage itself passes 5, which is left as it
        // is.
        if (seed.stage == 1) seed.stage = kStage + 1;
        const Player player = logIn(seed);
        // Settled before the battle is asked for, so that it opens without the prologue and with
        // auto play and fast speed off. Units summoned by auto play would upset the counts and the
        // energy that the tests wait for.
        settings().setPrologue(false);
        settings().setSaveAutoBattle(GameMode::Single, false);
        settings().setSaveFastBattle(GameMode::Single, false);
        // A copy of the row, so a change made for one test does not reach the shared templates.
        m_stage = *templates().findStageTemplateByStage(kStage);
        // Runs after the login and before the stage is initialised, so the battle is built from
        // the edited row. The repeat tests ignore the row and use this moment to switch repeating
        // on.
        if (change) change(m_stage);
        StageManager::getInstance()->initStage(&m_stage);
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
        waitForPlay(player);
        return player;
    }

    /// A boss stage, which the local server does not start.
    Player enterBoss(StageType type) {
        const Player player = logIn({.level = 20, .stage = kStage + 1});
        settings().setPrologue(false);
        m_stage = *templates().findStageTemplate(kChapterBossStage);
        // Both kinds of boss are fought on the same row; the type alone tells them apart.
        m_stage.type = static_cast<int>(type);
        // Takes the place of the start request that enter sends. The game is given the address of
        // m_stage, which is a member and so is still there after this helper returns.
        game().startSingleGame(m_stage.kind, &m_stage);
        waitForPlay(player);
        return player;
    }

    // The scene is up before the fight begins, so both are waited for in turn. The extra time
    // means that a test starts about a second and a half into play.
    static void waitForPlay(const Player& player) {
        player.waitFor(SceneType::Game);
        player.waitUntil([] { return game().isPlaying(); }, "play");
        player.wait(1.5f);
    }

    // The row of the battle under way, filled anew by each test. Its address is handed to the
    // managers, so it must not become a local of the helpers.
    StageTemplate m_stage;
};

TEST_F(HudShowsJourney, EverySummonFillsTheBerserkerGaugeAndAFullOneTurnsTheEinherjar) {
    const Player player = enter({.diamonds = 100, .things = {kEinherjarArcher}});
    const int full = templates().globals().m_einherjarBerserkerCount;
    // Starts at 1 and so adds one fewer than a full gauge needs: with a full count of 10, nine.
    // The last one comes from the real summon below.
    for (int summon = 1; summon < full; ++summon) game().addEinherjarBerserkerCount();
    // The counts were added to the game manager without a summon, so the gauge is told to redraw
    // itself.
    hud().UpdateEinherjarGage();
    player.wait(0.1f);
    saveScreenshot("hud-berserker-rising");
    EXPECT_FALSE(game().isEinherjarBerserkerMode());
    // The step mark moves 13 points along the gauge with each summon.
    const engine::Node* step = Target(Picture{"ingame_unitskill_gaugebar_1step.png"}).findAll().back();
    // With a full count of 10 the mark would stand at 13 * 9 + 11 = 128.
    EXPECT_FLOAT_EQ(step->getPositionX(), 13.0f * static_cast<float>(full - 1) + 11);
    EXPECT_FLOAT_EQ(step->getPositionY(), 7);

    // Without enough energy the tap would summon nobody and the count would stay one short.
    player.waitUntil([] { return battle().getHumanTank()->getEnergyCur() >= 20; }, "energy for the archer");
    player.wait(0.2f);
    // This is the summon that fills the gauge and turns the mode on.
    player.tap(buttonOfClass(3));
    EXPECT_EQ(game().getEinherjarBerserkerCount(), full);
    EXPECT_TRUE(game().isEinherjarBerserkerMode());
    // The archer's button cools down first, and comes back in its berserker look.
    const Picture berserkerLook{"hero_einherjar_archer_b.png"};
    EXPECT_FALSE(player.sees(berserkerLook));
    player.waitUntil([&] { return player.sees(berserkerLook); }, "the archer's berserker look", 30);
    saveScreenshot("hud-berserker");
}

TEST_F(HudShowsJourney, TheEdgesPointAtUnitsOutOfSightAndATapBringsTheCamera) {
    const Player player = enter({.diamonds = 100});
    const float width = engine::winSize().width;
    CharacterManager& units = *CharacterManager::sharedCharacterManager();
    CharacterBase* straggler = units.createUndead(kSkeleton, 1);
    straggler->setPositionX(60);
    straggler->setSuper(true);
    battle().getHumanTank()->setSuper(true);
    // The offset is zero or negative, and this is its far end. With a screen of 568 and a field of
    // 1000 it is -432, which shows 432 to 1000 and leaves the skeleton at 60 out of sight on the
    // left.
    battle().setScrollViewOffsetX(width - StageManager::getInstance()->getScrollWidth());
    player.waitUntil([] { return battle().isEnableScrollView(); }, "the camera");
    player.wait(0.1f);
    saveScreenshot("hud-indicator");
    const Picture enemyEdge{"ingame_indicator_outcamera_monster.png"};
    ASSERT_TRUE(player.sees(enemyEdge));

    player.tap(enemyEdge);
    // The tap centres the camera on the unit but does not go past the left end of the field. At 60
    // on a screen 568 wide, 60 - 284 is below 0, so the offset becomes 0. The position is read
    // again here because it need not still be 60.
    EXPECT_FLOAT_EQ(battle().getScrollViewOffsetX(), -std::max(straggler->getPositionX() - width / 2, 0.0f));
    EXPECT_FALSE(player.sees(enemyEdge));

    player.waitUntil([] { return battle().isEnableScrollView(); }, "the camera");
    // The camera is now at the left, so a unit 40 points from the right end is out of sight on the
    // other side.
    const float farEnd = StageManager::getInstance()->getScrollWidth() - 40;
    CharacterBase* runner = units.createHuman(kWarrior, 1, 0, {.position = {farEnd, battlefield::kGroundY}});
    runner->setSuper(true);
    player.wait(0.1f);
    saveScreenshot("hud-indicator-own");
    EXPECT_TRUE(player.sees(Picture{"ingame_indicator_outcamera_me.png"}));
}

TEST_F(HudShowsJourney, TheEnemyBarMarksWhereTheStagesEventsWillStrike) {
    // Far from the castle's health now, so that none of them strikes while we look.
    const Player player = enter({.diamonds = 100}, [](StageTemplate& stage) {
        // Clears the row's own events, so that the marks counted below come from these four alone.
        stage.events = {};
        stage.events[0] = {.type = 1, .value = 0.5f};
        stage.events[1] = {.type = 1, .value = -1};  // Below 0: no mark where there is a castle.
        stage.events[2] = {.type = 0, .value = 0.75f};
        stage.events[3] = {.type = 2, .value = 0.25f};
    });
    // The bar is measured from its right end: on a bar 200 wide, a mark at 150 gives (200 - 150) /
    // 200 = 0.25, the share of health at which the event strikes.
    std::vector<float> places;
    for (const engine::Node* mark : Target(Picture{"ingame_bar_hp_enemy_critical.png"}).findAll()) {
        const float width = mark->getParent()->getContentWidth();
        places.push_back((width - mark->getPositionX()) / width);
    }
    // The order in which the nodes are found says nothing about their place on the bar.
    std::ranges::sort(places);
    saveScreenshot("hud-event-marks");
    EXPECT_TRUE(player.sees(Picture{"ingame_bar_hp_enemy_critical.png"}));
    // Events of type 1 and 2 leave a mark; type 0 and the negative value do not. The test has to
    // stop here on another count, because the next lines index both places.
    ASSERT_EQ(places.size(), 2u);
    EXPECT_FLOAT_EQ(places[0], 0.25f);
    EXPECT_FLOAT_EQ(places[1], 0.5f);
}

TEST_F(HudShowsJourney, AChapterBossCountsTheDamageDoneToIt) {
    const Player player = enterBoss(StageType::ChapterBoss);
    // The total is set directly, with no need to fight for it, and the panel picks it up within
    // the next frames.
    settings().setBossAccrueDamage(12'345);
    player.wait(0.1f);
    saveScreenshot("hud-chapter-boss");
    EXPECT_TRUE(player.sees(TextId{8905}));
    EXPECT_TRUE(player.sees(Target("12,345")));
}

TEST_F(HudShowsJourney, AWorldBossCountsItsPointsAndTheirGold) {
    const Player player = enterBoss(StageType::WorldBoss);
    settings().setBossAccrueDamage(12'345);
    player.wait(0.1f);
    saveScreenshot("hud-world-boss");
    EXPECT_TRUE(player.sees(TextId{81017}));
    // A point is a tenth of the damage, rounded down: 12,345 gives 1,234.
    EXPECT_TRUE(player.sees(Target("1,234")));
    // The expected gold comes from the reward class's own formula, so this checks how it is shown
    // and stays right when the rate changes.
    EXPECT_TRUE(player.sees(Target("+" + UtilString::getNumberString(WorldBossRewardGold::worldBossGold(12'345)))));
}

TEST_F(HudShowsJourney, ABossFoughtAgainStartsOverWithAFreshHud) {
    const Player player = enterBoss(StageType::WorldBoss);
    // Lets the first fight grow well past the one second allowed at the end, so a play time that
    // was not reset would be noticed.
    player.wait(3);
    // The answers for both the result and the new start are made up here, each set before the
    // request that it belongs to.
    server().answerWith(Command::WorldBossResult, "{}");
    game().gameOver(false);
    player.waitUntil([] { return hud().getResultLayer() != nullptr; }, "the result");
    // The second fight starts with no damage carried over from the first.
    settings().setBossAccrueDamage(0);
    server().answerWith(Command::WorldBossStart, R"({"play_count": 1})");
    NetworkManager::sharedNetworkManager()->requestWorldBossStart();
    player.waitUntil([] { return hud().getResultLayer() == nullptr; }, "the restart");
    // The result closes before the fight begins, so the new battle is caught in its opening state.
    EXPECT_EQ(game().getGameState(), GameState::Ready);
    player.wait(2.5f);
    saveScreenshot("hud-restarted");
    player.waitUntil([] { return game().isPlaying(); }, "play again");
    EXPECT_LT(game().getPlayTime(), 1);
    EXPECT_TRUE(player.sees(Picture{"b_pause_normal.png"}));
    EXPECT_TRUE(player.sees(TextId{81017}));
}

TEST_F(HudShowsJourney, AQuestFoughtAgainClosesItsResultAndStartsOver) {
    const Player player = enter({.diamonds = 100});
    game().gameOver(false);
    player.waitUntil([] { return hud().getResultLayer() != nullptr; }, "the result");
    // The answer to a restart is handed to the scene as if it had just arrived, with no request
    // sent.
    battle().responseQuestRestart(&m_stage);
    // The result is gone as soon as the call returns, so nothing is waited for here.
    EXPECT_EQ(hud().getResultLayer(), nullptr);
    player.waitUntil([] { return game().isPlaying(); }, "play again");
    player.wait(1.5f);
    saveScreenshot("hud-quest-again");
    // Leaves room for the 1.5 seconds just waited. Had the clock run on from the first battle, it
    // would show 3 or more.
    EXPECT_LT(game().getPlayTime(), 2);
    EXPECT_TRUE(player.sees(Picture{"b_charge_mana_normal.png"}));
}

TEST_F(HudShowsJourney, TheVictoryThatOpensBothSwitchesShowsThemUnlocking) {
    // The account stands at stage 5 itself, not past it, so this is the victory that moves it on
    // and opens the switches.
    const Player player = enter({.stage = kStage, .diamonds = 100});
    game().gameOver(true);
    player.settle();
    player.skipDialogues();
    player.waitFor(Picture{"common_righttexttag_bg.png"});
    player.wait(0.3f);
    saveScreenshot("hud-unlocked");
    EXPECT_TRUE(player.sees(TextId{720000734}));
    EXPECT_TRUE(player.sees(Picture{"ingame_b_auto_normal.png"}));
    EXPECT_TRUE(player.sees(Picture{"ingame_b_2x_normal.png"}));
    EXPECT_FALSE(player.sees(Picture{"common_locked.png"}));
}

TEST_F(HudShowsJourney, ARepeatedStageCountsDownToItsNextBattle) {
    ContinueBattleManager& repeat = *ContinueBattleManager::sharedContinueBattleManager();
    const Player player = enter({.diamonds = 100}, [&repeat](StageTemplate&) { repeat.setPlayContinueBattle(true); });
    EXPECT_TRUE(player.sees(kRepeating));
    game().gameOver(true);
    player.settle();
    player.skipDialogues();
    player.waitFor(Picture{"ingame_continuos_countdown_bg.png"}, 30);
    // A little over a second, so the count has gone down to 4 and is not looked at just as the
    // figure changes.
    player.wait(1.2f);
    saveScreenshot("hud-countdown");
    EXPECT_TRUE(player.sees(Target("4")));
    const auto* caption = dynamic_cast<const engine::Label*>(Target(kNextBattleIn).findAll().back());
    // The cast gives null when the node found is no label, and the next line would read through
    // it.
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getOutlineWidth(), 0);
    player.waitFor(SceneType::WorldMap, 10);  // Where the next battle of the run is asked for.
}

TEST_F(HudShowsJourney, TheToggleStopsARepeatAndItsCountdown) {
    ContinueBattleManager& repeat = *ContinueBattleManager::sharedContinueBattleManager();
    const Player player = enter({.diamonds = 100}, [&repeat](StageTemplate&) { repeat.setPlayContinueBattle(true); });
    // Puts the countdown up in the middle of the battle, so the test needs no victory first.
    hud().startCountdown();
    player.wait(1);
    // The toggle is tapped by its place in the top left corner; y grows upwards, so 16 is taken
    // from the height.
    player.tap(engine::Vec2{26, engine::winSize().height - 16});
    saveScreenshot("hud-stop-repeating");
    // Stopping has to be confirmed. After that the setting, the countdown and the caption must all
    // be gone.
    player.tap(TextId{913});
    EXPECT_FALSE(repeat.isPlayContinueBattle());
    EXPECT_FALSE(player.sees(Picture{"ingame_continuos_countdown_bg.png"}));
    EXPECT_FALSE(player.sees(kRepeating));
}

TEST_F(HudShowsJourney, TheStageTitleLandsInFullSightWhileTheStartTextFadesIn) {
    // Does without enter, whose wait for play would let the title pass before it could be looked
    // at.
    const Player player = logIn({.level = 20, .stage = kStage + 1});
    settings().setPrologue(false);
    m_stage = *templates().findStageTemplateByStage(kStage);
    StageManager::getInstance()->initStage(&m_stage);
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    saveScreenshot("hud-stage-title");

    // The name tag of the top bar reads the same as the title, at its own size.
    for (const Target& title : {Target(Picture{"ingame_text_stage.png"}), Target(hud::stageTitle(m_stage))}) {
        const std::vector<engine::Node*> shown = title.findAll();
        // The largest of an empty list would be its end, which must not be read.
        ASSERT_FALSE(shown.empty()) << title.describe();
        const engine::Node* largest = *std::ranges::max_element(shown, {}, &engine::Node::getScale);
        // A scale still above 1 shows that the title is on its way down, yet it is already fully
        // opaque.
        EXPECT_EQ(largest->getOpacity(), 255) << title.describe();
        EXPECT_GT(largest->getScale(), 1) << title.describe();
    }
    EXPECT_FALSE(player.sees(Picture{"ingame_text_start.png"}));
}

TEST_F(HudShowsJourney, AnArenaShowsBothPlayersAndADoubleKnockOutFightsAgain) {
    // The arena's own field cannot be entered yet, so a campaign battle takes on the arena's dress.
    const Player player = enter({.level = 20});
    ArenaManager& arena = *ArenaManager::sharedInstance();
    arena.setArenaMode(true);
    arena.setEnemyInfo(UtilJson::str2json(
        R"({"name": "Sigrid", "level": 17, "myrank": 1234, "myscore": 800, "enemyrank": 0, "enemyscore": 0})"));
    // The HUD was built for a campaign battle. These parts are built again now that arena mode is
    // on, so each takes its arena look.
    hud().initCannonFrame();
    hud().initBottomEnergy();
    hud().initBottomUnitButtons();
    hud().initChargeEnergy();
    hud().initTopHP();
    saveScreenshot("hud-arena");
    EXPECT_TRUE(player.sees(Target("Sigrid")));
    EXPECT_TRUE(player.reads("1,234"));
    EXPECT_FALSE(player.sees(Picture{"pan_cannon.png"}));
    EXPECT_FALSE(player.sees(Picture{"b_charge_mana_normal.png"}));
    EXPECT_FALSE(player.sees(Picture{"ui_nonpack/ingame_rsc_bg_gold.png"}));
    arena.setArenaMode(false);  // Its rules would end a battle that has no arena waves.

    // Ends the battle by hand, with neither side winning, before the show is started.
    game().setGameState(GameState::GameOver);
    hud().playDoubleKO();
    player.wait(1);
    saveScreenshot("hud-double-ko");
    EXPECT_TRUE(player.sees(Picture{"ingame_text_doubleko_kr.png"}));
    // Asks whether the note exists at all, so the picture is measured while it is still shrinking.
    player.waitUntil([] { return !Target(TextId{8830}).findAll().empty(); }, "the rematch note");
    // The picture shrinks in from three times its size; the note below it keeps its own.
    EXPECT_GT(Target(Picture{"ingame_text_rematch_kr.png"}).findAll().at(0)->getScale(), 1.5f);
    EXPECT_FLOAT_EQ(Target(TextId{8830}).findAll().at(0)->getScale(), 1);
    player.wait(1.1f);
    saveScreenshot("hud-rematch");
    EXPECT_TRUE(player.sees(Picture{"ingame_text_rematch_kr.png"}));
    EXPECT_TRUE(player.sees(TextId{8830}));
    player.waitUntil([] { return game().isPlaying(); }, "the rematch");
    EXPECT_LT(game().getPlayTime(), 1);
}

TEST_F(HudShowsJourney, AReplayShowsItsTwoSidesAndOnlyTheWayBack) {
    const Player player = logIn({.level = 20});
    settings().setPrologue(false);
    ReplayManager& replay = *ReplayManager::sharedInstance();
    // Both sides are described before the replay starts, as no server supplies them here.
    replay.setTankInfo({.m_type = 1});
    replay.setAttackerInfo({.m_level = 31, .m_name = "Ragnhild"});
    replay.setEnemyInfo({.m_level = 27, .m_name = "Bjorn"});
    // This global serves as the id of the stage row, whatever its name suggests.
    game().startMultiReplayGame(templates().findStageTemplate(templates().globals().m_multiRewardValue));
    player.waitFor(SceneType::Game);
    player.wait(4);
    saveScreenshot("hud-replay");
    EXPECT_TRUE(player.sees(Target("Ragnhild")));
    EXPECT_TRUE(player.sees(Target("Bjorn")));
    EXPECT_TRUE(player.sees(Picture{"ingame_b_back_normal.png"}));
    EXPECT_FALSE(player.sees(Picture{"b_pause_normal.png"}));
    EXPECT_FALSE(player.sees(Picture{"b_unit_null.png"}));
    EXPECT_FALSE(player.sees(Picture{"pan_cannon.png"}));
}

TEST_F(HudShowsJourney, AGuildRaidDealsCardsUnderTheBossPanel) {
    const Player player = logIn({.level = 20, .things = {kEinherjarArcher}});
    settings().setPrologue(false);
    // The warrior every account here starts with and the archer given at the login, each put into
    // the siege deck as a card.
    for (int heroClass : {1, 3}) {
        const ItemDataUnitPtr hero = ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(heroClass);
        DeckManager::sharedDeckManager()->AddOrderDeck(
            DeckType::SiegeAttack,
            UnitDeckData::of(hero->m_uniqueId, *templates().findCharacterTemplate(hero->m_templateId)));
    }
    // The deck keeps this as a flag of its own, set apart from the cards added above.
    DeckManager::sharedDeckManager()->SetHasEinHerzar(DeckType::SiegeAttack, true);
    m_stage = *templates().findStageTemplate(kChapterBossStage);
    // The raid borrows the chapter boss's row and changes the type in its copy.
    m_stage.type = kGuildRaidStage;
    game().startGuildRaidGame(&m_stage);
    waitForPlay(player);
    player.waitFor(Target("0/2"));
    player.wait(1);
    saveScreenshot("hud-raid");
    EXPECT_TRUE(player.sees(TextId{8905}));
    EXPECT_TRUE(player.sees(TextId{52645}));
    EXPECT_FALSE(player.sees(Picture{"ui_nonpack/ingame_rsc_bg_gold.png"}));
    EXPECT_TRUE(player.sees(Picture{"ingame_unitskill_gaugebar_bg.png"}));
}

}  // namespace
