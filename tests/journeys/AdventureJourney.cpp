// The beginner adventure's goal board and its guide, and the advice book.
#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "popups/rewards/PopupAdventureAlarmWindow.h"
#include "popups/rewards/PopupAdventureWindow.h"
#include "popups/stages/PopupAdviceWindow.h"
#include "rig/RigAniNode.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/guidance/AdviceButtons.h"

namespace {

// Texts are named by id, so a tap or a check finds its button without depending on the wording
// that the tables give it.
constexpr TextId kOk{610};
constexpr TextId kGo{720000317};
constexpr TextId kReceive{313};
constexpr TextId kLevelTooLow{720000604};
constexpr TextId kStageNotCleared{720000605};
constexpr TextId kFirstStepTitle{730100002};
constexpr TextId kSecondStepTitle{730100012};
constexpr TextId kIntroduction{720000809};
constexpr TextId kToTheGoals{720000810};
constexpr TextId kSeeGoals{720000383};
constexpr TextId kCover{720000746};
constexpr TextId kCampaign{731000001};
constexpr TextId kHeroes{731000025};

// Pictures serve as targets the same way, for buttons and marks that are found by their sprite
// rather than by a text.
const Picture kClose{"b_menu_header_close_normal.png"};
const Picture kLocked{"adventure_locked.png"};
// Both page arrows of the advice book match this picture, so it takes nth() to tell them apart:
// nth(0) goes a page back, nth(1) a page on.
const Picture kNextPage{"stageinfo_stagenavi_prev_normal.png"};

// Steps are counted from 0, so the last one is kSteps - 1 = 19. The board's first test checks this
// count against the manager before relying on it.
constexpr int kSteps = 20;
constexpr int kArcher = 110103011;
// The battle test plays this stage with an account seeded one stage further, at 6.
constexpr int kClearedStage = 5;
// What the reward of step 0 adds to the server's diamonds. It is compared as a difference, so the
// seed's starting amount does not matter.
constexpr int kFirstStepDiamonds = 20;

AdventureDataManager& adventure() {
    return *AdventureDataManager::sharedAdventureDataManager();
}

/// The server's record of the steps: those before `current` done and paid, `current` done when `currentDone`.
Seed onStep(int current, bool currentDone, Seed seed = {}) {
    // The seed's own hook is captured before the assignment replaces it, and by value, because the
    // new hook outlives this call. It runs first, so the steps written here have the last word
    // over whatever it put under the same grades.
    seed.more = [current, currentDone, more = seed.more](server::World& world, server::Account& account) {
        if (more) more(world, account);
        // Steps are keyed by their grade as text. Indexing creates the sections that are not there
        // yet.
        Json::Value& steps = account.sections["adventure"]["steps"];
        // onStep(3, true) gives grades 0, 1 and 2 both dates and grade 3 a comp_date alone, and
        // writes nothing for grade 4 and later. With current 0 the loop writes nothing.
        for (int grade = 0; grade < current; ++grade) {
            steps[std::to_string(grade)] = server::object({{"rcnt", 1}, {"comp_date", 1}, {"reward_date", 2}});
        }
        // Without a reward_date the step is done but unpaid, which is the state in which the board
        // offers its receive button. With currentDone false no entry is written and the board
        // offers the go button instead.
        if (currentDone) steps[std::to_string(current)] = server::object({{"rcnt", 1}, {"comp_date", 1}});
    };
    return seed;
}

class AdventureJourney : public Journey {
protected:
    // Asks for the state of the steps before opening the board and settles after both, so a test
    // begins with a board that is at rest and drawn from the seeded account.
    Player openBoard(const Seed& seed) {
        const Player player = logIn(seed);
        NetworkManager::sharedNetworkManager()->requestAdventureInfo();
        player.open(PopupType::Adventure);
        player.settle();
        return player;
    }

    // Looked up afresh on each call, since the board can close between two frames. It yields null
    // when the board is not open, so a condition that may outlast the board has to check it first.
    static PopupAdventureWindow* board() {
        return PopupManager::sharedPopupManager()->findPopupAs<PopupAdventureWindow>(PopupType::Adventure);
    }

    // As with board(), the pointer is fetched for each check and not kept across taps that may
    // close the book.
    static PopupAdviceWindow* book() {
        return PopupManager::sharedPopupManager()->findPopupAs<PopupAdviceWindow>(PopupType::Advice);
    }

    /// Receives the reward that waits and watches the marker walk on to the next step.
    void receiveAndWatch(const Player& player, bool withGoods = true) {
        player.tap(kReceive);
        // A reward without goods to show opens no Acquire popup, and waiting for one would fail
        // the test. Such callers pass false.
        if (withGoods) {
            player.waitFor(PopupType::Acquire);
            player.tap(kOk);
        }
        // The two waits must stay in this order. Right after the tap the board may not be locked
        // yet, and waiting only for an unlocked board would then succeed before the marker had
        // moved at all.
        player.waitUntil([] { return board() && board()->isLocked(); }, "the marker to set off", 5);
        // A board that has closed counts as finished too, which also keeps the condition from
        // reaching through null.
        player.waitUntil([] { return !board() || !board()->isLocked(); }, "the next step to break open");
        player.settle();
    }
};

// Plain geometry through static functions, so this test needs no login and no fixture.
TEST(AdventureBoard, ItsPathWindsByRowsOfThreeAndKeepsTheCurrentStepInSight) {
    using Board = PopupAdventureWindow;
    // Each row down takes 57 off the corner's height. Step 4 lies two rows below the first, 354 -
    // 114 = 240, step 7 three rows, 354 - 171 = 183, and step 11 five rows, 354 - 285 = 69.
    EXPECT_EQ(Board::boardHeight(12), 354);
    EXPECT_EQ(Board::boardHeight(11), 354);  // The last row has room to spare.
    EXPECT_EQ(Board::cellCorner(11, 12), (engine::Vec2{122, 69}));
    EXPECT_EQ(Board::cellCorner(0, 12), (engine::Vec2{0, 354}));
    EXPECT_EQ(Board::cellCorner(4, 12), (engine::Vec2{122, 240}));
    EXPECT_EQ(Board::cellCorner(7, 12), (engine::Vec2{0, 183}));

    using enum Board::Direction;
    // The path enters two steps to the right, two down along the right edge, two to the left and
    // two down along the left edge. Steps 1 to 8 are thus one full round, and step 0 is entered
    // from nowhere.
    const std::vector<Board::Direction> into{None, Right, Right, DownRight, DownRight, Left, Left, DownLeft, DownLeft};
    for (int index = 0; index < static_cast<int>(into.size()); ++index) {
        EXPECT_EQ(Board::directionInto(index), into[index]) << "step " << index;
    }

    // The numbers fit a view 226 high. Aligning the board's top with the view's top takes 226 -
    // 354 = -128, 226 - 590 = -364 and 226 - 118 = 108, while 0 aligns the lower ends.
    EXPECT_EQ(Board::offsetFor(354, 354), -128);  // The first step's top stands 148 above the bottom of the view.
    EXPECT_EQ(Board::offsetFor(69, 354), 0);      // Not past the board's lower end,
    EXPECT_EQ(Board::offsetFor(590, 590), -364);  // nor past its upper end.
    EXPECT_EQ(Board::offsetFor(100, 118), 108);   // A short board stays at its top.
}

TEST(AdviceMenu, ItIsTallEnoughForItsTopicsAndTheOpenOnesSubtopics) {
    // Both heights return in the paging test: 408 with a topic of four subtopics open and 308 with
    // the topics closed, a difference of 100.
    EXPECT_EQ(PopupAdviceWindow::menuHeight(5, 4), 408);
    EXPECT_EQ(PopupAdviceWindow::menuHeight(2, 0), 308);
}

TEST_F(AdventureJourney, TheCurrentStepsGoButtonLeadsToWhereItIsDone) {
    const Player player = openBoard({});
    // Asserted rather than expected, because the tests of the last two steps work out their grades
    // from kSteps.
    ASSERT_EQ(adventure().getCount(), kSteps);
    EXPECT_EQ(board()->getShownStep(), 0);
    EXPECT_TRUE(player.sees(kFirstStepTitle));
    EXPECT_TRUE(player.reads("(0/1)"));
    EXPECT_TRUE(player.sees(kGo));
    // Go and receive stand for the two states of the current step, unfinished and unpaid, so
    // seeing one goes with the other being absent.
    EXPECT_FALSE(player.sees(kReceive));
    saveScreenshot("adventure-board");

    // A locked step plays its click and shows nothing new.
    player.tap(Target(kLocked).nth(0));
    EXPECT_EQ(board()->getShownStep(), 0);

    player.tap(kGo);
    player.waitFor(SceneType::WorldMap);
    // The world map is told which stage to point out through the cookies, so arriving at the right
    // scene is only half of what the button has to do.
    EXPECT_EQ(CookieManager::sharedCookieManager()->getAdventureStage(), 2);
    EXPECT_FALSE(player.sees(PopupType::Adventure));
}

/// Where a step's go button leads: a screen, or a popup over the one the player is on.
struct Destination {
    // The step to make current, counted from 0.
    int grade;
    // Stays at the blank scene for steps that open a popup, which is also the scene those cases
    // expect the player to be on still.
    SceneType scene = kBlankScene;
    PopupType popup = PopupType::None;
    // -1 means that the inventory's tab is not looked at; 0 is a real tab and cannot serve for
    // that.
    int inventoryMenu = -1;
    // High enough for the steps listed below. The case of grade 8 overrides it with 4.
    int level = 20;
};

// Adds a parameter to the board's fixture, so that openBoard and board() serve each destination in
// the list.
class AdventureJourneyGoing : public AdventureJourney, public testing::WithParamInterface<Destination> {};

INSTANTIATE_TEST_SUITE_P(Steps, AdventureJourneyGoing,
                         testing::Values(Destination{.grade = 1, .scene = SceneType::Shop},
                                         Destination{.grade = 2, .scene = SceneType::Inventory, .inventoryMenu = 0},
                                         Destination{.grade = 3, .scene = SceneType::Inventory, .inventoryMenu = 1},
                                         Destination{.grade = 4, .scene = SceneType::TeamSettingTank},
                                         Destination{.grade = 5, .popup = PopupType::IntegratedReward},
                                         Destination{.grade = 6, .scene = SceneType::AltarOfHeros},
                                         Destination{.grade = 7, .scene = SceneType::Forge},
                                         Destination{.grade = 8, .scene = SceneType::MainLobbyVillage, .level = 4},
                                         Destination{.grade = 9, .popup = PopupType::MagicShop},
                                         Destination{.grade = 10, .scene = SceneType::TempleLobbyNew},
                                         Destination{.grade = 12, .scene = SceneType::ArenaLobby},
                                         Destination{.grade = 11, .scene = SceneType::MainLobbyVillage},
                                         Destination{.grade = 13, .popup = PopupType::Achievement},
                                         Destination{.grade = 14, .scene = SceneType::Dayboss},
                                         Destination{.grade = 15, .scene = SceneType::MultiCommandCenter},
                                         Destination{.grade = 16, .scene = SceneType::ChapterBoss},
                                         Destination{.grade = 18, .scene = SceneType::WorldMap},
                                         Destination{.grade = 19, .scene = SceneType::WorldBossLobby}));

TEST_P(AdventureJourneyGoing, TheGoButtonOpensWhatTheStepAsksFor) {
    const Destination& to = GetParam();
    // The step is left undone so that the go button shows, and level and stage are seeded high
    // enough that no message about a missing requirement comes up instead of the destination.
    const Player player = openBoard(onStep(to.grade, false, {.level = to.level, .stage = 30, .things = {kArcher}}));
    player.tap(kGo);
    EXPECT_FALSE(player.sees(PopupType::Adventure));
    // Grades 2 and 3 both lead to the inventory, so the scene alone could not tell them apart. The
    // selected tab does, 0 for the one and 1 for the other.
    if (to.inventoryMenu >= 0) {
        EXPECT_EQ(TeamUIManager::sharedTeamUIManager()->getInventorySelectedMenu(), to.inventoryMenu);
    }
    if (to.popup != PopupType::None) {
        player.waitFor(to.popup);
        // A popup opens over the scene the player is on, so the scene must not have changed.
        EXPECT_EQ(player.scene(), kBlankScene);
    } else {
        player.waitFor(to.scene);
    }
}

TEST_F(AdventureJourney, ADoneStepPaysItsRewardOnceAndTheNextOneBreaksOpen) {
    const Player player = openBoard(onStep(0, true));
    EXPECT_TRUE(player.sees(kReceive));
    EXPECT_FALSE(player.sees(kGo));
    // Read before the reward is taken, so that the later check measures what this one reward
    // added.
    const int diamonds = server().amount(server::Resource::Diamond);
    saveScreenshot("adventure-reward-waiting");

    receiveAndWatch(player);
    // Asserted because the next line indexes the first request. One request in the list also means
    // that the step was not paid for twice.
    ASSERT_EQ(server().requests(Command::AdventureReward).size(), 1u);
    EXPECT_EQ(server().requests(Command::AdventureReward)[0]["data"]["grade"], 0);
    EXPECT_EQ(server().amount(server::Resource::Diamond), diamonds + kFirstStepDiamonds);
    EXPECT_EQ(adventure().getCurAdventureIndex(), 1);
    EXPECT_EQ(board()->getShownStep(), 1);
    // The board must take taps again after the marker's walk, during which it was locked.
    EXPECT_TRUE(board()->isEnable());
    EXPECT_TRUE(player.sees(kSecondStepTitle));
    EXPECT_TRUE(player.sees(kGo));
    saveScreenshot("adventure-next-step");

    // One press of the back key leaves no popup at all, which shows that the acquired goods are
    // gone as well as the board.
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

// A war machine, say, opens a popup of its own and never the acquired goods.
TEST_F(AdventureJourney, ARewardThatOpensNoAcquiredGoodsStillMovesTheMarkerOn) {
    const Player player = openBoard(onStep(0, true));
    // The prepared reply carries no rewards but marks grade 0 as paid and lists grade 1 as not
    // begun. The marker has to move on from that list alone.
    server().answerWith(Command::AdventureReward,
                        R"({"rewards": [],
                            "beginner_adventure_list": [{"grade": 0, "rcnt": 1, "comp_date": 1, "reward_date": 2},
                                                        {"grade": 1, "rcnt": 0}]})");
    receiveAndWatch(player, false);
    EXPECT_EQ(adventure().getCurAdventureIndex(), 1);
    EXPECT_EQ(board()->getShownStep(), 1);
    EXPECT_TRUE(board()->isEnable());
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(AdventureJourney, ARefusedRewardShowsItsErrorAndLeavesTheStepToReceive) {
    const Player player = openBoard(onStep(0, true));
    // The request is sent and refused, so the client must not count the step as paid on the
    // strength of the tap.
    server().arrange(Command::AdventureReward, {.error = server::Error::NotAllowed});
    player.tap(kReceive);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    // The board has to recover completely once the message is closed: enabled, not locked, and
    // still offering the same reward for another try.
    EXPECT_TRUE(board()->isEnable());
    EXPECT_FALSE(board()->isLocked());
    EXPECT_TRUE(player.sees(kReceive));
    EXPECT_EQ(adventure().getCurAdventureIndex(), 0);
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(AdventureJourney, AHeroThatDoesNotFitTheBarracksIsNotAskedFor) {
    // The step whose reward is a hero, which needs room in the barracks.
    constexpr int kHeroStep = 8;
    Seed full{.level = 8};
    // onStep chains this hook in front of its own, so the barracks are filled first and the steps
    // are written afterwards.
    full.more = [](server::World& world, server::Account& account) {
        server::Inventory inventory(world, account);
        while (inventory.unitRoom() > 0) inventory.grant(kArcher);
    };
    const Player player = openBoard(onStep(kHeroStep, true, full));
    player.tap(kReceive);
    // The player may be offered more room or merely told that there is none; the test accepts
    // either popup.
    EXPECT_TRUE(player.sees(PopupType::AskExtendUnitInventory) || player.sees(PopupType::Message));
    // The room is checked before anything is sent. No request goes out, and the step stays current
    // with its reward still to be received.
    EXPECT_TRUE(server().requests(Command::AdventureReward).empty());
    EXPECT_EQ(adventure().getCurAdventureIndex(), kHeroStep);
}

TEST_F(AdventureJourney, TheGoButtonFirstAsksForTheLevelAndTheStageTheStepNeeds) {
    {
        // The daily gifts' step asks for level 2.
        const Player player = openBoard(onStep(5, false, {.level = 1}));
        player.tap(kGo);
        EXPECT_TRUE(player.sees(kLevelTooLow));
        // The message has to name the level that is missing, not just say that the level is too
        // low.
        EXPECT_TRUE(player.reads("level 2"));
        player.tap(kOk);
        // Closing the message returns to the board, which was not closed by the refused go.
        EXPECT_TRUE(player.sees(PopupType::Adventure));
    }
}

TEST_F(AdventureJourney, TheBoardsStateComingInUnderItsMessageLeavesTheBoardDeafToTaps) {
    const Player player = openBoard(onStep(5, false, {.level = 1}));
    // The position is taken while nothing covers the close button. Later the tap goes to this bare
    // point, since the button itself lies under the message by then.
    const engine::Vec2 close = player.reach(kClose);
    player.tap(kGo);
    ASSERT_TRUE(player.sees(kLevelTooLow));
    // The state's late reply draws the board again beneath the message.
    NetworkManager::sharedNetworkManager()->requestAdventureInfo();
    player.settle();
    // Had the redrawn board started to listen again, this tap would close it from beneath the
    // message.
    player.tap(close);
    EXPECT_TRUE(player.sees(PopupType::Adventure));
    EXPECT_TRUE(player.sees(kLevelTooLow));
    // With the message gone the same button works, so the deafness lasts only as long as the board
    // is covered.
    player.tap(kOk);
    player.tap(kClose);
    EXPECT_FALSE(player.sees(PopupType::Adventure));
}

TEST_F(AdventureJourney, AStepWhoseStageIsTheHighestReachedSaysWhichStageToWin) {
    // The temple's step asks for level 6 and the campaign past stage 9.
    const Player player = openBoard(onStep(10, false, {.level = 6, .stage = 9}));
    player.tap(kGo);
    EXPECT_TRUE(player.sees(kStageNotCleared));
    // Stage 9 is reached but has to be passed, so the message names the one after it, the tenth
    // stage of the first chapter.
    EXPECT_TRUE(player.reads("1-10"));
    saveScreenshot("adventure-stage-needed");
    player.tap(kOk);
    EXPECT_TRUE(player.sees(PopupType::Adventure));
    EXPECT_EQ(player.scene(), kBlankScene);
}

TEST_F(AdventureJourney, TheStageToReachAfterAChaptersLastIsTheNextChaptersFirst) {
    logIn({});
    // A chapter holds ten stages and the function names the one after its argument. 9 gives the
    // tenth stage of chapter 1, 10 the eleventh overall and so 2-1, and 25 the twenty-sixth, which
    // is 3-6.
    EXPECT_EQ(PopupAdventureWindow::stageToReach(9), "1-10");
    EXPECT_EQ(PopupAdventureWindow::stageToReach(10), "2-1");
    EXPECT_EQ(PopupAdventureWindow::stageToReach(25), "3-6");
}

TEST_F(AdventureJourney, TheLastStepBreaksOpenInGold) {
    // Grade 18 is done and unpaid, so receiving its reward breaks open grade 19, the last one.
    const Player player = openBoard(onStep(kSteps - 2, true));
    player.tap(kReceive);
    player.waitFor(PopupType::Acquire);
    player.tap(kOk);
    // Caught while the effect is still playing, because the name and the position checked below
    // belong to that moment.
    player.waitUntil([] { return board()->getBreakEffect() != nullptr; }, "the last step to break open", 5);
    EXPECT_EQ(board()->getBreakEffect()->getName(), "beginner_brake_001_02");
    // The board has scrolled on with the marker, so that the step breaking open is clear of the last reward's plaque.
    const engine::Node* plaque = Target(Picture{"adventure_bg_lastreward.png"}).findAll().at(0);
    // The bounding box is in the coordinates of the plaque's parent, so it is the parent that
    // converts it. The top is y plus height, as y grows upwards.
    const engine::Rect plaqueBox = plaque->getBoundingBox();
    const engine::Vec2 plaqueTop =
        plaque->getParent()->convertToWorldSpace({plaqueBox.x, plaqueBox.y + plaqueBox.height});
    const RigAniNode* effect = board()->getBreakEffect();
    // The effect's node stands 25 above the bottom of its cell, which is taken off before
    // converting. Both points are then in world space and can be compared.
    const engine::Vec2 cellBottom =
        effect->getParent()->convertToWorldSpace(effect->getPosition() - engine::Vec2{0, 25});
    EXPECT_GT(cellBottom.y, plaqueTop.y);
    saveScreenshot("adventure-last-unlock");
    // The lock is released when the animation is over, and only then does the board show the last
    // step as the current one.
    player.waitUntil([] { return !board()->isLocked(); }, "the board to be drawn again");
    EXPECT_EQ(board()->getShownStep(), kSteps - 1);
    EXPECT_TRUE(player.sees(Picture{"adventure_list_bg_normal_lastreward.png"}));
}

TEST_F(AdventureJourney, TheLastRewardClosesTheBoard) {
    // No step follows grade 19, so there is no walk of the marker to watch, and receiveAndWatch
    // would wait for a lock in vain.
    const Player player = openBoard(onStep(kSteps - 1, true));
    saveScreenshot("adventure-last-step");
    player.tap(kReceive);
    player.waitFor(PopupType::Acquire);
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Adventure));
    // The end is recorded twice, for the reward and for its effect, and both have to be set by the
    // time the board has closed.
    EXPECT_TRUE(adventure().isFinishReward());
    EXPECT_TRUE(adventure().isFinishEffect());
}

TEST_F(AdventureJourney, TheIntroductionAndTheGuidesBalloonLeadToTheBoard) {
    // Step 1 is done and has not been announced, which gives the guide something to tell once the
    // introduction is over.
    const Player player = logIn(onStep(1, true, {.adventureAnnounced = false}));
    EXPECT_FALSE(adventure().getCurAdventureData()->m_alarmShown);
    // This flag decides which of its two forms the popup takes. Answering the introduction clears
    // it, so opening the same popup again below brings the balloon.
    CookieManager::sharedCookieManager()->setAdventureStart(true);
    player.open(PopupType::AdventureAlarm);
    player.settle();
    EXPECT_TRUE(player.sees(kIntroduction));
    EXPECT_TRUE(player.reads("At the end of the road: Diamonds"));
    saveScreenshot("adventure-introduction");
    player.pressBack();  // It must be answered.
    EXPECT_TRUE(player.sees(kIntroduction));
    player.tap(kToTheGoals);
    player.waitFor(PopupType::Adventure);
    EXPECT_FALSE(player.sees(PopupType::AdventureAlarm));
    EXPECT_FALSE(CookieManager::sharedCookieManager()->getAdventureStart());
    player.tap(kClose);

    player.open(PopupType::AdventureAlarm);
    player.settle();
    EXPECT_FALSE(player.sees(kIntroduction));
    EXPECT_TRUE(player.reads("A new hero has answered your call!"));
    // Showing the balloon marks the step as announced. The flag was still false after the login.
    EXPECT_TRUE(adventure().getCurAdventureData()->m_alarmShown);
    saveScreenshot("adventure-balloon");
    player.tap(kSeeGoals);
    player.waitFor(PopupType::Adventure);
    EXPECT_TRUE(player.sees(kReceive));
}

TEST_F(AdventureJourney, TheGuideDoesNotGreetOnTheLoginScreens) {
    // As the login's own replies tell of a step done while the title is still up.
    constexpr const char* kStepDone = R"({"beginner_adventure_list": [
        {"grade": 0, "rcnt": 1, "comp_date": 1, "reward_date": 2}, {"grade": 1, "rcnt": 1, "comp_date": 1}]})";
    const Player player = logIn(onStep(1, true, {.adventureAnnounced = false}));
    struct Case {
        SceneType scene;
        bool greets;
    };
    // The order matters. The title screen must leave the announcement unspent, or the same step
    // would have nothing left to greet with on the second scene.
    for (const auto& [scene, greets] : {Case{SceneType::Title, false}, Case{kBlankScene, true}}) {
        SCOPED_TRACE(static_cast<int>(scene));
        player.goTo(scene);
        player.settle();
        // Prepared anew in each round, so that the same news of step 1 arrives once on each scene.
        server().answerWith(Command::BadgeInfo, kStepDone);
        NetworkManager::sharedNetworkManager()->requestBadgeInfo(true);
        player.settle();
        EXPECT_EQ(player.sees(PopupType::AdventureAlarm), greets);
        // The flag has to follow what was really shown. Set on the title screen, it would swallow
        // the greeting for good.
        EXPECT_EQ(adventure().getCurAdventureData()->m_alarmShown, greets);
    }
}

TEST_F(AdventureJourney, TheAdviceBookOpensOnItsPageAndIsPagedThrough) {
    const Player player = logIn({});
    // The three numbers are topic, subtopic and page, so the book opens in topic 1 on the first of
    // the pages.
    CookieManager::sharedCookieManager()->setAdviceInfo(1, 2, 1);  // The campaign's battles, three pages.
    player.open(PopupType::Advice);
    player.settle();
    EXPECT_EQ(book()->getPageCount(), 3);
    EXPECT_TRUE(player.reads("1 / 3"));
    saveScreenshot("advice-book");

    player.tap(Target(kNextPage).nth(1));
    EXPECT_EQ(book()->getCurrentPage(), 2);
    player.tap(Target(kNextPage).nth(1));
    EXPECT_EQ(book()->getCurrentPage(), 3);
    player.tap(Target(kNextPage).nth(1));  // Greyed out on the last page.
    EXPECT_EQ(book()->getCurrentPage(), 3);
    player.tap(Target(kNextPage).nth(0));
    EXPECT_EQ(book()->getCurrentPage(), 2);

    // Another topic opens on its first subtopic; the open one closes again onto the cover.
    player.tap(kHeroes);
    EXPECT_EQ(book()->getSelectedTopic(), 2);
    EXPECT_EQ(book()->getSelectedSubtopic(), 1);
    EXPECT_EQ(book()->getMenuView()->getContainerSize().height, 408);
    EXPECT_EQ(book()->getCurrentPage(), 1);
    saveScreenshot("advice-book-heroes");
    // Taken while the topic is open, since closing it shortens the menu by 100 and shifts its
    // content.
    const float offset = book()->getMenuView()->getContentOffset().y;
    player.tap(kHeroes);
    // -1 stands for no open topic, the state in which the cover shows.
    EXPECT_EQ(book()->getSelectedTopic(), -1);
    EXPECT_TRUE(player.sees(kCover));
    EXPECT_EQ(book()->getMenuView()->getContainerSize().height, 308);
    // With the menu back at 308 its offset may range from 0 to 0, so the result is 0 wherever the
    // open menu had been scrolled to.
    EXPECT_EQ(book()->getMenuView()->getContentOffset().y, std::clamp(offset + 100, 0.0f, 0.0f));
    player.tap(kCampaign);
    EXPECT_EQ(book()->getSelectedTopic(), 1);

    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(AdventureJourney, TheAdviceBookWithoutAStoredPageOpensOnItsCover) {
    const Player player = logIn({});
    // Without this the book would open wherever the cookies say it was last read.
    CookieManager::sharedCookieManager()->resetAdviceInfo();
    player.open(PopupType::Advice);
    player.settle();
    EXPECT_TRUE(player.sees(kCover));
    EXPECT_EQ(book()->getSelectedTopic(), -1);
    saveScreenshot("advice-cover");
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

// Read in the middle of a battle, the book stops the battle once it has slid in; the battle's own pause takes over.
TEST_F(AdventureJourney, TheAdviceBookPausesARunningBattle) {
    const Player player = logIn({.stage = kClearedStage + 1, .diamonds = 100, .things = {kArcher}});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    // initStage is given a pointer, so the copy is kept in a local that lasts until the end of the
    // test and the battle.
    StageTemplate stage = *TemplateManager::sharedTemplateManager()->findStageTemplateByStage(kClearedStage);
    StageManager::getInstance()->initStage(&stage);
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kClearedStage, false);
    player.waitFor(SceneType::Game);
    // The scene is there before the fighting starts. The book must open over a battle that is
    // running, otherwise the pause would prove nothing.
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");

    openAdviceBook(940010201, true);
    player.waitFor(PopupType::Advice);
    // The pause comes after the popup does, so finding the popup is not enough and the state is
    // waited for separately.
    player.waitUntil([] { return GameManager::sharedGameManager()->getGameState() == GameState::Pause; },
                     "the battle to pause");
    EXPECT_EQ(book()->getSelectedTopic(), 1);
    EXPECT_EQ(book()->getSelectedSubtopic(), 2);
    // The paused battle must not take the book with it: it still has to answer its own close
    // button.
    EXPECT_TRUE(book()->isEnable());
    saveScreenshot("advice-book-in-battle");
    player.tap(kClose);
    EXPECT_FALSE(player.sees(PopupType::Advice));
}

}  // namespace
