/*
 * Plays battles through a simulated player and checks the battle's state, the camera and the
 * requests that reach the test server. Many cases enter through enterPlay, which logs in, starts
 * the fixed stage and returns once the opening pan has ended and play runs. From there a case
 * forces an ending with gameOver, swaps the stage row under the running battle, or starts another
 * battle directly on the GameManager. The battle managers are singletons, so what one step sets is
 * what the next step meets, and the order of calls within a case matters.
 */
#include <algorithm>

#include "battle/effects/BattleEffects.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/session/WaveManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "battle/units/CharacterBase.h"
#include "battle/units/CharacterManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/DayBossDataManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "foundation/SoundManager.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"

namespace {

struct BattleJourney : Journey {
    static constexpr int kStage = 5;  // Past the lessons.

    static GameManager& game() { return *GameManager::sharedGameManager(); }

    // Sends the start request and returns without waiting for a scene, so a caller can follow a
    // refusal as well as a success. The seed is taken by value because its stage is overwritten
    // here: whatever stage a caller puts in, the account is made for kStage.
    Player askToStart(Seed seed = {}) {
        seed.stage = kStage;
        const Player player = logIn(seed);
        GameDataManager::sharedGameDataManager()->setPrologue(false);
        // The request below carries the stage's number, so the stage's row is given to the
        // StageManager separately, and before the request goes out.
        StageManager::getInstance()->initStage(templates().findStageTemplateByStage(kStage));
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
        return player;
    }

    // Goes on from askToStart to running play and checks both ends of the opening pan on the way:
    // far into the field when the scene appears, back at 0 when play begins. A case that enters
    // through here therefore fails early if the pan is broken.
    Player enterPlay(const Seed& seed = {}) {
        const Player player = askToStart(seed);
        player.waitFor(SceneType::Game);
        // Offsets are negative when the view has moved right into the field. This has to be read
        // as soon as the scene is there, because the pan is already bringing the offset back
        // towards 0.
        EXPECT_LT(SceneGame::current()->getScrollViewOffsetX(), -400);
        saveScreenshot("battle-opening");
        player.waitUntil([] { return game().isPlaying(); }, "play");
        EXPECT_EQ(SceneGame::current()->getScrollViewOffsetX(), 0);
        return player;
    }

    /// Makes the running battle one of another kind.
    void becomeStageOf(StageType type) {
        // Works on a copy, so that the shared template table keeps its row unchanged for the cases
        // that look it up later.
        m_stage = *templates().findStageTemplateByStage(kStage);
        m_stage.type = static_cast<int>(type);
        // With a clear dialogue a won battle holds its result back until the dialogue has been
        // skipped. Without one, a case can call gameOver(true) and find the request after
        // settling.
        m_stage.clear_dialogue_id = 0;
        StageManager::getInstance()->initStage(&m_stage);
    }

    // A member and not a local variable, because its address is handed to the StageManager, the
    // GameManager and the scene and has to stay valid after the helper that filled it has
    // returned. The test framework builds a new fixture for each test, so no edit carries over.
    StageTemplate m_stage;
};

// The camera follows the fight by itself, gives way to a drag, and then takes over again. The
// three readings of the offset have to be taken in this order, since each is compared with the one
// before.
TEST_F(BattleJourney, WavesComeAndTheCameraYieldsToADrag) {
    const Player player = enterPlay();
    const SceneGame* battle = SceneGame::current();
    player.waitUntil([] { return CharacterManager::sharedCharacterManager()->getUndeadCharactersCount() > 0; },
                     "a wave");
    player.wait(3);
    const float following = battle->getScrollViewOffsetX();
    EXPECT_LT(following, -100);
    saveScreenshot("battle-wave");

    // A finger moving 300 to the right pulls the field along, so the offset rises. From -250, for
    // example, it has to end above -150.
    player.drag({150, 200}, {450, 200});
    player.wait(1);
    const float dragged = battle->getScrollViewOffsetX();
    EXPECT_GT(dragged, following + 100);
    // Four seconds without a touch are enough for the camera to start back. The check asks for the
    // direction and not for a position, since the units have moved on meanwhile.
    player.wait(4);
    EXPECT_LT(battle->getScrollViewOffsetX(), dragged);
}

TEST_F(BattleJourney, NoStepRunsInAPauseOrAtSpeedZero) {
    const Player player = enterPlay();
    player.wait(3);
    // Compares the battle's step counter across half a second. Equal counts mean that not a single
    // step ran, which a look at the units alone could miss.
    const auto expectStandstill = [&] {
        const int steps = game().getUpdateCounts();
        player.wait(0.5f);
        EXPECT_EQ(game().getUpdateCounts(), steps);
    };
    engine::Director::get().setGameSpeed(0);
    expectStandstill();
    // The speed goes back to 1 before the pause is tried, otherwise speed 0 would still hold the
    // steps and the second standstill would say nothing about the pause.
    engine::Director::get().setGameSpeed(1);

    player.pressBack();
    EXPECT_EQ(game().getGameState(), GameState::Pause);
    expectStandstill();
    player.pressBack();
    player.waitUntil([] { return game().isPlaying(); }, "play");
}

// The first outcome has to stand. A win is followed by a loss on the same battle, and the server
// must still get one result, with is_win true and the key it gave out at the start.
TEST_F(BattleJourney, AWinIsReportedOnceAndOpensTheNextStage) {
    const Player player = enterPlay();
    game().gameOver(true);
    // With the state back at Play, the loss on the next line meets a battle that looks live, so
    // the state alone cannot be what turns it away.
    game().setGameState(GameState::Play);  // As a boss's death does.
    game().gameOver(false);
    player.settle();
    // The clear dialogue is still open, and the result is not sent until it has been skipped. The
    // same query after skipDialogues finds the request.
    EXPECT_TRUE(server().requests(Command::SingleResult).empty());
    saveScreenshot("battle-clear-dialogue");
    player.skipDialogues();
    player.settle();

    const auto results = server().requests(Command::SingleResult);
    // This has to stop the test on failure, because the lines below index the first result.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]["data"]["is_win"].asBool());
    EXPECT_FALSE(results[0]["data"]["play_key"].asString().empty());
    EXPECT_FALSE(server().account().sections.isMember("play")) << "the key is used up";
    EXPECT_TRUE(results[0]["data"]["play_info"].isMember("unit_info"));
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->getStar(kStage), 1);
    // Winning stage 5 for the first time gives it one star and moves the furthest stage to 6.
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->getMaxStage(), kStage + 1);
    player.goTo(kBlankScene);
}

TEST_F(BattleJourney, MovingOnAfterWinsSigrunPointsOnceAtEachThingToImprove) {
    constexpr int kStageWithoutUnlocks = 7;
    constexpr int kMead = 161004001;
    // The account is seeded with stage 9 while stage 7 is fought, so the win repeats an old stage
    // instead of opening a new one.
    const Player player = logIn({.level = 5, .stage = kStageWithoutUnlocks + 2, .things = {110101011, kMead}});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    // Repeats the start by hand because enterPlay would log in afresh and fight kStage. Both wins
    // have to belong to one login, as the second depends on what the first has already said.
    const auto winAndMoveOn = [&] {
        StageManager::getInstance()->initStage(templates().findStageTemplateByStage(kStageWithoutUnlocks));
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStageWithoutUnlocks, false);
        player.waitUntil([] { return game().isPlaying(); }, "play");
        game().gameOver(true);
        player.skipDialogues();
        player.waitFor(Picture{"result_b_next_normal.png"});
        player.tap(Picture{"result_b_next_normal.png"});
        player.settle();
    };
    winAndMoveOn();
    ASSERT_TRUE(SceneGame::current() && SceneGame::current()->hasDialogue());
    saveScreenshot("battle-guide");
    EXPECT_TRUE(player.sees(TextId{610208001}));
    player.tap(TextId{610103062});
    player.waitFor(SceneType::Inventory);
    // Following the advice has to do more than change the scene: a unit is marked for guidance,
    // and the guide's stored state has become 2.
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->getGuideUnitId().empty());
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->getGuideSatateByID(640000001), 2);

    // Said once: the next win speaks of the war machine instead, and can be put off.
    player.goTo(kBlankScene);
    winAndMoveOn();
    EXPECT_FALSE(player.sees(TextId{610208001}));
    EXPECT_TRUE(player.sees(TextId{610208004}));
    player.tap(TextId{8903});
    player.waitFor(SceneType::WorldMap);
}

TEST_F(BattleJourney, AFixedCameraStaysWhereTheStagePutsIt) {
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    // The row in the shared table is edited in place, hence the cast and the copy kept for putting
    // it back at the end. Between edit and restoration stand EXPECT checks and no ASSERT, since a
    // failed ASSERT would return before the row is restored.
    auto* row = const_cast<StageTemplate*>(templates().findStageTemplateByStage(kStage));
    ASSERT_TRUE(row);
    const StageTemplate kept = *row;
    row->camera_type = 0;
    row->camera_position_x = 300;
    StageManager::getInstance()->initStage(row);
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    const SceneGame* battle = SceneGame::current();
    // A position in the field appears as its negative in the offset, so 300 becomes -300. There is
    // no pan, so the value holds from the first look.
    EXPECT_EQ(battle->getScrollViewOffsetX(), -300);
    player.wait(3);
    EXPECT_FALSE(game().isPlaying()) << "no pan, but the ready time of a fixed camera";

    player.waitUntil([] { return game().isPlaying(); }, "play");
    player.waitUntil([] { return CharacterManager::sharedCharacterManager()->getUndeadCharactersCount() > 0; },
                     "a wave");
    player.wait(3);
    EXPECT_FALSE(battle->isEnableScrollView());
    // The same gesture that moves the view by more than 100 in the test of the free camera. Here
    // the offset has to stay at exactly -300.
    player.drag({150, 200}, {450, 200});
    player.wait(1);
    EXPECT_EQ(battle->getScrollViewOffsetX(), -300);
    *row = kept;
}

TEST_F(BattleJourney, TheCastlesHeroStandsAtTheGateAndFreyrWithHisSummonBesideHim) {
    constexpr int kFreyrsCastle = 70;
    const Player player = logIn({.stage = kFreyrsCastle});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageManager::getInstance()->initStage(templates().findStageTemplateByStage(kFreyrsCastle));
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kFreyrsCastle, false);
    player.waitFor(SceneType::Game);

    const CharacterManager& units = *CharacterManager::sharedCharacterManager();
    const CharacterBase* boss = units.getBossCharacter();
    ASSERT_TRUE(boss && boss->row().isFreyr());
    // The hero stands with his back 50 from the field's right end. In a field 1000 wide, with 30
    // from his middle to his back, that puts him at 1000 - 30 - 50 = 920.
    EXPECT_FLOAT_EQ(boss->getPositionX(),
                    StageManager::getInstance()->getScrollWidth() - boss->getWidthHalfBack() - 50);
    // The summon is recognised by both its id and its place, 40 to the left of the boss, so 880
    // when he stands at 920. The count has to be exactly one, which also catches a summon placed
    // twice.
    const auto summons = std::ranges::count_if(units.getUndeadCharacters(), [&](const CharacterBase* unit) {
        return unit->row().id == boss->getSummonWaveID() && unit->getPositionX() == boss->getPositionX() - 40;
    });
    EXPECT_EQ(summons, 1);
}

TEST_F(BattleJourney, ABattleLostInItsFirstSecondStartsNoBattleMusicAfterTheDefeat) {
    const Player player = enterPlay();
    game().gameOver(false);
    // The defeat comes right after play has begun. The two seconds give a delayed start of the
    // battle music the time to show itself.
    player.wait(2);
    EXPECT_FALSE(SoundManager::getInstance()->isBgmPlaying());
    player.goTo(kBlankScene);
}

TEST_F(BattleJourney, TheEndOfABattleStopsAShakeWithTheFieldAtRest) {
    const Player player = enterPlay();
    engine::Node* ground = SceneGame::current()->getGroundLayer();
    // Reached by climbing three parents from the ground layer, so a change in how the scene nests
    // its layers has to be followed here.
    engine::Node* whole = ground->getParent()->getParent()->getParent();
    BattleEffects::current()->startShake(ShakeKind::SceneJitter, 5, 10);
    player.wait(0.2f);
    // The two kinds move different nodes, the whole scene and the ground layer. They are started
    // one after the other so that both are under way when the battle ends.
    BattleEffects::current()->startShake(ShakeKind::GroundJitter, 5, 10);
    player.wait(0.2f);
    // Both nodes must be out of place before the battle ends, or the zeros checked afterwards
    // would prove nothing.
    ASSERT_LT(whole->getPositionY(), 0);
    ASSERT_LT(ground->getPositionY(), 0);

    game().gameOver(false);
    player.wait(1);
    saveScreenshot("battle-shake-end");
    EXPECT_EQ(whole->getPositionY(), 0);
    EXPECT_EQ(ground->getPositionY(), 0);
    player.goTo(kBlankScene);
}

TEST_F(BattleJourney, TheHeroesOfTheFirstStagesBringThePortalDown) {
    const Player player = enterPlay({.things = {110102011, 110103011, 110104011, 110105011}});
    // Ends with the battle or after 300 seconds of play, so a fight that cannot be won fails at
    // the check below instead of running on.
    for (int turn = 0; !game().isGameOver() && game().getPlayTime() < 300; ++turn) {
        // Goes round five hero buttons that lie 54 apart: turns 0 to 4 tap at 75, 129, 183, 237
        // and 291, and turn 5 is back at 75.
        player.tapQuickly({75 + 54 * static_cast<float>(turn % 5), 38});
        player.wait(0.7f);
        if (turn == 20) saveScreenshot("battle-fight");
    }
    ASSERT_TRUE(game().isWin()) << "after " << game().getPlayTime() << " s";
    player.waitUntil([] { return SceneGame::current()->hasDialogue(); }, "the clear dialogue");
    // The camera rests at the field's right end, whatever the width of the window.
    const float halfWidth = engine::Director::get().getWinSize().width / 2;
    // The centre of the view stops half a window short of the field's end. A field 1600 wide in a
    // window of 800 gives 1600 - 400 = 1200.
    EXPECT_EQ(SceneGame::current()->getScrollViewScreenCenterX(),
              StageManager::getInstance()->getScrollWidth() - halfWidth);
    saveScreenshot("battle-won");
}

TEST_F(BattleJourney, EveryRealmsCastleStageRunsWithNothingMissing) {
    const Player player = enterPlay();
    game().toggleSuper();
    for (int stage = 10; stage <= 90; stage += 10) {
        // Starts each castle stage over the battle before it, without a new login, so leftovers of
        // one stage would show in the next.
        game().startSingleGame(stage, templates().findStageTemplateByStage(stage));
        player.settle();
        // Play time has to pass 12 within a wait limited to 30, which leaves room for the opening
        // before play time starts to run.
        player.waitUntil([] { return game().getPlayTime() > 12; }, "the first waves", 30);
        EXPECT_GT(CharacterManager::sharedCharacterManager()->getUndeadCharactersCount(), 0) << stage;
        saveScreenshot("battle-stage-" + std::to_string(stage));
    }
}

TEST_F(BattleJourney, AResultWhoseKeyIsUsedUpShowsTheFailure) {
    const Player player = enterPlay();
    // Takes the play key out of the account on the server while the battle still runs, the state
    // that a reported result leaves behind. The result sent next is then refused.
    server().edit([](server::World&, server::Account& account) { account.sections.removeMember("play"); });
    game().gameOver(false);
    player.waitUntil([&] { return player.reads("no longer valid"); }, "the failure");
    EXPECT_EQ(player.popups(), std::vector{PopupType::NetworkFailure});
}

TEST_F(BattleJourney, ARestartInPlaceEmptiesTheFieldAndPansAgain) {
    const Player player = enterPlay();
    // Held by reference, so the same name shows the list before the restart, right after it and
    // when the new wave comes.
    const auto& undead = CharacterManager::sharedCharacterManager()->getUndeadCharacters();
    player.waitUntil([&] { return !undead.empty(); }, "a wave");
    // Puts both warnings on screen first, so that the restart happens with them showing and not on
    // a quiet field.
    SceneGame::current()->createCaution();
    SceneGame::current()->effects().playAlertBigWaveUI();
    player.wait(0.7f);
    EXPECT_TRUE(player.reads("Hurry!"));
    saveScreenshot("battle-warnings");

    SceneGame::current()->restart();
    // Checked without any wait: the restart has to empty the field, set the state to Ready and
    // move the camera back to the start of its pan before it returns.
    EXPECT_TRUE(undead.empty());
    EXPECT_EQ(game().getGameState(), GameState::Ready);
    EXPECT_LT(SceneGame::current()->getScrollViewOffsetX(), -400);
    player.waitUntil([&] { return !undead.empty(); }, "the first wave again");
}

TEST_F(BattleJourney, ABigWaveIsAnnouncedByItsRow) {
    const Player player = enterPlay();
    const auto announced = [&] { return player.reads("A great horde"); };
    EXPECT_FALSE(announced());
    // Steps the waves by hand, 1 at a time with a short wait between, to reach the announced wave
    // sooner than play would. If play or the waves end first, the loop stops and the last check
    // fails.
    while (!announced() && game().isPlaying() && !WaveManager::sharedWaveManager()->isEndWave()) {
        WaveManager::sharedWaveManager()->update(1);
        player.wait(0.05f);
    }
    EXPECT_TRUE(announced());
}

TEST_F(BattleJourney, ABossBattleWithoutItsRecordIsLeftUnreported) {
    const Player player = enterPlay();
    // The stage turns into a day boss battle although no day boss has been selected, so there is
    // no record to report. The battle has to lead out of the scene and send nothing.
    becomeStageOf(StageType::DayBoss);
    game().gameOver(false);
    player.waitUntil([&] { return player.scene() != SceneType::Game; }, "the way out");
    player.settle();
    EXPECT_NE(player.scene(), SceneType::Game);
    // Leaving is not enough, the way out must also arrive: a player stuck in the loading scene
    // would pass the check above.
    EXPECT_NE(player.scene(), SceneType::Loading);
    EXPECT_TRUE(server().requests(Command::DayBossResult).empty());
}

TEST_F(BattleJourney, ARefusedChapterBossResultIsALossThatLeavesTheBossItsHP) {
    const Player player = enterPlay();
    becomeStageOf(StageType::ChapterBoss);
    BigBossManager& bosses = *BigBossManager::getInstance();
    bosses.setSelectedBigBossData("boss", 0, 700, 1000, 60);
    bosses.getSelectedBigBossData()->m_startHp = 700;  // As the reply to its start does.
    // The refusal is arranged before gameOver, since that is what sends the result. The refused
    // win then counts as a loss, and the boss keeps the 700 HP it had at the start.
    server().arrange(Command::BigBossResult, {.error = server::Error{1}});
    game().gameOver(true);
    player.settle();

    ASSERT_EQ(server().requests(Command::BigBossResult).size(), 1u);
    EXPECT_FALSE(game().isWin());
    EXPECT_EQ(bosses.getSelectedBigBossData()->m_curHp, 700);
}

TEST_F(BattleJourney, ADayBossWithItsRecordIsReportedWithItsDay) {
    const Player player = enterPlay();
    becomeStageOf(StageType::DayBoss);
    DayBossDataManager& bosses = *DayBossDataManager::getInstance();
    // The day is set before a boss is chosen from it. The same 2 has to come back as day_number in
    // the request.
    bosses.init(2);
    bosses.setSelectedBoss(0);
    ASSERT_NE(bosses.getSelectedBossData(), nullptr);
    server().arrange(Command::DayBossResult, {.error = server::Error{1}});
    game().gameOver(false);
    player.settle();

    const auto results = server().requests(Command::DayBossResult);
    ASSERT_EQ(results.size(), 1u);
    const Json::Value& sent = results[0]["data"];
    EXPECT_EQ(sent["boss_id"], bosses.getSelectedBossData()->getBossTemplateId());
    EXPECT_EQ(sent["day_number"], 2);
    EXPECT_FALSE(sent["is_win"].asBool());
    EXPECT_TRUE(sent.isMember("damage"));
    EXPECT_TRUE(sent.isMember("play_info"));
}

TEST_F(BattleJourney, TheWorldBossIsFoughtAgainOnlyWithinTheDaysPlays) {
    const Player player = enterPlay();
    becomeStageOf(StageType::WorldBoss);
    const int plays = templates().globals().m_worldBossPlayCount;
    ASSERT_GT(plays, 0);

    // One play above the day's limit changes nothing, while the limit itself still counts. With a
    // limit of 3, a reply of 4 leaves the battle at Play and a reply of 3 starts it again at
    // Ready.
    SceneGame::current()->responseWorldBossStart(plays + 1);
    EXPECT_EQ(game().getGameState(), GameState::Play);
    SceneGame::current()->responseWorldBossStart(plays);
    EXPECT_EQ(game().getGameState(), GameState::Ready);
    EXPECT_EQ(WorldBossManager::getInstance()->getWorldBossPlayCount(), plays);
    EXPECT_FALSE(game().isWin());
    player.waitUntil([] { return game().isPlaying(); }, "play again");
}

TEST_F(BattleJourney, AQuestStartsAgainInPlaceAndWithoutItsStageLeaves) {
    const Player player = enterPlay();
    const auto& undead = CharacterManager::sharedCharacterManager()->getUndeadCharacters();
    player.waitUntil([&] { return !undead.empty(); }, "a wave");
    becomeStageOf(StageType::Quest);
    SceneGame::current()->responseQuestRestart(&m_stage);
    EXPECT_TRUE(undead.empty());
    EXPECT_EQ(game().getGameState(), GameState::Ready);
    player.waitUntil([] { return game().isPlaying(); }, "play again");
    // Without a stage there is nothing to start again, so the same reply has to lead out of the
    // battle.
    SceneGame::current()->responseQuestRestart(nullptr);
    player.settle();
    EXPECT_NE(player.scene(), SceneType::Game);
}

TEST_F(BattleJourney, AGuildRaidIsLostWhenItsTimeRunsOutAndLeftWithoutItsBoss) {
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    m_stage = *templates().findStageTemplateByStage(kStage);
    // Fills all the countdowns with 3 seconds, so it does not matter which of them the raid reads.
    m_stage.countdowns.fill({.time = 3});
    game().startGuildRaidGame(&m_stage);
    player.waitUntil([] { return game().isPlaying(); }, "play");
    player.waitUntil([] { return game().isGameOver(); }, "the end of the raid's time", 10);
    EXPECT_FALSE(game().isWin());
    EXPECT_GE(game().getPlayTime(), 3);
    player.waitUntil([&] { return player.scene() != SceneType::Game; }, "the way out");
    // No raid boss was set up before the start, so the lost raid leaves the scene without a
    // report.
    EXPECT_TRUE(server().requests(Command::GuildRaidResult).empty());
}

TEST_F(BattleJourney, AStagesTowersStandByTheirRatesAndTheirFallWinsIt) {
    constexpr int kPalisade = 130101001;
    const Player player = enterPlay();
    m_stage = *templates().findStageTemplateByStage(kStage);
    m_stage.mode_type = StageModeType::DestroyAllTowers;
    // The rates decide what stands: 100 puts the tower up and 0 leaves the second one out, hence
    // one tower in the list. The spread of 40 is the full width around 700, which allows 680 to
    // 720.
    m_stage.towers[0] = {.rate = 100, .id = kPalisade, .x = 700, .x_rand = 40};
    m_stage.towers[1] = {.rate = 0, .id = kPalisade, .x = 800};
    game().startSingleGame(kStage, &m_stage);
    player.settle();
    player.waitUntil([] { return game().getPlayTime() > 0; }, "play");

    const TowerList& towers = TowerManager::sharedTowerManager()->getTowers();
    ASSERT_EQ(towers.size(), 1u);
    EXPECT_NEAR(towers[0]->getPositionX(), 700, 20);
    EXPECT_EQ(game().getCurTowerHP(), towers[0]->getHPMax());
    EXPECT_FALSE(game().isGameOver());
    // Far more damage than the palisade is meant to bear. As the sole tower standing, its fall
    // meets the stage's goal, and the win has to follow within 2 seconds.
    towers[0]->damage(1e6, HitKind::Normal, {});
    player.waitUntil([] { return game().isWin(); }, "the win", 2);
}

TEST_F(BattleJourney, AQuestAndAWorldBossAreReportedByTheirOwnCommands) {
    const Player player = enterPlay();
    for (const auto& [type, command] :
         {std::pair{StageType::Quest, Command::QuestResult}, {StageType::WorldBoss, Command::WorldBossResult}}) {
        becomeStageOf(type);
        server().arrange(command, {.error = server::Error{1}});
        // Asks for the result directly, without ending the battle, since this is about which
        // command each kind of stage chooses. The arranged error keeps the reply from bringing any
        // reward.
        SceneGame::current()->requestResult();
        player.settle();
        const auto results = server().requests(command);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0]["data"].isMember("play_info"));
        player.goTo(kBlankScene);
        // A new single battle gives the next kind of stage a live scene to work on, after the
        // blank scene has cleared the last one away.
        game().startSingleGame(kStage, templates().findStageTemplateByStage(kStage));
        player.waitUntil([] { return game().isPlaying(); }, "play");
    }
    EXPECT_TRUE(server().requests(Command::SingleResult).empty());
}

TEST_F(BattleJourney, AWonSiegeIsReportedAfterItsFinale) {
    constexpr int kSiegeStage = 270080001;
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    server().arrange(Command::WarfareResult, {.error = server::Error{1}});
    game().startMultiGame(templates().findStageTemplate(kSiegeStage));
    player.waitUntil([] { return game().isPlaying(); }, "play");
    game().gameOver(true);
    // The result has to wait for the finale: nothing is sent after 2.5 seconds, and half a second
    // later, once things have settled, the request is there.
    player.wait(2.5f);
    saveScreenshot("battle-siege-finale");
    EXPECT_TRUE(server().requests(Command::WarfareResult).empty());
    player.wait(0.5f);
    player.settle();

    const auto results = server().requests(Command::WarfareResult);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0]["data"]["is_win"].asBool());
}

TEST_F(BattleJourney, WithoutHeartsNoBattleOpens) {
    // Uses askToStart, because enterPlay would wait for a battle scene that does not come. With no
    // hearts the player stays on the blank scene and gets a popup.
    const Player player = askToStart(
        {.more = [](server::World&, server::Account& account) { account.resources[server::Resource::Heart] = 0; }});
    player.settle();
    EXPECT_EQ(player.scene(), kBlankScene);
    EXPECT_FALSE(player.popups().empty());
}

}  // namespace

namespace {
TEST_F(BattleJourney, ALoginInTheMiddleOfABattleLeavesNothingBehind) {
    const Seed heroes{.things = {110102011, 110103011}};
    Player player = enterPlay(heroes);
    const auto& undead = CharacterManager::sharedCharacterManager()->getUndeadCharacters();
    const auto& human = CharacterManager::sharedCharacterManager()->getHumanCharacters();
    // Taps two hero buttons in turn, at 75 and 129, until three humans are on the field or 20
    // turns have passed, so the login below finds units of both sides.
    for (int turn = 0; human.size() < 3 && turn < 20; ++turn) {
        player.tapQuickly({75 + 54 * static_cast<float>(turn % 2), 38});
        player.wait(0.7f);
    }
    player.waitUntil([&] { return !undead.empty(); }, "a wave");
    // Logs in again over the running battle. The new battle has to pass the same opening checks
    // and bring its own wave, with the lists above still referring to the manager's containers.
    player = enterPlay(heroes);
    player.waitUntil([&] { return !undead.empty(); }, "a wave");
}
}  // namespace
