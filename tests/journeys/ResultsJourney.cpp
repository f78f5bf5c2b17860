/*
 * Plays battles to their end against a server that the tests can edit, and checks the screens that
 * follow: what they count up, which buttons they offer and where those lead. A test either ends a
 * running battle with gameOver, which for a win brings the experience screen before the result, or
 * calls endAs, which opens the result of a chosen kind over values set by hand in the game's
 * managers. waitForButtons then holds the test until the result takes taps. Tests that open
 * several results in one battle remove each before the next.
 */
#include <array>
#include <ranges>

#include "battle/hud/GameUILayer.h"
#include "battle/results/ExpGauge.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/units/Cage.h"
#include "data/items/ItemDataManager.h"
#include "data/items/ItemDataUnit.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/BigBossManager.h"
#include "data/modes/WorldBossManager.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/VipDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/GuildDataManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "foundation/Text.h"
#include "foundation/UtilGame.h"
#include "foundation/vocabulary/Palette.h"
#include "net/NetworkManager.h"
#include "popups/rewards/PopupIntegratedRewardWindow.h"
#include "server/model/Events.h"
#include "social/OtherUserCommunityManager.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/BuffTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/ItemTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kPrevious{570};
constexpr TextId kNext{571};
constexpr TextId kLeave{1013};
constexpr TextId kRetry{8847};
constexpr TextId kLater{8903};
constexpr TextId kGetAll{9103};
constexpr TextId kWon{81113};
constexpr TextId kOneMore{81116};
constexpr TextId kReturned{720000363};
constexpr TextId kPreviousFloor{590};
constexpr TextId kNextSiege{63330};
constexpr TextId kPlaysLeft{81008};

// The battle's top band, there in a battle of every kind until its ending slides it away.
const Picture kHudBand{"ui_nonpack/common_header_bg.png"};

/// A stage of the kind that the battle's own start would have made current.
const StageTemplate* fieldOf(ResultType type) {
    // Arena and siege have one field each, shared with their friendly forms and named by id in the
    // global table, so they are settled before the search by stage type.
    const GlobalTemplate& globals = templates().globals();
    if (type == ResultType::Arena || type == ResultType::FriendlyArena) {
        return templates().findStageTemplate(globals.m_arenaStageId);
    }
    if (type == ResultType::Siege || type == ResultType::FriendlySiege) {
        // Despite its name, m_multiRewardValue is read here as the id of the siege's stage.
        return templates().findStageTemplate(globals.m_multiRewardValue);
    }
    static constexpr std::array kStageTypes{std::pair{ResultType::WorldBoss, StageType::WorldBoss},
                                            std::pair{ResultType::ChapterBoss, StageType::ChapterBoss},
                                            std::pair{ResultType::Temple, StageType::Temple},
                                            std::pair{ResultType::Quest, StageType::Quest},
                                            std::pair{ResultType::GuildRaid, StageType{14}},
                                            std::pair{ResultType::DayBoss, StageType::DayBoss}};
    const auto kind = std::ranges::find(kStageTypes, type, &std::pair<ResultType, StageType>::first);
    // A kind without a row in the table, such as Single, has no field of its own. The null tells
    // endAs to stay on the stage being played.
    if (kind == kStageTypes.end()) return nullptr;
    // The kind's last, so that a temple's floor has one below it.
    for (const auto& [id, row] : std::views::reverse(templates().getStageTemplates())) {
        if (row->stageType() == kind->second) return row;
    }
    return nullptr;
}

struct ResultsJourney : Journey {
    static constexpr int kStage = 7;  // Past the lessons and the village.

    static GameManager& game() { return *GameManager::sharedGameManager(); }
    static GameUILayer& hud() { return *UtilGame::getGameUILayer(); }
    // Counts requests, not prizes. A pick that takes all the boxes is one request, and one that
    // the server refuses is counted as well.
    size_t picksAsked() { return server().requests(Command::PlusReward).size(); }

    Player enterPlay(Seed seed = {}, bool repeating = false, int stage = kStage) {
        // The stage argument overwrites whatever the seed says, so a stage other than 7 has to be
        // passed as the third argument and not inside the seed.
        seed.stage = stage;
        const Player player = logIn(seed);
        GameDataManager::sharedGameDataManager()->setPrologue(false);
        // The stage and the repeat flag are set in the game before the request goes out, and the
        // request carries the same two values, so that the game and the server agree on what is
        // being played.
        StageManager::getInstance()->initStage(templates().findStageTemplateByStage(stage));
        ContinueBattleManager::sharedContinueBattleManager()->setPlayContinueBattle(repeating);
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(stage, repeating);
        player.waitFor(SceneType::Game);
        // The scene comes up before the fight itself begins, and the tests end battles that are in
        // play, so both are waited for.
        player.waitUntil([] { return game().isPlaying(); }, "play");
        return player;
    }

    // Leaves the player on the experience screen, not yet on the result. Two taps lead on from
    // there: the first fills the gauges at once, the second closes the screen.
    static void win(const Player& player) {
        game().gameOver(true);
        player.settle();
        player.skipDialogues();
        player.waitFor(Picture{"result_user_xp_bg.png"});
    }

    /// The battle ends as one of this kind does before its screen opens: over, on the stage of the kind, with the HUD
    /// slid away, so that the screen stands over what it stands over in play.
    static void endAs(ResultType type, bool won) {
        // The outcome and the state are set directly instead of through gameOver, so the result
        // shows what the test has put into the managers. They must be in place before
        // createResultLayer opens the screen.
        game().setWin(won);
        game().setGameState(GameState::GameOver);
        // For a kind without a field the current stage stays, which is what a Single result needs.
        if (const StageTemplate* field = fieldOf(type)) StageManager::getInstance()->initStage(field);
        hud().runHideLayer();
        hud().createResultLayer(type);
    }

    static void waitForButtons(const Player& player) {
        // The layer may not exist yet when the wait begins, for instance right after a defeat, so
        // it is tested for null before it is asked anything.
        player.waitUntil([] { return hud().getResultLayer() && hud().getResultLayer()->acceptsTaps(); },
                         "the result's buttons");
        player.wait(0.2f);
    }

    /// Plays stage 49 with the prisoner in its cage, until the play has begun.
    static void playTheCagedStage(const Player& player, int prisoner) {
        // The account must not have won stage 49 yet, because a stage that already has a star is
        // built without its cage.
        auto& stage = const_cast<StageTemplate&>(*templates().findStageTemplateByStage(kCagedStage));
        // This writes into the row of the template table itself, not into a copy, so whatever
        // reads stage 49 afterwards finds this prisoner. It has to happen before the battle is
        // requested, since the cage is there once the scene is.
        stage.cage_cha = prisoner;
        GameDataManager::sharedGameDataManager()->setPrologue(false);
        StageManager::getInstance()->initStage(&stage);
        NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kCagedStage, false);
        player.waitFor(SceneType::Game);
        player.waitUntil([] { return game().isPlaying(); }, "play");
    }

    /// Wins the caged stage and steps through its results to the prisoner, whose word then begins.
    static void freeThePrisoner(const Player& player) {
        game().gameOver(true);
        // The rescue popup comes ahead of the experience screen and has to be closed first, or the
        // wait for that screen would run out.
        player.waitFor(PopupType::ResultRescue, 10);
        player.pressBack();
        player.skipDialogues();
        player.waitFor(Picture{"result_user_xp_bg.png"});
        player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
        player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
        waitForButtons(player);
        player.tap(kNext);
        // Next does not start the prisoner's word. It waits for one more touch anywhere, so a bare
        // point on the screen is tapped.
        player.tap(engine::Vec2{300, 150});
    }

    // The table's own row for this stage has a cage and a prisoner, as
    // ACagesHeroIsFreedOnceSoAStageWonBeforeHasNoCage asserts. playTheCagedStage changes who sits
    // in it.
    static constexpr int kCagedStage = 49;
};

TEST(ExpGauge, ASkipPassesThroughEveryLevelAndStopsAtTheTrueOne) {
    ExpGauge gauge(1, 0, 4, 350);
    // The pace is far beyond the 50, 100 and 150 that the loop passes in at levels 1, 2 and 3, so
    // a gauge that spent a whole step at once could jump over a level.
    gauge.pace = 100000;
    std::vector<int> levels;
    while (!gauge.isDone()) {
        // The second argument is worked out before the call, from the level held at that moment.
        // The level is noted when advance returns true, so the list 2, 3, 4 means one report for
        // each level and none past the last.
        if (gauge.advance(0.02f, 50 * gauge.level)) levels.push_back(gauge.level);
    }
    EXPECT_EQ(levels, (std::vector{2, 3, 4}));
}

TEST(ExpGauge, ABonusRateReadsAsItsPercentCutDown) {
    // The bonus is what the rate has above 1, cut down and not rounded: 1.157 gives 15.7 and reads
    // 15, and 1.999 reads 99, not 100. Even as a double, 1.15 minus 1 times 100 falls just under
    // 15, so a bare cut would read 14.
    for (const auto& [rate, percent] : {std::pair{1.157, 15}, {1.15, 15}, {1.5, 50}, {1.0, 0}, {1.999, 99}}) {
        EXPECT_EQ(bonusPercent(rate), percent) << rate;
    }
    // A rate stored a hair under 1.15 is still taken as the 1.15 that it stands for.
    EXPECT_EQ(bonusPercent(1.15f), 15);
}

TEST_F(ResultsJourney, AFirstWinLeadsThroughTheRouletteAndAChapterBossToTheMap) {
    // Without diamonds the player can have just the free pick, which sets up the refusal for want
    // of them further down.
    const Player player = enterPlay({.diamonds = 0, .more = [](server::World&, server::Account& account) {
                                         account.sections["encounter"] = 1;  // Arranged from the console.
                                     }});
    game().gameOver(true);
    player.settle();
    player.skipDialogues();
    player.waitFor(Picture{"result_user_xp_bg.png"});
    ASSERT_EQ(server().requests(Command::SingleResult).size(), 1u);

    // A tap while the gauges fill brings them to the levels that the server gave.
    player.wait(0.8f);
    saveScreenshot("results-experience");
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    // A copy of the account as the win left it, so later changes at the server, such as the prizes
    // of the roulette, do not move the values compared below.
    const server::Account account = server().account();
    GameDataManager& me = *GameDataManager::sharedGameDataManager();
    ASSERT_EQ(me.getLevel(), account.level);
    // The level's honour points come with it, and the game holds the server's total.
    EXPECT_GT(account.resources.at(server::Resource::HonorPoint), 0);
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::HonorPoint),
              account.resources.at(server::Resource::HonorPoint));
    // The text is the share of the level already filled, with one decimal: a share of 0.4567 has
    // to read 45.7%.
    EXPECT_TRUE(player.reads(fmt::format("{:.1f}%", me.getExpPercentage(account.level, account.exp) * 100)));
    EXPECT_TRUE(player.sees(Picture{"ui_nonpack/result_levelup_text.png"}));
    // The first tap only finished the counting. This second one closes the experience screen and
    // brings up the result.
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));

    ASSERT_TRUE(hud().getResultLayer());
    EXPECT_EQ(hud().getResultLayer()->getResultType(), ResultType::Single);
    EXPECT_TRUE(player.sees(Picture{"ui_nonpack/result_starreward_star_1st.png"}));
    EXPECT_TRUE(player.reads(std::to_string(hud().getResultData().stageRewardAmount)));

    // The free pick stops on the first of the server's prizes.
    waitForButtons(player);
    saveScreenshot("results-victory");
    // No button has been tapped yet, so this one request is the roulette's own free pick, and it
    // must ask for a single box.
    EXPECT_EQ(picksAsked(), 1u);
    EXPECT_FALSE(server().requests(Command::PlusReward)[0]["data"]["is_getAll"].asBool());
    ASSERT_EQ(player.count(kWon), 1);
    const ItemTemplate* first = templates().findItemTemplate(hud().getResultData().plusRewards[0].templateId);
    ASSERT_TRUE(first);
    // The box lies 27 points above its caption. The check runs inside the hold, since the tooltip
    // belongs to the time when the finger is down.
    player.hold(player.reach(kWon) + engine::Vec2{0, 27}, 0.2f,
                [&] { EXPECT_TRUE(player.sees(first->text1_id)) << "the won box's tooltip"; });
    EXPECT_TRUE(player.sees(kRetry));
    EXPECT_TRUE(player.sees(kNext));

    // Too poor for another.
    player.tap(kOneMore);
    player.waitFor(PopupType::NotEnoughDiamonds);
    // Still one request: the game compares its own diamonds with the price and opens the popup
    // without asking the server.
    EXPECT_EQ(picksAsked(), 1u);
    player.pressBack();
    waitForButtons(player);

    // Bought meanwhile.
    server().edit(
        [](server::World&, server::Account& account) { account.resources[server::Resource::Diamond] = 1000; });
    // Both sides need the new balance. The game looks at its own before it asks, and the server
    // charges the one in its account, so changing just one would stop the purchase.
    ResourceManager::getInstance()->SetResource(ResourceType::Diamond, 1000);
    player.tap(kGetAll);
    EXPECT_TRUE(server().requests(Command::PlusReward).back()["data"]["is_getAll"].asBool());
    // Taking all wins the four boxes left after the free pick with a single request, which makes
    // five boxes and two requests in all.
    EXPECT_EQ(player.count(kWon), 5);
    EXPECT_LT(server().amount(server::Resource::Diamond), 1000);

    // The faded buttons stay inert, even after a popup has had the screen enabled again.
    hud().getResultLayer()->enableLayer();
    player.wait(1.5f);
    // The tap goes to a bare point and not to a caption, so it is made whatever state the button
    // there is in. The request count below shows that nothing came of it.
    player.tap(engine::Vec2{434, 92});
    EXPECT_EQ(picksAsked(), 2u);

    // The boss that the win uncovered stands in the way of the next stage.
    player.tap(kNext);
    player.waitFor(kLater, 10);
    saveScreenshot("results-chapter-boss");
    // The panel's counters: battle points and gold on the wide plate, every plus at the same place.
    EXPECT_EQ(player.count(Picture{"ui_nonpack/common_header_rsc_bg_160px.png"}), 2);
    const std::vector<engine::Node*> pluses = Target(Picture{"ui_nonpack/header_rsc_btn.png"}).findAll();
    EXPECT_EQ(pluses.size(), 3u);
    // The x position is relative to each plus's parent, so equal values mean the same place on
    // every counter, not the same place on the screen.
    for (const engine::Node* plus : pluses) EXPECT_FLOAT_EQ(plus->getPositionX(), 74);
    player.tap(kLater);
    player.waitFor(SceneType::WorldMap);
}

TEST_F(ResultsJourney, AGoldHourTagsTheStagesGoldOnTheResult) {
    const Player player = enterPlay({.more = [](server::World& world, server::Account&) {
        // The event starts just before the server's present time, so it is already running when
        // the battle is played and its gold handed out.
        server::scheduleEvent(world, server::EventType::BonusGold, world.now() - 1, world.now() + server::kHour, {});
    }});
    game().gameOver(true);
    player.settle();
    player.skipDialogues();
    player.waitFor(Picture{"result_user_xp_bg.png"});
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    waitForButtons(player);
    // Without any stage gold there would be nothing to tag, and the icon's absence would say
    // nothing about the event.
    ASSERT_GT(hud().getResultData().stageRewardAmount, 0);
    EXPECT_TRUE(player.sees(Picture{"ui_nonpack/icon_event_05_01.png"}));
}

TEST_F(ResultsJourney, ARefusedAttackOnTheUncoveredBossCanBeTriedAgainUntilItsFightBeginsInPlace) {
    const Picture kAttack{"ui_nonpack/b_battlestart_normal.png"};
    const Player player =
        enterPlay({.more = [](server::World&, server::Account& account) { account.sections["encounter"] = 1; }});
    win(player);
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    waitForButtons(player);
    player.tap(kNext);
    player.waitFor(kLater, 10);

    // Someone else's blow is quicker each time.
    for (size_t attempt = 1; attempt <= 2; ++attempt) {
        // An arranged error spoils one request and is then used up. It is set anew in each round,
        // and the third attack, with nothing arranged, goes through.
        server().arrange(Command::BigBossStart, {.error = server::Error{22}});
        player.tap(kAttack);
        player.waitUntil([&] { return !player.popups().empty(); }, "the refusal");
        // Counting after each refusal shows that one tap sends exactly one request and that the
        // attack button works again once the message is closed.
        EXPECT_EQ(server().requests(Command::BigBossStart).size(), attempt);
        player.pressBack();
    }

    // The third time the boss's own stage starts on the same battlefield.
    player.tap(kAttack);
    // The fight begins without a change of scene, so waiting for SceneType::Game would succeed at
    // once. The stage's type together with the play state tells that the boss's fight has really
    // begun.
    player.waitUntil([] { return StageManager::getInstance()->isStageTypeBigBoss() && game().isPlaying(); },
                     "the boss's fight");
    EXPECT_EQ(server().requests(Command::BigBossStart).size(), 3u);
    EXPECT_EQ(player.scene(), SceneType::Game);
    EXPECT_FALSE(player.sees(kLater));
    EXPECT_FALSE(player.sees(kAttack));
}

TEST_F(ResultsJourney, TheUncoveredBossPanelEndsARepeatRunWhenItsBattlePointsAreTapped) {
    const Target kBattlePoints{Picture{ResourceManager::getSmallResourceIconName(ResourceType::BattlePoint)}};
    const Player player =
        enterPlay({.more = [](server::World&, server::Account& account) { account.sections["encounter"] = 1; }}, true);
    win(player);
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));

    // The repeat countdown runs out on the result, and the boss stands in the way.
    player.waitFor(kLater, 30);
    // The boss alone does not end the repeating. This pins it down before the tap, so that the
    // check at the end shows what the tap did.
    ASSERT_TRUE(ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle());
    // Of the two battle-point icons, the one in the header; the other is on the attack button.
    std::vector<engine::Vec2> icons;
    for (const engine::Node* icon : kBattlePoints.findAll())
        icons.push_back(icon->convertToWorldSpace(icon->getContentCenter()));
    // The y axis points upwards, so the greatest y is the icon in the header. With no icons at all
    // this yields the end iterator, which the next line catches before it is used.
    const auto header = std::ranges::max_element(icons, {}, &engine::Vec2::y);
    ASSERT_NE(header, icons.end());
    constexpr float kCounterWidth = 80;
    const engine::Node* gold =
        Target{Picture{ResourceManager::getSmallResourceIconName(ResourceType::Gold)}}.findAll().at(0);
    // The two centres must lie more than one counter's width apart: battle points at 200 and gold
    // at 300 would pass with 100, while gold at 270 would fail with 70.
    EXPECT_GT(gold->convertToWorldSpace(gold->getContentCenter()).x - header->x, kCounterWidth)
        << "overlapping counters";
    player.tap(*header);
    player.waitFor(PopupType::StoreEnergy);
    EXPECT_FALSE(ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle());
}

TEST_F(ResultsJourney, ScreensWhoseRowsAreMissingStillLeadOn) {
    const Player player = enterPlay();

    // A siege standing without its tier has no record to count up, and offers its buttons all the same
    // under the board that the record would have filled.
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->setWarfareTemplateIDForMultiResult(0);
    endAs(ResultType::Siege, true);
    waitForButtons(player);
    EXPECT_TRUE(player.sees(kLeave));
    EXPECT_TRUE(player.sees(Picture{"result_desc_bg.png"}));
    // The board's background is there but the plate for the tier's icon is not, so the screen left
    // out the record and not the whole board.
    EXPECT_FALSE(player.sees(Picture{"ui_nonpack/multi_battleinfo_list_tiericon_bg.png"}));

    // A boss of no known stage has nothing to show after its omen, and lets the player go to the map.
    SelectedBigBossData stranger{.m_bossUuid = "stranger", .m_bossStageId = 1, .m_curHp = 10, .m_maxHp = 10};
    hud().initBossAppearanceLayer(&stranger);
    player.waitFor(SceneType::WorldMap, 10);
}

TEST_F(ResultsJourney, AtThePlayLimitTheRetryRestsAndPastItTheSiegeRetryExplainsTheLimit) {
    const Player player = enterPlay();
    // The caption is a child of its button, and the dimming is set on the button, so the opacity
    // has to be read from the parent.
    const auto retryButton = [](TextId caption) { return Target{caption}.findAll().at(0)->getParent(); };
    const auto closeScreen = [&] {
        // The layer is marked here and taken away on a later frame. Without the wait, the next
        // endAs could meet the old screen, and waitForButtons could answer for the wrong one.
        hud().getResultLayer()->setDelete(true);
        player.waitUntil([] { return !hud().getResultLayer(); }, "the screen's removal");
    };

    // The count is of battles already played, so setting it to the allowance leaves none.
    WorldBossManager::getInstance()->setWorldBossPlayCount(templates().globals().m_worldBossPlayCount);
    endAs(ResultType::WorldBoss, false);
    waitForButtons(player);
    EXPECT_EQ(retryButton(kRetry)->getOpacity(), 50);
    player.tap(kRetry);
    // A request sent by mistake needs time to arrive, so the empty list is checked after the
    // screen has settled.
    player.settle();
    EXPECT_TRUE(server().requests(Command::WorldBossStart).empty());
    EXPECT_TRUE(player.popups().empty());
    closeScreen();

    const int allowed = VipDataManager::sharedVipDataManager()->getSiegePlayAllowance();
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->setWarfareTemplateIDForMultiResult(670303001);
    ResourceManager::getInstance()->setMultiPlayCount(allowed);
    endAs(ResultType::Siege, true);
    waitForButtons(player);
    // The line shows the allowance minus the plays made: at the allowance that is 0, and one play
    // further it is -1, which is shown as it is and not held at 0.
    EXPECT_TRUE(player.reads(formatText(kPlaysLeft, 0)));
    EXPECT_EQ(retryButton(kNextSiege)->getOpacity(), 50);
    player.tap(kNextSiege);
    player.settle();
    EXPECT_TRUE(player.popups().empty());
    EXPECT_EQ(player.scene(), SceneType::Game);
    closeScreen();

    ResourceManager::getInstance()->setMultiPlayCount(allowed + 1);
    endAs(ResultType::Siege, true);
    waitForButtons(player);
    EXPECT_TRUE(player.reads(formatText(kPlaysLeft, -1)));
    // The odd case: exactly at the limit the button is dimmed and silent, but past it the button
    // is fully lit again, and its tap opens a popup instead of a battle.
    EXPECT_EQ(retryButton(kNextSiege)->getOpacity(), 255);
    player.tap(kNextSiege);
    player.waitFor(PopupType::SiegeStartWarning);
    EXPECT_EQ(player.scene(), SceneType::Game);
}

TEST_F(ResultsJourney, AFreedHeroHasItsWordAtTheFirstTouchAfterNext) {
    // Although it is named for the prisoner, this is a stage number: it goes to enterPlay as the
    // stage, and the prisoner is the one in that stage's own row.
    constexpr int kSeasonedPrisoner = 49;  // Of the third tier.
    constexpr TextId kSeasonedHeroFreed{610103051};
    const Player player = enterPlay({}, false, kSeasonedPrisoner);
    ASSERT_TRUE(SceneGame::current() && SceneGame::current()->getCage());
    game().gameOver(true);
    player.waitFor(PopupType::ResultRescue, 10);
    player.pressBack();
    player.skipDialogues();
    player.waitFor(Picture{"result_user_xp_bg.png"});
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    waitForButtons(player);

    player.tap(kNext);
    EXPECT_EQ(player.scene(), SceneType::Game);
    // Next has been tapped but the hero says nothing yet. The word comes with the touch after it,
    // wherever on the screen that falls.
    EXPECT_FALSE(player.sees(kSeasonedHeroFreed));
    player.tap(engine::Vec2{300, 150});
    EXPECT_TRUE(player.sees(kSeasonedHeroFreed));
    saveScreenshot("results-rescue");

    // The hero takes the place of its class in the party, and the inventory opens on the heroes.
    const int heroClass = SceneGame::current()->getCage()->getUnitClass();
    player.tap(TextId{610103062});
    player.waitFor(SceneType::Inventory);
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getSelectedUnitItemData(heroClass)->m_templateId, 110101013);
}

// The cage of AFreedHeroHasItsWordAtTheFirstTouchAfterNext's stage, once that stage has a star.
TEST_F(ResultsJourney, ACagesHeroIsFreedOnceSoAStageWonBeforeHasNoCage) {
    // An account that has reached stage 50 has stage 49 behind it, star included.
    const Player player = logIn({.stage = kCagedStage + 1});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    const StageTemplate* row = templates().findStageTemplateByStage(kCagedStage);
    // The row must really have a cage and a prisoner, or the missing cage at the end would prove
    // nothing about the star.
    ASSERT_TRUE(row && row->cage != 0 && row->cage_cha > 0);
    StageManager::getInstance()->initStage(row);
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kCagedStage, false);
    player.waitFor(SceneType::Game);
    player.waitUntil([] { return game().isPlaying(); }, "play");
    ASSERT_GT(StageManager::getInstance()->getStarCount(), 0);
    EXPECT_FALSE(SceneGame::current()->getCage());
}

// The keeper of the magic shop, freed from her cage, has her word and opens her shop over the results. By then the
// results take no taps: the shop's way out is the only way out of the battle.
struct ResultsJourneyFreedKeeper : ResultsJourney {
    // This returns a Player, and GoogleTest's ASSERT macros work only in functions that return
    // void, so the checks inside are EXPECTs and a failure does not stop the steps.
    Player toTheKeepersShop() {
        constexpr int kShopKeeper = 111101107;
        constexpr TextId kKeeperFreed{610103041};
        const Player player = logIn({.stage = kCagedStage});
        playTheCagedStage(player, kShopKeeper);
        // The prisoner was swapped in the table just before, so this confirms that the cage was
        // built from the changed row and knows her as the shopkeeper.
        EXPECT_TRUE(SceneGame::current()->getCage() && SceneGame::current()->getCage()->isNpcMagicShop());
        freeThePrisoner(player);
        EXPECT_TRUE(player.sees(kKeeperFreed));
        player.skipDialogues();
        player.waitFor(PopupType::MagicShop);
        player.settle();
        return player;
    }
};

TEST_F(ResultsJourneyFreedKeeper, ShutWithoutAWordToTheBattleHerShopLeavesTheResultsDead) {
    const Player player = toTheKeepersShop();
    // The popup is removed through the manager, past the shop's own way of closing, so the battle
    // does not hear of it.
    PopupManager::sharedPopupManager()->findPopup(PopupType::MagicShop)->setDeleted(true);
    player.settle();
    ASSERT_FALSE(player.sees(PopupType::MagicShop));
    EXPECT_FALSE(hud().getResultLayer()->acceptsTaps());
    player.pressBack();
    player.tap(kNext);
    // Both the back key and the Next button have been tried by now. Still being in the battle
    // after settling shows that the results answer neither.
    player.settle();
    EXPECT_EQ(player.scene(), SceneType::Game);
}

TEST_F(ResultsJourneyFreedKeeper, HerShopsBackKeyLeavesTheBattleAsItsCloseButtonDoes) {
    const Player player = toTheKeepersShop();
    // The back key goes through the shop's own closing, unlike the removal by hand in the test
    // before, and that closing is what leads out of the battle.
    player.pressBack();
    player.waitUntil([&] { return player.scene() != SceneType::Game; }, "the way out of the battle");
    EXPECT_EQ(player.scene(), SceneType::WorldMap);
}

// The jeweller and the king, freed, each open the rewards on the tab of what they give, when their word closes.
struct FreedVillager {
    int prisoner;
    int tab;
};

// GoogleTest prints the parameter with this, so a failure names the prisoner instead of listing
// bytes.
std::ostream& operator<<(std::ostream& out, const FreedVillager& freed) {
    return out << freed.prisoner;
}

// Joins the shared fixture with the parameter interface. TEST_P needs both, since ResultsJourney
// alone has no GetParam.
struct ResultsJourneyFreedVillager : ResultsJourney, testing::WithParamInterface<FreedVillager> {};

INSTANTIATE_TEST_SUITE_P(Givers, ResultsJourneyFreedVillager,
                         testing::Values(FreedVillager{111101109, 4}, FreedVillager{111101111, 5}));

TEST_P(ResultsJourneyFreedVillager, HisWordClosesOnTheRewardsOfWhatHeGives) {
    const Player player = logIn({.stage = kCagedStage});
    playTheCagedStage(player, GetParam().prisoner);
    freeThePrisoner(player);
    // His word must be open before it is skipped, or the rewards might have opened without it and
    // the test would not notice.
    ASSERT_TRUE(SceneGame::current()->hasDialogue());
    player.skipDialogues();
    player.waitFor(PopupType::IntegratedReward);
    const auto* rewards =
        PopupManager::sharedPopupManager()->findPopupAs<PopupIntegratedRewardWindow>(PopupType::IntegratedReward);
    // The lookup may find nothing, and the pointer is used on the next line, so the test stops
    // here in that case.
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->getCurrentTab(), GetParam().tab);
}

TEST_F(ResultsJourney, ASiegeResultExplainsItsCountersWhileTheyAreTouched) {
    constexpr TextId kPlaysHelp{63400};
    constexpr TextId kHonor{606090010};
    const Player player = enterPlay();
    endAs(ResultType::Siege, false);
    waitForButtons(player);

    // Held, the siege count keeps its tip; let go, the tip stays a little and then goes.
    player.hold(Picture{"ui_nonpack/common_icon_walfare.png"}, 3, [&] {
        EXPECT_TRUE(player.sees(kPlaysHelp));
        saveScreenshot("results-siege-plays-tooltip");
    });
    // The finger is already up at this point. The tip must outlast it, and the check three seconds
    // later shows that it does not stay for good.
    EXPECT_TRUE(player.sees(kPlaysHelp));
    player.wait(3);
    EXPECT_FALSE(player.sees(kPlaysHelp));

    // One tip at a time.
    player.tapQuickly(player.reach(Picture{"ui_nonpack/common_icon_walfare.png"}));
    // These pauses are much shorter than the time a tip stays after its touch. The first tip would
    // still be standing by itself, so its absence means that the second one replaced it.
    player.wait(0.05f);
    player.tapQuickly(player.reach(Picture{"ui_nonpack/common_icon_rsc_honorpoint.png"}));
    player.wait(0.05f);
    EXPECT_TRUE(player.sees(kHonor));
    EXPECT_FALSE(player.sees(kPlaysHelp));
    saveScreenshot("results-siege-honor-tooltip");
}

TEST_F(ResultsJourney, TheFirstWinOfTheVillageStageMarchesTheTeamToTheVillage) {
    constexpr int kVillageStage = 5;
    constexpr TextId kWorldMap{720000011};
    const Player player = enterPlay({}, false, kVillageStage);
    // The march belongs to the stage that the global table names as the opening one. If the table
    // changes, the test stops here instead of failing later for no visible reason.
    ASSERT_EQ(templates().globals().m_multiOpenStage, kVillageStage);
    win(player);
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    waitForButtons(player);

    // Only onwards.
    EXPECT_FALSE(player.sees(kRetry));
    EXPECT_FALSE(player.sees(kWorldMap));
    // As the only button left, Next stands in the middle of the screen's width.
    EXPECT_FLOAT_EQ(player.reach(kNext).x, engine::winSize().width / 2);
    player.tap(kNext);
    // The result goes away at once while the scene is still the battle's, since the team marches
    // off on the same field before the village opens.
    EXPECT_FALSE(hud().getResultLayer());
    EXPECT_EQ(player.scene(), SceneType::Game);
    player.waitFor(SceneType::MainLobbyVillage, 10);
}

TEST_F(ResultsJourney, TheExperienceScreenNamesTheBoostsThatRaisedTheGain) {
    constexpr TextId kBoostsCaption{588};
    constexpr int kExpBoost = 230617001;
    constexpr int kHeroEventBoost = 230635001;
    constexpr int kBanner = 230504001;  // The first guild level's.
    const Player player = enterPlay({.more = [](server::World& world, server::Account&) {
        scheduleEvent(world, server::EventType::BonusExpHero, world.now() - 1000, world.now() + 3'600'000,
                      server::object({{"bonus_rate", 20}}));
    }});
    GameDataManager& me = *GameDataManager::sharedGameDataManager();
    // The boost and the guild's banner are put into the game's own data after the battle has
    // begun, but before it is won, so that they are there when the experience screen opens.
    me.UpdateBuff(BuffData::kExpBoost, {kExpBoost, me.getServerTime() + 3'600'000, 1.5});
    GuildDataManager::sharedGuildDataManager()->setMyGuildData({.m_uuid = "ravens", .m_passiveBuff = {kBanner, 0}});
    win(player);
    player.wait(0.8f);

    EXPECT_TRUE(player.sees(kBoostsCaption));
    EXPECT_TRUE(player.sees(templates().findBuffTemplate(kExpBoost)->text3_id));
    EXPECT_TRUE(player.reads("+50%"));
    EXPECT_TRUE(player.sees(templates().findBuffTemplate(kHeroEventBoost)->text3_id));
    EXPECT_TRUE(player.reads("+20%"));
    EXPECT_TRUE(player.sees(templates().findBuffTemplate(kBanner)->text3_id));
    // The guild has one banner and an empty second place. The line for the banner comes from the
    // buff's own row, which gives 2 percent.
    EXPECT_TRUE(player.reads("+2%"));
    saveScreenshot("results-experience-boosted");
}

TEST_F(ResultsJourney, ARepeatedBattleOffersOnlyTheRetryUntilTheRepeatingStops) {
    constexpr TextId kWorldMap{720000011};
    const Player player = enterPlay({}, true);
    win(player);
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    waitForButtons(player);

    const float middle = engine::winSize().width / 2;
    // The number of these captions is taken before the repeating stops, so that the button can be
    // told from the star by a difference of one instead of by a fixed count.
    const int nextMarks = player.count(kNext);  // The star that the next clear can win says it as well.
    EXPECT_FLOAT_EQ(player.reach(kRetry).x, middle);
    EXPECT_FALSE(player.sees(kWorldMap));

    // Stopping the run rearranges the open screen: Retry moves left from the middle, and the Next
    // and world map buttons come in.
    hud().endContinueBattle();
    EXPECT_LT(player.reach(kRetry).x, middle);
    EXPECT_EQ(player.count(kNext), nextMarks + 1);
    EXPECT_TRUE(player.sees(kWorldMap));
}

TEST_F(ResultsJourney, TheRepeatCountdownRetriesTheStageFromTheMap) {
    const Player player = enterPlay({}, true);
    win(player);
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    player.tap(player.reach(Picture{"result_user_xp_bg.png"}));
    // No button is tapped: the countdown itself leaves for the map, where the window of the same
    // stage opens for the next round.
    player.waitFor(SceneType::WorldMap, 30);
    player.waitFor(PopupType::StageInfo);
    EXPECT_EQ(StageManager::getInstance()->getStage(), kStage);
}

TEST_F(ResultsJourney, ARefusedPickWinsNothingAndLeavesAWayOut) {
    const Player player = enterPlay();
    // The refusal is arranged before the win, because the roulette asks for its free pick by
    // itself and the test would be too late once the result is up.
    server().arrange(Command::PlusReward, {.error = server::Error::NotAllowed});
    win(player);
    player.waitFor(PopupType::Message, 30);
    player.pressBack();
    waitForButtons(player);
    // The box was picked on the screen but not granted, so it must not be marked as won, and the
    // buttons still have to appear after the message is closed.
    EXPECT_EQ(player.count(kWon), 0);
    EXPECT_TRUE(player.sees(kRetry));
}

TEST_F(ResultsJourney, TheLastBoxIsWonOnlyWhenTheServerGrantsIt) {
    const Player player = enterPlay({.diamonds = 1000});
    win(player);
    // The free pick is the first, so paid picks 2 to 4 make four boxes won and leave one. Each
    // round waits for the buttons, as they take no taps while a pick runs.
    for (int pick = 2; pick <= 4; ++pick) {
        waitForButtons(player);
        player.tap(kOneMore);
    }
    waitForButtons(player);

    // With one box left, taking all is over, even after a popup has had the screen enabled again.
    hud().getResultLayer()->enableLayer();
    player.wait(1.5f);
    // The tap is aimed by place at where taking all was offered. The count of four requests shows
    // that it sent none.
    player.tap(engine::winSize().center() + engine::Vec2{-140, -68});
    EXPECT_EQ(picksAsked(), 4u);

    server().arrange(Command::PlusReward, {.error = server::Error::NotAllowed});
    player.tap(kOneMore);
    // Closes the refusal's message, so that the next tap reaches the button.
    player.pressBack();
    EXPECT_EQ(player.count(kWon), 4);
    player.tap(kOneMore);
    // The arranged refusal was used up by the tap before, so this pick is granted and the fifth
    // box is won.
    EXPECT_EQ(player.count(kWon), 5);
}

TEST_F(ResultsJourney, ADefeatReturnsHeartsAndOffersTheStageBefore) {
    const Player player = enterPlay();
    game().gameOver(false);
    // A defeat goes straight to its result: no experience screen stands in between, so there is
    // nothing to tap through.
    waitForButtons(player);
    saveScreenshot("results-defeat");
    EXPECT_TRUE(player.sees(kReturned));
    EXPECT_TRUE(player.sees(kPrevious));
    // The roulette belongs to a win, so its free pick must not have been asked for.
    EXPECT_EQ(picksAsked(), 0);
}

TEST_F(ResultsJourney, ADayBossRetryShortOfBattlePointsIsGreyedUntilTheyAreBought) {
    constexpr TextId kDayTile{85006};
    constexpr TextId kStart{8904};
    // The seed holds 7 battle points. The first start takes 5 and leaves 2, short of a second one,
    // which is what greys the button.
    constexpr int kCost = 5;
    const Player player =
        logIn({.stage = 40,
               .more = [](server::World&,
                          server::Account& account) { account.resources[server::Resource::BattlePoint] = kCost + 2; },
               .scene = SceneType::WorldMap});
    player.passAnnouncements();
    player.tap(Picture{"b_menu_boss_normal.png"});
    player.waitFor(PopupType::BossModeLink);
    player.waitFor(kDayTile);
    player.wait(1);
    player.tap(kDayTile);
    player.waitFor(SceneType::Dayboss);
    player.passAnnouncements();
    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    player.waitUntil([] { return game().isPlaying(); }, "play");
    game().gameOver(false);
    // The comma runs skipDialogues on each poll and then gives the result of sees, so that
    // dialogues coming up after the defeat cannot block the wait.
    player.waitUntil([&] { return player.skipDialogues(), player.sees(kRetry); }, "the result", 60);
    waitForButtons(player);

    // The caption is searched for again at each use instead of being kept as a pointer, so it
    // stays valid even if a refresh builds the buttons anew.
    const auto retry = [] { return Target{kRetry}.findAll().at(0); };
    EXPECT_EQ(retry()->getParent()->getOpacity(), 50);
    EXPECT_EQ(retry()->getColor(), palette::kRed);

    ResourceManager::getInstance()->SetResource(ResourceType::BattlePoint, kCost * 2);
    server().edit(
        [](server::World&, server::Account& account) { account.resources[server::Resource::BattlePoint] = kCost * 2; });
    // Changing the amount does not repaint the open screen. This call makes it compare the 10
    // points with the cost of 5 again and light the button.
    hud().refreshResource();
    EXPECT_EQ(retry()->getParent()->getOpacity(), 255);
    EXPECT_EQ(retry()->getColor(), palette::kWhite);
    player.tap(kRetry);
    // The first start was the one from the lobby, so a second request shows that the retry really
    // began another battle.
    player.waitUntil([&] { return server().requests(Command::DayBossStart).size() == 2; }, "the second start");
}

TEST_F(ResultsJourney, TheArenaCountsItsPointsBeforeItOffersItsButtons) {
    const Player player = enterPlay();
    ArenaManager& arena = *ArenaManager::sharedInstance();
    Json::Value opponent;
    opponent["uuid"] = "rival";
    opponent["level"] = 14;
    opponent["name"] = "Ingrid";
    arena.setEnemyInfo(opponent);
    arena.setMyArenaPoint(1234);
    // The total of 1234 already includes these 34, so the screen has to count from 1234 - 34 =
    // 1200 up to 1,234.
    arena.setMyAddArenaPoint(34);
    arena.setMyOldRanking(12);
    arena.setMyRanking(9);
    arena.setAddGold(500);
    arena.setMyCurRelayWinCount(3);
    endAs(ResultType::Arena, true);
    player.wait(1.2f);
    EXPECT_TRUE(player.reads("1,200"));
    // While the count is still at its start, no way out is offered. The wait that follows ends
    // when the button comes.
    EXPECT_FALSE(player.sees(kLeave));
    player.waitFor(kLeave);
    EXPECT_TRUE(player.reads("1,234"));
    EXPECT_TRUE(player.sees("Ingrid"));
    EXPECT_TRUE(player.sees("3")) << "the wins in a row, on the plate";
    waitForButtons(player);
    saveScreenshot("results-arena");

    // The arena counter's plus stays as the screen found it, whatever the points do afterwards.
    const Picture plus{"ui_nonpack/header_rsc_btn.png"};
    const int pluses = player.count(plus);
    ResourceManager& resources = *ResourceManager::getInstance();
    // Switches between having points and having none, whichever the account began with, so the
    // refresh meets a real change and the number of pluses could have moved.
    resources.SetResource(ResourceType::ArenaPoint, resources.GetResource(ResourceType::ArenaPoint) > 0 ? 0 : 5);
    hud().refreshResource();
    EXPECT_EQ(player.count(plus), pluses);

    // The opponent's card opens the menu of what can be done with her; a touch elsewhere closes it.
    OtherUserCommunityManager& community = *OtherUserCommunityManager::sharedOtherUserCommunityManager();
    // The opponent's name is on the card, so tapping it opens the menu. The touch that closes it
    // lands on a bare point away from the card.
    player.tap("Ingrid");
    EXPECT_TRUE(community.isEnablePopup());
    EXPECT_FALSE(arena.isArenaMode());
    player.tap(engine::Vec2{300, 150});
    EXPECT_FALSE(community.isEnablePopup());

    player.tap(kLeave);
    player.waitFor(SceneType::ArenaLobby);
}

TEST_F(ResultsJourney, APlaceWonOnTheBoardReadsAsARiseAndAPlaceLostAsAFall) {
    const Picture up{"ui_nonpack/common_upgrade_arrow.png"};
    const Picture down{"ui_nonpack/common_upgrade_arrow_down.png"};
    const Player player = enterPlay();

    // No score gained keeps the points row on its level arrow, so the one rising arrow is the rank's.
    WorldBossManager& boss = *WorldBossManager::getInstance();
    boss.setTotalScore(800);
    boss.setAddScore(0);
    // Zero means no rank, not a place above the first. Going from 0 to 1 must read as a rise,
    // though the number grew as it does when a place is lost.
    boss.setOldMyRanking(0);
    boss.setMyRanking(1);
    endAs(ResultType::WorldBoss, true);
    waitForButtons(player);
    EXPECT_EQ(player.count(up), 1);
    EXPECT_FALSE(player.sees(down));
    saveScreenshot("results-world-boss-first-rank");
    hud().getResultLayer()->setDelete(true);
    player.waitUntil([] { return !hud().getResultLayer(); }, "the screen's removal");

    // A won siege rises in points and, from no rank, in rank.
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->setWarfareTemplateIDForMultiResult(670303001);
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->setMyRanking(5);
    MultiGameManager::sharedInstance()->setCurRanking(0);
    endAs(ResultType::Siege, true);
    waitForButtons(player);
    // One arrow is for the points and one for the rank, which went from none to fifth.
    EXPECT_EQ(player.count(up), 2);
    EXPECT_FALSE(player.sees(down));
    saveScreenshot("results-siege-first-rank");
    hud().getResultLayer()->setDelete(true);
    player.waitUntil([] { return !hud().getResultLayer(); }, "the screen's removal");

    // A lost siege that takes the last points drops the player off the board: a fall, and no place to read.
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->setMyRanking(0);
    MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->setMyScore(0);
    MultiGameManager& siege = *MultiGameManager::sharedInstance();
    // The player held place 7 with 12 points and now has neither. The rank's number drops from 7
    // to 0, as it would on a climb, yet it has to read as a fall.
    siege.setCurRanking(7);
    siege.setCurScore(12);
    siege.getEnemyInfoPointer()->m_name = "Hakon";
    siege.getEnemyInfoPointer()->m_level = 24;
    endAs(ResultType::Siege, false);
    waitForButtons(player);
    EXPECT_EQ(player.count(down), 2) << "points and rank";
    EXPECT_FALSE(player.sees(up));
    // With no place left, the rank must show a dash: neither a number for zero nor the old place
    // left standing from the count.
    EXPECT_FALSE(player.reads("#0"));
    EXPECT_FALSE(player.reads("#7")) << "a fall counted to no place";
    EXPECT_TRUE(player.sees("-"));
    saveScreenshot("results-siege-off-the-board");
}

/// A kind of battle that ends on the campaign's field: what its screen says and offers.
struct Ending {
    ResultType type;
    bool win;
    const char* word;  // Of the plate's title.
    std::vector<Target> shown;
    std::vector<TextId> absent;
    bool rewardRow = false;  // Or else the plate has no band for one.
};

// Gives GoogleTest a readable parameter: the kind's number and whether it was won.
std::ostream& operator<<(std::ostream& out, const Ending& ending) {
    return out << static_cast<int>(ending.type) << (ending.win ? " won" : " lost");
}

struct ResultsJourneyEnding : ResultsJourney, testing::WithParamInterface<Ending> {};

INSTANTIATE_TEST_SUITE_P(
    Kinds, ResultsJourneyEnding,
    testing::Values(Ending{ResultType::Quest, true, "victory", {kLeave}, {kRetry}},
                    Ending{ResultType::Quest, false, "lose", {kLeave, kRetry}, {}},
                    Ending{ResultType::ChapterBoss, true, "success", {kLeave, Picture{"boss_big_plant.png"}}, {kRetry}},
                    Ending{ResultType::DayBoss, false, "fail", {kLeave, kRetry}, {}, true},
                    Ending{ResultType::GuildRaid, false, "fail", {kLeave}, {kRetry}},
                    Ending{ResultType::WorldBoss, false, "finished", {kLeave, kRetry}, {}, true},
                    Ending{ResultType::Siege,
                           true,
                           "victory",
                           {kLeave, kNextSiege, Picture{"ui_nonpack/multi_tiericon_03.png"}},
                           {kRetry},
                           true},
                    Ending{ResultType::FriendlyArena, false, "lose", {kLeave}, {kRetry}},
                    Ending{ResultType::FriendlySiege, true, "victory", {kLeave}, {kNextSiege}},
                    Ending{ResultType::Temple, false, "lose", {kLeave, kPreviousFloor}, {kRetry}, true}));

TEST_P(ResultsJourneyEnding, EveryKindOfBattleEndsOnItsOwnScreenWithAWayOut) {
    const Ending& ending = GetParam();
    const Player player = enterPlay();
    // The values for every kind are set in each run, whichever kind is under test, so that each
    // screen finds its own part and the rows need no setup of their own.
    BigBossManager::getInstance()->setSelectedBigBossData("boss", 280201001, 600, 1000, 0);
    auto* standing = MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
    standing->setWarfareTemplateIDForMultiResult(670303001);  // Silver, of the third grade.
    standing->setMyScore(130);
    standing->setMyRanking(5);
    MultiGameManager& siege = *MultiGameManager::sharedInstance();
    siege.setCurRanking(7);
    MultiEnemyInfo& defender = *siege.getEnemyInfoPointer();
    defender.m_uuid = "rival";
    defender.m_name = "Hakon";
    defender.m_level = 24;
    // The battle was started as a campaign stage. endAs exchanges the stage for one of the tested
    // kind before it opens the screen.
    endAs(ending.type, ending.win);
    waitForButtons(player);

    // The word from the row completes the picture's name: "victory" gives
    // result_title_text_victory_kr.png.
    EXPECT_TRUE(player.sees(Picture{fmt::format("result_title_text_{}_kr.png", ending.word)}));
    for (const Target& target : ending.shown) EXPECT_TRUE(player.sees(target)) << target.describe();
    for (const TextId text : ending.absent) EXPECT_FALSE(player.sees(text)) << static_cast<int>(text);
    // Comparing the two truths checks both sides at once: the line of plays left must be there for
    // the world boss and the siege, and absent for the other kinds.
    EXPECT_EQ(player.sees(kPlaysLeft), ending.type == ResultType::WorldBoss || ending.type == ResultType::Siege);
    EXPECT_FALSE(player.sees(kHudBand)) << "the battle's HUD under its result";
    EXPECT_EQ(player.sees(Picture{"result_reward_bg.png"}), ending.rewardRow) << "the plate's reward band";
    if (ending.type == ResultType::ChapterBoss) {
        const engine::Node* frame = Target{Picture{"ui_nonpack/b_monster_bg.png"}}.findAll().at(0);
        const engine::Node* name = Target{"Devouring Vine"}.findAll().at(0);
        // The bounding box takes the node's scale into account, so a long name passes when it has
        // been shrunk to fit.
        EXPECT_LE(name->getBoundingBox().width, frame->getBoundingBox().width) << "the boss's name within its frame";
    }
    saveScreenshot(fmt::format("results-kind-{}-{}", static_cast<int>(ending.type), ending.win ? "won" : "lost"));

    player.tap(kLeave);
    // Each kind leads somewhere different, so any scene other than the battle counts as a way out.
    player.waitUntil([&] { return player.scene() != SceneType::Game; }, "a way out");
}

TEST_F(ResultsJourney, TheRewardCaptionStandsByWinOrDefeatAndTheIconsBesideIt) {
    constexpr TextId kLoot{303};
    // What the screen is given, followed by where its caption must stand. With an anchor of 0.5
    // the text is centred on x, and with 1 it ends there, so the caption of the returned hearts
    // runs up to 130 and leaves the room beyond it to the icon.
    struct Case {
        const char* what;
        ResultType type;
        bool won;
        int stageGold;
        ResultData::Reward prize;
        ResourceType returned;
        TextId caption;
        engine::Vec2 at;
        float anchorX;
    };
    const ResultData::Reward coins{RewardKind::Gold, 0, 40};
    const Player player = enterPlay();
    for (const Case& c : {
             Case{"a stage won for its gold alone", ResultType::Single, true, 120, {}, {}, kLoot, {104, 78}, 0.5f},
             Case{"a stage won for a prize and gold", ResultType::Single, true, 120, coins, {}, kLoot, {104, 78}, 0.5f},
             Case{"a stage lost that gives nothing back", ResultType::Single, false, 0, {}, {}, kLoot, {120, 78}, 0.5f},
             Case{"a stage lost that gives its hearts back",
                  ResultType::Single,
                  false,
                  0,
                  {},
                  ResourceType::Heart,
                  kReturned,
                  {130, 78},
                  1},
             Case{"a chapter boss's gold", ResultType::ChapterBoss, true, 0, {}, {}, kLoot, {120, 78}, 0.5f},
             Case{"a world boss's gold and first prize",
                  ResultType::WorldBoss,
                  true,
                  0,
                  coins,
                  {},
                  kLoot,
                  {104, 78},
                  0.5f},
         }) {
        // All the cases share one battle and one loop, so a failure needs the case's description
        // beside it to be understood.
        SCOPED_TRACE(c.what);
        ResultData& outcome = hud().getResultData();
        // The result data is one object that the screens share. It is emptied first, or a prize or
        // returned hearts of the case before would show up in this one.
        outcome = {};
        outcome.win = c.won;
        outcome.stageRewardAmount = c.stageGold;
        outcome.firstReward = c.prize;
        outcome.returnResourceType = c.returned;
        outcome.returnResourceAmount = c.returned == ResourceType::None ? 0 : 3;
        // Both bosses get their gold in each round, though just the tested kind's screen has a use
        // for it. Result data does not carry this amount, so it is set in the managers.
        BigBossManager::getInstance()->setAddGold(250);
        WorldBossManager::getInstance()->setAddGold(250);
        endAs(c.type, c.won);
        player.waitFor(c.caption);
        player.wait(1);  // Past the caption's slide in, before the roulette's first pick.
        const std::vector<engine::Node*> captions = Target(c.caption).findAll();
        // A second caption, say from a screen that has not gone yet, would make the position
        // ambiguous, so exactly one is required before it is measured.
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_EQ(captions.front()->getPosition(), c.at);
        EXPECT_EQ(captions.front()->getAnchorPoint().x, c.anchorX);
        // The conditions pick the first case alone, so one picture is saved for the whole loop.
        if (c.type == ResultType::Single && c.won && c.prize.kind == RewardKind::None) saveScreenshot("results-loot");
        hud().getResultLayer()->setDelete(true);
        player.waitUntil([] { return !hud().getResultLayer(); }, "the screen's removal");
    }
}

}  // namespace
