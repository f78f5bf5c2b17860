/*
 * Plays the world map, the cave, the village and a visited village through a simulated player,
 * checking what greets him, which places open and when the screen takes taps. Each test logs in an
 * account at some level and stage, sets what the managers remember, enters a scene and then acts
 * on it. The managers keep flags, the chapter and the village's scroll offset from one scene to
 * the next, so a flag has to be set before the scene that reads it is entered. The fixture's
 * helpers read positions and state straight from the current scene, and a derived fixture repeats
 * the layout tests at three window sizes.
 */
#include <map>

#include "battle/session/GameManager.h"
#include "battle/units/CharacterBase.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/ChapterScenarioManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/shop/VipDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "rig/RigAniNode.h"
#include "scenes/lobby/village/VillageNpc.h"
#include "server/model/Seasons.h"
#include "social/OtherUserCommunityManager.h"
#include "support/Journey.h"
#include "support/Sight.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

const Picture kBattleButton{"b_menu_start_normal.png"};
const Picture kNextStage{"challenge_worldmap_marker_02.png"};
const Picture kArenaButton{"b_menu_arena_normal.png"};
constexpr TextId kOpensInChapter{8829};
constexpr TextId kSmithIsAway{610214003};
constexpr TextId kCloseNotice{8909};

// A team of every class but the first, so that the village's middle shows who stands there.
const std::vector<int> kTeam{110102011, 110103012, 110104011, 110105013, 110106011, 110107011};

class LobbyJourney : public Journey {
protected:
    static GameDataManager& state() { return *GameDataManager::sharedGameDataManager(); }
    // Asks the scene itself rather than trying a tap, so a test can check it while a popup is
    // still up.
    static bool screenTakesTaps() { return SceneManager::sharedSceneManager()->getCurrentScene()->acceptsTaps(); }

    /// Where each figure of the screen stands.
    static std::map<const CharacterBase*, float> figures() {
        // The keys are the addresses of the figures, so two of these maps can be compared only
        // while the same scene lives.
        std::map<const CharacterBase*, float> found;
        SceneManager::sharedSceneManager()->getCurrentScene()->forEachInDrawingOrder([&](engine::Node& node) {
            if (const auto* figure = dynamic_cast<const CharacterBase*>(&node)) found[figure] = figure->getPositionX();
        });
        return found;
    }

    static float villageOffset() { return GameManager::sharedGameManager()->getMainLobbyVillageScrollOffset(); }

    static bool showsGuideFinger() {
        // Held in a std::function because it has to call itself, which a plain lambda kept in auto
        // cannot do by name.
        const std::function<bool(const engine::Node&)> search = [&search](const engine::Node& node) {
            const auto* rig = dynamic_cast<const RigAniNode*>(&node);
            if (rig && rig->isVisible() && rig->getAniName() == "touch") return true;
            // What a scroll view holds is searched through its container first. If nothing is
            // found there, the search still goes on to the node's children.
            const auto* scroll = dynamic_cast<const engine::ScrollView*>(&node);
            if (scroll && search(*scroll->getContainer())) return true;
            // A hidden child is dropped with all that lies below it, so a finger under a hidden
            // parent does not count as shown.
            return std::ranges::any_of(node.getChildren(), [&search](const engine::Node* child) {
                return child->isVisible() && search(*child);
            });
        };
        return search(*SceneManager::sharedSceneManager()->getCurrentScene());
    }

    /// A player past the village's opening stage who has seen the beginner's adventure.
    Player logInPastTheCave() {
        const Player player = logIn({.level = 8, .stage = 8, .things = kTeam});
        // Left raised, this flag makes the adventure open by itself on entering a lobby, as
        // TheAdventureOpensByItselfInEitherLobby checks, and that would come between the other
        // tests and their screens.
        AdventureDataManager::sharedAdventureDataManager()->setFirstEnterScene(false);
        return player;
    }

    /// The village as a player who has just logged in finds it: its intro still to play.
    Player enterVillage() {
        const Player player = logInPastTheCave();
        // A login leaves this flag raised, and it is what makes the village play its intro. Tests
        // that are not about the intro lower it before they enter.
        EXPECT_TRUE(GameManager::sharedGameManager()->isFirstMainLobbyVillage());
        player.goTo(SceneType::MainLobbyVillage);
        return player;
    }
};

// The greeting is the dialogue that the screen's first-visit row names, once for the account.
TEST_F(LobbyJourney, TheRavenGreetsANewcomerOnTheWorldMapOnce) {
    constexpr TextId kGreeting{610204020};
    const Player player = logIn({.scene = SceneType::WorldMap});
    player.waitFor(kGreeting);
    player.skipDialogues();
    // Going by way of another scene makes the map be entered a second time, which is when a
    // repeated greeting would show.
    player.goTo(kBlankScene);
    player.goTo(SceneType::WorldMap);
    player.passAnnouncements();
    EXPECT_FALSE(player.sees(kGreeting));
}

TEST_F(LobbyJourney, ANewcomerIsPointedToTheFirstStage) {
    const Player player = logIn({.scene = SceneType::WorldMap});
    player.passAnnouncements();
    player.waitFor(Picture{"tap_worldmap_marker_effect.png"});  // It fades out and waits between its pulses.
    EXPECT_TRUE(showsGuideFinger());
    saveScreenshot("lobby-map-newcomer");

    player.tap(kNextStage);
    player.waitFor(PopupType::StageInfo);
    // The popup alone does not say which stage it is for, so the stage manager is asked as well.
    EXPECT_EQ(StageManager::getInstance()->getStage(), 1);
}

// Its button comes with the stage of the arena, which must be won before the arena opens.
TEST_F(LobbyJourney, TheArenaStaysShutUntilItsStageIsWon) {
    constexpr int kOpening = 20;
    // The stage given at login is the one still to be won, as TheMapOpensTheNextStage shows. With
    // 20 the player has reached the arena's stage but not passed it.
    const Player player = logIn({.level = 12, .stage = kOpening, .scene = SceneType::WorldMap});
    // The tables decide where the arena opens. If they change, this stops the test here rather
    // than let it fail for an unclear reason.
    ASSERT_EQ(templates().globals().m_arenaOpenStage, kOpening);
    player.passAnnouncements();
    player.tap(kArenaButton);
    player.waitFor(PopupType::Message);
    // The notice names a chapter, not a stage. The number comes from the stage's own row, so the
    // expected text follows the tables.
    const StageTemplate* arena = templates().findStageTemplateByStage(kOpening);
    ASSERT_TRUE(arena);
    EXPECT_TRUE(player.reads(formatText(kOpensInChapter, arena->class_)));
    EXPECT_EQ(player.scene(), SceneType::WorldMap);
}

TEST_F(LobbyJourney, TheMapOpensTheNextStage) {
    const Player player = logIn({.level = 3, .stage = 4, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    saveScreenshot("lobby-map");
    EXPECT_EQ(player.count(Picture{"worldmap_marker_rock.png"}), 6);

    player.tap(kNextStage);
    player.waitFor(PopupType::StageInfo);
    EXPECT_EQ(StageManager::getInstance()->getStage(), 4);
}

TEST_F(LobbyJourney, PullingTheMapPastItsEdgeOrTouchingItsBarTurnsToAChapterThatIsOpen) {
    const Player player = logIn({.level = 8, .stage = 12, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    ASSERT_EQ(state().getCurChapter(), 2);
    saveScreenshot("lobby-map-2");

    // A chapter is found where it was left.
    player.drag({300, 90}, {200, 90});
    // The map may still be moving after the drag; its marker is measured once it has come to rest.
    player.wait(1);
    const float frontierAt = player.reach(kNextStage).x;
    player.goTo(kBlankScene);
    player.goTo(SceneType::WorldMap);
    player.passAnnouncements();
    EXPECT_FLOAT_EQ(player.reach(kNextStage).x, frontierAt);

    const auto pullRight = [&] {
        // The drags start from wherever the map stands: the first ones bring it to its left edge,
        // and the rest pull beyond it. Each covers 440 points.
        for (int drag = 0; drag < 3; ++drag) player.drag({120, 90}, {560, 90});
        player.wait(2);
    };
    pullRight();
    EXPECT_EQ(state().getCurChapter(), 1);
    // The same pull in the first chapter changes nothing, as there is no chapter before it.
    pullRight();
    EXPECT_EQ(state().getCurChapter(), 1);

    // And so is the chapter.
    player.goTo(kBlankScene);
    player.goTo(SceneType::WorldMap);
    player.passAnnouncements();
    // The next stage lies in chapter 2, yet the map opens on chapter 1, because that is where the
    // player left it.
    EXPECT_EQ(state().getCurChapter(), 1);

    // The bar over the map turns them too: a chapter's button goes straight there, and its arrows step to the next
    // open chapter, showing only where there is one.
    player.tap(Picture{"chapter_button_normal_02.png"});
    player.waitUntil([] { return state().getCurChapter() == 2; }, "the second chapter");
    player.wait(2);
    // Both arrows are drawn with this one picture, so they can be told apart only by where they
    // stand. In chapter 2 the one found is the arrow back, in chapter 1 the arrow on.
    const Target kArrow{Picture{"chapter_button_prev_normal.png"}};
    ASSERT_EQ(kArrow.findAll().size(), 1u) << "no chapter is open beyond the second";
    const engine::Vec2 previous = sight::middleOf(*kArrow.findAll().front());
    player.tap(previous);
    player.waitUntil([] { return state().getCurChapter() == 1; }, "the first chapter again");
    player.wait(2);
    ASSERT_EQ(kArrow.findAll().size(), 1u) << "none before the first";
    const engine::Vec2 next = sight::middleOf(*kArrow.findAll().front());
    // Shows that this is the other arrow and not the first one left in place.
    EXPECT_GT(next.x, previous.x);
    player.tap(next);
    player.waitUntil([] { return state().getCurChapter() == 2; }, "the second chapter again");
}

class LobbyJourneyOnScreen : public LobbyJourney, public testing::WithParamInterface<engine::Size> {
protected:
    // The constructor runs before the test body, so the window has its size before a test logs in
    // and opens a scene.
    LobbyJourneyOnScreen() { useScreen({.frame = GetParam()}); }
};

// The shapes matter more than the sizes: 1136x640 is the widest for its height, 800x480 lies
// between, and 960x640, at 1.5 to 1, leaves the bar the least room.
INSTANTIATE_TEST_SUITE_P(Screens, LobbyJourneyOnScreen,
                         testing::Values(engine::Size{1136, 640}, engine::Size{960, 640}, engine::Size{800, 480}));

// The side buttons' top rows stand level with the chapter bar: however narrow the window, the bar passes between them
// and its arrow turns the chapter rather than open what lies under it.
TEST_P(LobbyJourneyOnScreen, TheChapterBarKeepsClearOfTheSideButtons) {
    constexpr TextId kAdventureCaption{720000600};
    constexpr TextId kRewardsCaption{720000324};
    const Player player = logIn({.level = 8, .stage = 12, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    ASSERT_EQ(state().getCurChapter(), 2);

    std::vector<engine::Rect> bar;
    // An arrow, an open chapter's button and a locked one's stand for the bar. Each node found for
    // a picture is added, not just the first.
    for (const char* picture :
         {"chapter_button_prev_normal.png", "chapter_button_normal_01.png", "chapter_button_lock_09.png"}) {
        const std::vector<engine::Node*> found = Target(Picture{picture}).findAll();
        ASSERT_FALSE(found.empty()) << picture;
        for (const engine::Node* node : found) bar.push_back(node->getWorldBoundingBox());
    }
    for (const TextId caption : {kAdventureCaption, kRewardsCaption}) {
        const engine::Node* label = Target(caption).findReachable();
        ASSERT_NE(label, nullptr);
        // The caption is narrower than its button, so the box to keep clear of is the parent's.
        const engine::Rect side = label->getParent()->getWorldBoundingBox();
        for (const engine::Rect& part : bar) EXPECT_FALSE(part.intersects(side)) << part.x << " against " << side.x;
    }

    // Boxes that do not overlap could still leave the touch to something else. The tap shows who
    // receives it: the chapter turns and the adventure stays shut.
    player.tap(Picture{"chapter_button_prev_normal.png"});
    player.waitUntil([] { return state().getCurChapter() == 1; }, "the first chapter");
    EXPECT_FALSE(player.sees(PopupType::Adventure));
}

/// The boxes of the buttons in sight, but for the help button and what it holds.
void collectButtons(const engine::Node& node, const engine::Node& help, std::vector<engine::Rect>& boxes) {
    // Returning here drops the whole branch. The help button must not be collected, or it would be
    // found to overlap itself.
    if (!node.isVisible() || &node == &help) return;
    // The visible area in the engine's points: 320 high, and as wide as the window makes it.
    // Buttons wholly outside it are left out, but their children are still looked at.
    const engine::Rect screen{0, 0, engine::Director::get().getWinSize().width, 320};
    if (dynamic_cast<const engine::Button*>(&node) && node.getWorldBoundingBox().intersects(screen))
        boxes.push_back(node.getWorldBoundingBox());
    for (const engine::Node* child : node.getChildren()) collectButtons(*child, help, boxes);
}

// Beside the chat button where the window leaves room for it, in the header where it does not, and never under
// another button.
TEST_P(LobbyJourneyOnScreen, TheHelpButtonKeepsClearOfTheHeaderAndTheSideButtons) {
    const Player player = logIn({.level = 20, .stage = 30, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    for (const SceneType screen : {SceneType::WorldMap, SceneType::TeamSettingTank, SceneType::Forge}) {
        SCOPED_TRACE(static_cast<int>(screen));
        player.goTo(screen);
        player.passAnnouncements();
        player.wait(1);
        const std::vector<engine::Node*> found = Target(Picture{"b_help_normal.png"}).findAll();
        ASSERT_EQ(found.size(), 1u);
        // The search finds the picture, while the touch area belongs to the button above it. The
        // loop climbs until it meets a button, and ends on null if there is none.
        const engine::Node* picture = found.front();
        while (picture && !dynamic_cast<const engine::Button*>(picture)) picture = picture->getParent();
        ASSERT_NE(picture, nullptr);
        const engine::Node& help = *picture;
        const engine::Rect box = help.getWorldBoundingBox();
        std::vector<engine::Rect> buttons;
        collectButtons(*engine::Director::get().getRunningScene(), help, buttons);
        // Without this, an empty list would let the loop below pass without comparing anything.
        EXPECT_GT(buttons.size(), 3u);
        for (const engine::Rect& other : buttons) {
            EXPECT_FALSE(box.intersects(other))
                << "the help button at " << box.x << "," << box.y << " covers " << other.x << "," << other.y << " "
                << other.width << "x" << other.height;
        }
        // Only the widest window has its exact place checked, a middle at x 553. The narrower ones
        // need only be free of overlaps.
        if (GetParam().width == 1136) {
            EXPECT_EQ(box.center(), (engine::Vec2{568 - 15, 288}));
        }
        saveScreenshot("lobby-help-button-" + std::to_string(static_cast<int>(screen)));
    }
}

TEST_F(LobbyJourney, WhileTheSeasonsAreTalliedTheArenaButtonCountsDownAndStaysShut) {
    constexpr TextId kTallying{720000014};
    constexpr TextId kArenaTallying{720000016};
    const auto start = static_cast<server::Millis>(engine::clock::nowMilliseconds());
    // Set before the login, three minutes into the tally, so the map is opened with the countdown
    // already running.
    engine::clock::setByHand(static_cast<double>(server::startOfTally(start) + 3 * server::kMinute));
    const Player player = logIn({.level = 20, .stage = 21, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    const std::string tallying = formatText(kTallying);
    // The expected text stops after the minutes, since the seconds depend on how long the steps
    // before it took.
    EXPECT_TRUE(player.reads(tallying + "\n6 : "));  // Minutes and seconds left.
    saveScreenshot("lobby-map-tallying");

    player.tap(kArenaButton);
    player.waitFor(kArenaTallying);
    player.pressBack();

    // With less than seven minutes left, eight more, given in milliseconds, carry the clock past
    // the end. The short wait then lets the button be redrawn.
    engine::clock::advanceByHand(8 * 60'000.0);
    player.wait(1);
    EXPECT_FALSE(player.reads(tallying));
}

TEST_F(LobbyJourney, AReservedStageWithoutARowDoesNotLockTheMap) {
    constexpr int kBeyondTheLastStage = 91;
    const Player player = logIn({.level = 8, .stage = kBeyondTheLastStage, .scene = SceneType::WorldMap});
    player.passAnnouncements();
    player.goTo(kBlankScene);
    state().setMaxStage(kBeyondTheLastStage);

    // Stage 90 comes first to show that a reservation does open its popup. Only then does the
    // missing popup for stage 91 mean something.
    CookieManager::sharedCookieManager()->setReservedStage(90);
    player.goTo(SceneType::WorldMap);
    // The map may greet a player this far on with a sale first.
    player.waitUntil(
        [&] {
            // The condition also acts: each time it is asked it closes dialogues and sales that
            // stand in the way, then looks for the stage popup.
            player.skipDialogues();
            if (player.sees(PopupType::SpecialSaleShop) || player.sees(PopupType::LimitedSaleShop)) player.pressBack();
            return player.sees(PopupType::StageInfo);
        },
        "the stage popup");
    player.goTo(kBlankScene);

    CookieManager::sharedCookieManager()->setReservedStage(kBeyondTheLastStage);
    player.goTo(SceneType::WorldMap);
    player.wait(1);
    // The reservation with no row has to be dropped, not kept waiting: taps are taken, nothing
    // stays reserved, and the header is there to leave by.
    EXPECT_TRUE(screenTakesTaps());
    EXPECT_FALSE(CookieManager::sharedCookieManager()->IsReservedPopup());
    EXPECT_FALSE(player.sees(PopupType::StageInfo));
    EXPECT_TRUE(player.sees(Picture{"ui_nonpack/b_header_main_normal.png"}));
}

TEST_F(LobbyJourney, AfterThePrologueTheTeamWalksIntoTheCaveBeforeTheMenusAppear) {
    const Player player = logIn();
    // This pair of flags, prologue on and tutorial not ended, brings the walk into the cave. They
    // are set after the login and before the cave is entered.
    state().setPrologue(true);
    state().setTutorialEnd(false);
    player.goTo(SceneType::MainLobbyCave);
    EXPECT_FALSE(player.sees(kBattleButton));
    player.waitUntil([&] { return player.reads("We are safe here"); }, "the words of welcome");
    EXPECT_TRUE(state().isTutorialEnd()) << "set when the last of the team stands";
    EXPECT_TRUE(state().isPrologue()) << "until the words are closed";
    player.passAnnouncements();
    EXPECT_FALSE(state().isPrologue());
    saveScreenshot("lobby-cave");

    player.tap(kBattleButton);
    player.waitFor(SceneType::WorldMap);
}

TEST_F(LobbyJourney, BackFromABattleTheTeamWalksToItsPlacesInTheVillage) {
    const Player player = logIn({.level = 8, .stage = 8, .things = {110101011, 110103012, 110104011}});
    GameManager::sharedGameManager()->setGainVillageDirect(true);
    player.goTo(SceneType::MainLobbyVillage);
    // Taken on arrival, before the walk has gone far, so that the distances below cover most of
    // it.
    const auto before = figures();
    // The flag raised above is lowered when the walk ends, which makes it the signal to wait for.
    // The longer limit leaves time for the walk.
    player.waitUntil([] { return !GameManager::sharedGameManager()->isGainVillageDirect(); }, "the walk to end", 40);

    const auto after = figures();
    int walkers = 0;
    for (const auto& [figure, x] : before) {
        // Figures that are gone by the end, and those not of human type, are left out; the heroes
        // are the ones that must have moved.
        if (!after.contains(figure) || !figure->row().isHumanType()) continue;
        EXPECT_GT(after.at(figure) - x, 200) << figure->row().id;
        ++walkers;
    }
    // Guards the loop above: if no figure were matched, it would pass without a check. Three is
    // the size of the team given at login.
    EXPECT_GE(walkers, 3);
}

TEST_F(LobbyJourney, TheVillageShowsItselfThenItsNoticeAndTheLevelUpBeforeItTakesTaps) {
    const Player player = logInPastTheCave();
    PopupManager::sharedPopupManager()->checkNoticeInfo();  // As the title does.
    player.waitFor(PopupType::WebEvent);
    player.pressBack();
    // Raised before the village is entered, so that both a notice and a level-up are due and their
    // order can be seen.
    CookieManager::sharedCookieManager()->setLevelUp(true);

    player.goTo(SceneType::MainLobbyVillage);
    // The village is 1341 points wide, so this is the furthest it scrolls to the left: 568 - 1341
    // = -773 in a window 568 wide.
    EXPECT_FLOAT_EQ(villageOffset(), engine::winSize().width - 1341);  // The villagers' end first,
    player.wait(2.2f);
    EXPECT_FLOAT_EQ(villageOffset(), -261);  // then a sweep to the team.

    player.waitFor(PopupType::WebNotice);
    // The announcements come one at a time. The level-up waits until the notice is closed, and the
    // screen refuses taps until both are gone.
    EXPECT_FALSE(player.sees(PopupType::LevelUp));
    EXPECT_FALSE(screenTakesTaps());
    player.tap(kCloseNotice);
    player.waitFor(PopupType::LevelUp);
    EXPECT_FALSE(screenTakesTaps());
    player.passAnnouncements();
    EXPECT_FALSE(CookieManager::sharedCookieManager()->isLevelUp());
    EXPECT_FALSE(PopupManager::sharedPopupManager()->hasNotices());
    EXPECT_TRUE(screenTakesTaps());
    saveScreenshot("lobby-village");
}

// Closing the level-up popup goes on with the village's chain once, whether the chain queued it or it was opened
// directly: the raid log due next opens once and shows the raid.
TEST_F(LobbyJourney, AfterTheLevelUpTheRaidLogOpensOnce) {
    const Player player = logInPastTheCave();
    // Without the intro, the announcements are what the village begins with.
    GameManager::sharedGameManager()->setFirstMainLobbyVillage(false);
    const auto raid = [](std::string attacker) {
        MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager()->InsertMultiBattleLogData(
            {.m_attackerName = attacker, .m_attackerLevel = 20, .m_attackerWarfareId = 670601001, .m_pointChange = -5});
    };
    const auto closeLevelUpThenTheLog = [&](std::string_view attacker) {
        player.waitFor(PopupType::LevelUp);
        player.pressBack();
        player.waitFor(PopupType::SiegeDefenceLog);
        EXPECT_TRUE(player.reads(attacker));
        player.pressBack();
        player.wait(1);
        // After a second with nothing more opened, the log has not come twice. Taps being taken
        // again shows that the chain has ended.
        EXPECT_FALSE(player.sees(PopupType::SiegeDefenceLog));
        EXPECT_TRUE(screenTakesTaps());
    };

    CookieManager::sharedCookieManager()->setLevelUp(true);
    raid("Bjorn");
    player.goTo(SceneType::MainLobbyVillage);
    closeLevelUpThenTheLog("Bjorn");

    // The first raid has been shown by now, so a new one is needed for the log to be due again.
    // This time the popup is opened directly, not from the queue.
    raid("Sven");
    player.open(PopupType::LevelUp);
    closeLevelUpThenTheLog("Sven");
}

// A title card due for the village comes before it: the village that hands over to it is left unbuilt, and the next
// one is built whole.
TEST_F(LobbyJourney, AChapterCardDueForTheVillageComesFirst) {
    // The same number as the stage_id in the row below; the two must agree for the card to be
    // found.
    constexpr int kCardStage = 270010010;
    const Player player = logInPastTheCave();
    GameManager::sharedGameManager()->setFirstMainLobbyVillage(false);
    loadRows(TemplateType::WorldmapChapter, R"([{"id": 1030600002, "category": 103, "type": 2, "class": 2,
        "stage_id": 270010010, "img_file": "chapter_card_02.png", "text01_id": 303102, "text02_id": 303112,
        "text03_id": 303122, "text04_id": 303132}])");
    ChapterScenarioManager::sharedInstance()->addChapterScenario(kCardStage);

    player.goTo(SceneType::MainLobbyVillage);
    // The player asked for the village and stands in the card's scene instead. The village follows
    // without another request.
    EXPECT_EQ(player.scene(), SceneType::ChapterScenario);
    player.waitFor(SceneType::MainLobbyVillage, 10);
    player.passAnnouncements();
    // The battle button belongs to a finished village, so seeing it shows that the second one was
    // not left unbuilt like the first.
    EXPECT_TRUE(player.sees(kBattleButton));
}

TEST_F(LobbyJourney, AnOpenSmithyLeadsToTheForge) {
    GameManager::sharedGameManager()->setMainLobbyVillageScrollOffset(-773);
    // At stage 13 the smithy is open. The tests that log in at stage 8 get the smith's dialogue
    // from the same spot instead.
    const Player player = logIn({.level = 14, .stage = 13, .things = kTeam});
    GameManager::sharedGameManager()->setFirstMainLobbyVillage(false);
    player.goTo(SceneType::MainLobbyVillage);
    player.passAnnouncements();
    EXPECT_TRUE(player.sees(Picture{"ui_nonpack/town_btn_forge_normal.png"}));
    saveScreenshot("lobby-village-smithy");

    // A place in the village plus the scroll offset gives the point on the screen: 1088 - 773 =
    // 315.
    player.tap(engine::Vec2{1088 - 773, 110});
    player.waitFor(SceneType::Forge);
}

// Once its stage is reached, the beginner's adventure opens by itself in either lobby, and once it is closed the lobby
// takes taps again.
TEST_F(LobbyJourney, TheAdventureOpensByItselfInEitherLobby) {
    constexpr int kAdventureOpens = 7;
    const Player player = logIn({.level = 8, .stage = kAdventureOpens, .things = kTeam});
    ASSERT_EQ(templates().globals().m_sceneEnterOpenStage, kAdventureOpens);
    GameManager::sharedGameManager()->setFirstMainLobbyVillage(false);
    for (const SceneType lobby : {SceneType::MainLobbyVillage, SceneType::MainLobbyCave}) {
        SCOPED_TRACE(fmt::format("scene {}", static_cast<int>(lobby)));
        // Raised anew for each lobby, because the visit to the one before has lowered it.
        AdventureDataManager::sharedAdventureDataManager()->setFirstEnterScene(true);
        player.goTo(lobby);
        player.passAnnouncements();
        EXPECT_FALSE(AdventureDataManager::sharedAdventureDataManager()->isFirstEnterScene());
        player.tap(kBattleButton);
        player.waitFor(SceneType::WorldMap);
    }
}

// The boss hub offers itself on the map when the win of a stage opens the boss modes. While it cannot be made, the
// map goes on and takes taps all the same.
TEST_F(LobbyJourney, TheBossHubThatGreetsTheMapLeavesItTakingTaps) {
    constexpr int kBossModeButtons = 3;
    constexpr int kBossesOpen = 10;
    const Player player = logIn({.level = 8, .stage = kBossesOpen, .things = kTeam});
    ASSERT_EQ(templates().globals().m_chapterBossOpenStage, kBossesOpen);
    state().SetContentsOpen();
    NewObjectManager::sharedInstance()->SetContentsButtonStatus(kBossModeButtons, 0, ContentsButtonState::JustOpened);
    player.goTo(SceneType::WorldMap);
    player.passAnnouncements();
    // The hub was asked for once. Without this check, a map that never tried to offer it would
    // pass as well.
    EXPECT_EQ(server().requests(Command::BossLinkInfo).size(), 1U);
    // A stage marker is found by its caption and opens its popup, which proves that the map takes
    // taps after the offer came to nothing.
    player.tap("1.9");
    player.waitFor(PopupType::StageInfo);
}

TEST_F(LobbyJourney, TheLevelTooltipShowsOnlyWhileTheLevelIsHeld) {
    const Player player = logIn({.level = 8, .stage = 3, .scene = SceneType::MainLobbyCave});
    player.passAnnouncements();
    // The name lies along the foot of its plate, which stands right of the level whatever the name's length.
    const engine::Node* plate = Target(Picture{"header_userinfo_name_bg.png"}).findReachable();
    ASSERT_NE(plate, nullptr);
    EXPECT_FLOAT_EQ(sight::middleOf(*plate).x, engine::winSize().width / 2 - 198);
    EXPECT_FLOAT_EQ(sight::middleOf(*plate).y, 290);
    // Made from the player's present experience, with one decimal, so the test does not depend on
    // a fixed percentage.
    const std::string progress = fmt::format("{:.1f}%", state().getExpPercentage(0) * 100);
    EXPECT_FALSE(player.reads(progress));
    // The checks inside run while the finger is still down. The same text is looked for before and
    // after, when it must be absent.
    player.hold(Picture{"ui_nonpack/header_userinfo_bg.png"}, 0.3f, [&] {
        EXPECT_TRUE(player.reads(progress));
        saveScreenshot("lobby-level-tooltip");
    });
    EXPECT_FALSE(player.reads(progress));
    EXPECT_EQ(player.scene(), SceneType::MainLobbyCave);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(LobbyJourney, ATouchDuringTheVillageIntroPlaysTheRestFiveTimesFaster) {
    const Player player = enterVillage();
    player.wait(0.5f);
    player.tapQuickly(engine::Vec2{300, 150});
    EXPECT_FLOAT_EQ(engine::Director::get().getGameSpeed(), 5);
    // At five times the speed, 0.4 seconds play 2 seconds of the intro. With the 0.5 before the
    // touch that makes 2.5, past the 2.2 it needs; at normal speed only 0.9 would have passed.
    player.wait(0.4f);
    EXPECT_FLOAT_EQ(villageOffset(), -261);
    EXPECT_FLOAT_EQ(engine::Director::get().getGameSpeed(), 1);
}

// The smith's place, first 40 points from the right edge of the screen, where a tap only scrolls.
TEST_F(LobbyJourney, TheVillageIsFoundWhereItWasLeftAndItsEdgesTakeNoTaps) {
    constexpr float kSmithX = 1088;
    const float byTheEdge = engine::winSize().width - 40;
    GameManager::sharedGameManager()->setMainLobbyVillageScrollOffset(byTheEdge - kSmithX);
    // The offset is chosen so that the smith stands at the tapped point: in a window 568 wide it
    // is 528 - 1088 = -560, and 1088 - 560 is 528 again.
    const Player player = logInPastTheCave();
    GameManager::sharedGameManager()->setFirstMainLobbyVillage(false);
    player.goTo(SceneType::MainLobbyVillage);
    player.passAnnouncements();
    player.tap(engine::Vec2{byTheEdge, 110});
    EXPECT_FALSE(player.sees(kSmithIsAway));

    player.drag({400, 150}, {200, 150});
    player.wait(1);
    // Where the drag ends is read, not computed; the test needs only that the village has moved
    // left and comes back to the same place.
    const float left = villageOffset();
    EXPECT_LT(left, byTheEdge - kSmithX);
    player.goTo(SceneType::WorldMap);
    player.passAnnouncements();
    player.goTo(SceneType::MainLobbyVillage);
    player.passAnnouncements();
    EXPECT_FLOAT_EQ(villageOffset(), left);
    // The smith is now away from the edge, and the same kind of tap reaches him. That shows the
    // first one failed for its place and not for want of a listener.
    player.tap(engine::Vec2{kSmithX + left, 110});
    EXPECT_TRUE(player.sees(kSmithIsAway));
}

// Only the other player's heroes stand in a visited village, each at its class's place, with no default figures for
// the classes missing, no villagers and no gate; and the player's own village is found where it was left.
TEST_F(LobbyJourney, AVisitedVillageShowsOnlyTheOtherTeam) {
    constexpr int kVisitedHero = 110103012;  // Of the third class.
    constexpr float kThirdClassX = 449;
    GameManager::sharedGameManager()->setMainLobbyVillageScrollOffset(-400);
    const Player player = logInPastTheCave();
    GameManager::sharedGameManager()->setFirstMainLobbyVillage(false);
    player.goTo(SceneType::MainLobbyVillage);
    player.passAnnouncements();

    Json::Value visit;
    Json::Reader().parse(R"({"bucket": ["visited-machine", "visited-hero"], "name": "Bjorn", "level": 9,
        "open_village": true, "inven": [{"unique_id": "visited-machine", "template_id": 120101001, "type": 2, "level": 4},
            {"unique_id": "visited-hero", "template_id": 110103012, "type": 1, "level": 9}]})",
                         visit);
    // The reply is handed straight to its handler, so no request for a visit is needed.
    OtherUserCommunityManager::sharedOtherUserCommunityManager()->onVisitGo(visit);
    player.waitFor(SceneType::Visit);
    player.settle();
    saveScreenshot("lobby-village-visit");
    const auto shown = figures();
    // Two things are in the reply, but the machine is no figure of the village, so the hero stands
    // alone.
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown.begin()->first->row().id, kVisitedHero);
    EXPECT_FLOAT_EQ(shown.begin()->second, kThirdClassX);
    EXPECT_FALSE(player.sees(Picture{"ui_nonpack/gate_inside.png"}));
    EXPECT_FALSE(player.sees(kBattleButton));

    player.pressBack();
    player.waitFor(SceneType::MainLobbyVillage);
    // The visit has a view of its own and must not write over the offset set at the start.
    EXPECT_FLOAT_EQ(villageOffset(), -400);
}

TEST_F(LobbyJourney, TheVillagersAnswerTapsButNotDrags) {
    GameManager::sharedGameManager()->setMainLobbyVillageScrollOffset(-773);
    const Player player = logInPastTheCave();
    GameManager::sharedGameManager()->setFirstMainLobbyVillage(false);
    player.goTo(SceneType::MainLobbyVillage);
    player.passAnnouncements();

    // The smith's forge is still cold; his place speaks for him.
    player.drag({300, 110}, {330, 110});
    EXPECT_FALSE(player.sees(kSmithIsAway));
    GameManager::sharedGameManager()->setMainLobbyVillageScrollOffset(-773);
    // The drag has moved the village. It is left and entered again so that it is built at the
    // offset just set, with the smith back at 315.
    player.goTo(kBlankScene);
    player.goTo(SceneType::MainLobbyVillage);
    player.passAnnouncements();
    saveScreenshot("lobby-village-east");
    player.tap(engine::Vec2{1088 - 773, 110});
    EXPECT_TRUE(player.sees(kSmithIsAway));
    player.skipDialogues();

    // The tree, in the middle of the team's end of the village.
    for (int drag = 0; drag < 8 && villageOffset() < 0; ++drag) player.drag({300, 150}, {530, 150});
    ASSERT_FLOAT_EQ(villageOffset(), 0);
    EXPECT_TRUE(player.popups().empty());
    saveScreenshot("lobby-village-west");
    // A drag of 261 points to the left, from 400 to 139. The tap below adds the offset actually
    // reached to the tree's place, 547.
    player.drag({400, 150}, {139, 150});
    player.wait(1);
    player.tap(engine::Vec2{547 + villageOffset(), 230});
    player.waitFor(PopupType::IntegratedReward);
    EXPECT_EQ(PopupManager::sharedPopupManager()->getIntegratedRewardWindowTap(), 3);
}

// Each villager's button stands over his head, and the two meet. A tap where they meet is the button's: the villager's
// errand runs once, and the forge, entered once, leads back to the village with one press of the back key.
TEST_F(LobbyJourney, ATapWhereAVillagersButtonMeetsHisFigureRunsHisErrandOnce) {
    struct Case {
        VillageNpc::Role role;
        std::string errand;  // What the log says when it runs.
    };
    const Case cases[] = {
        {VillageNpc::Role::Jeweller, "[SceneMainLobbyVillage::onBonusDia]"},
        {VillageNpc::Role::RichKing, "[SceneMainLobbyVillage::onBonusGold]"},
        {VillageNpc::Role::Smith, "[SceneMainLobbyVillage::onForge]"},
    };
    const Player player = logIn({.level = 20, .stage = 19, .things = kTeam});
    const auto countLogged = [this](std::string_view words) {
        // The log keeps growing through the test, so the callers compare the count before and
        // after an action rather than expect a total.
        return std::ranges::count_if(logged(engine::LogLevel::Info),
                                     [words](const std::string& line) { return line.find(words) != line.npos; });
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.errand);
        const VillageNpc::Row& npc = VillageNpc::rows()[static_cast<int>(row.role)];
        const float width = engine::winSize().width;
        // Puts the villager in the middle of the screen as far as the village's ends allow. For x
        // 1088 and a width of 568 that asks for 284 - 1088 = -804, which is held at -773.
        GameManager::sharedGameManager()->setMainLobbyVillageScrollOffset(
            std::clamp(width / 2 - npc.at.x, width - 1341, 0.0f));
        GameManager::sharedGameManager()->setFirstMainLobbyVillage(false);
        player.goTo(SceneType::MainLobbyVillage);
        player.passAnnouncements();

        const CharacterBase* figure = nullptr;
        for (const auto& [found, x] : figures()) {
            if (found->getID() == npc.figureId) figure = found;
        }
        ASSERT_NE(figure, nullptr);
        const std::vector<engine::Node*> faces = Target(Picture{std::string(npc.button)}).findAll();
        ASSERT_FALSE(faces.empty());
        const auto whereTheyMeet = [&] {
            const engine::Rect body = figure->getRect();
            // The figure's box is given in its parent's space and the button's in the world's. Its
            // corner is converted first, or the two could not be compared.
            const engine::Rect bodySeen{figure->getParent()->convertToWorldSpace(body.origin()), body.size()};
            return faces.front()->getWorldBoundingBox().intersection(bodySeen);
        };
        engine::Rect meeting = whereTheyMeet();
        // The test is about the shared area, so it stops if there is none.
        ASSERT_GT(meeting.width * meeting.height, 0) << "the button and the figure do not meet";

        // The village can still be dragged from the button, and the drag is no tap.
        const auto before = countLogged(row.errand);
        const float offset = villageOffset();
        player.drag(meeting.center(), meeting.center() + engine::Vec2{60, 0});
        EXPECT_GT(villageOffset(), offset + 30);
        EXPECT_EQ(countLogged(row.errand), before);
        player.wait(0.5f);

        // The drag has moved the village, so the point to tap is worked out again.
        meeting = whereTheyMeet();
        player.tap(meeting.center());
        EXPECT_EQ(countLogged(row.errand) - before, 1);
        if (row.role == VillageNpc::Role::Smith) {
            player.waitFor(SceneType::Forge);
            // The scene recorded before the forge is the village. A forge entered twice would have
            // itself there, and one press of the back key would not lead out.
            EXPECT_EQ(SceneManager::sharedSceneManager()->getPreSceneType(), SceneType::MainLobbyVillage);
            player.pressBack();
            player.waitFor(SceneType::MainLobbyVillage);
        }
        // Leaving the village lets the next villager's offset take effect when it is built again.
        player.goTo(kBlankScene);
    }
}

}  // namespace

// The merchant of the honoured stays behind his banner until the player is a VIP, and steps out as soon as that
// happens, his shop asked for at once, as the header's VIP badge appears.
TEST_F(LobbyJourney, TheVipMerchantStepsOutAsSoonAsThePlayerBecomesAVip) {
    constexpr float kOffset = -773;
    const VillageNpc::Row& merchant = VillageNpc::rows()[static_cast<int>(VillageNpc::Role::VipShop)];
    const Picture banner{std::string(merchant.banner)};
    const Picture button{std::string(merchant.button)};
    GameManager::sharedGameManager()->setMainLobbyVillageScrollOffset(kOffset);
    const Player player = logInPastTheCave();
    ASSERT_EQ(VipDataManager::sharedVipDataManager()->getVipLevel(), 0);
    GameManager::sharedGameManager()->setFirstMainLobbyVillage(false);
    player.goTo(SceneType::MainLobbyVillage);
    player.passAnnouncements();
    // The tap on the merchant's place is computed from this offset, so it must have held through
    // the entry.
    ASSERT_FLOAT_EQ(villageOffset(), kOffset);

    const Picture vipBadge{"vipinfo_vipicon_mini_bg.png"};
    EXPECT_TRUE(player.sees(banner));
    EXPECT_FALSE(player.sees(button));
    EXPECT_FALSE(player.sees(vipBadge));
    player.tap(merchant.at + engine::Vec2{kOffset, 30});
    EXPECT_TRUE(player.sees(TextId{610108001})) << "his place answers for him";
    player.skipDialogues();
    EXPECT_TRUE(player.popups().empty());

    // Counted beforehand, so that the check after the change sees just the requests it caused.
    const auto asked = server().requests(Command::ShopMagicInfo).size();
    VipDataManager::sharedVipDataManager()->setVipLevel(1);
    // Setting the level does not redraw the scene by itself here; these two notices tell it of the
    // change while it stays open.
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::VipChangedForScene);
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::VipShopOpened);
    player.settle();
    EXPECT_TRUE(player.sees(vipBadge)) << "the header's badge";
    EXPECT_FALSE(player.sees(banner));
    EXPECT_TRUE(player.sees(button));
    ASSERT_EQ(server().requests(Command::ShopMagicInfo).size(), asked + 1);
    EXPECT_EQ(server().requests(Command::ShopMagicInfo).back()["data"]["shop_type"].asInt(), 2000);
    const auto stands = figures();
    // The figure must be visible as well as present, since figures() also lists hidden ones.
    EXPECT_TRUE(std::ranges::any_of(stands, [&](const auto& shown) {
        return shown.first->getID() == merchant.figureId && shown.first->isVisible();
    }));

    // The button is not just drawn: it opens the shop without the village being entered again.
    player.tap(button);
    player.waitFor(PopupType::VipMagicShop);
}
