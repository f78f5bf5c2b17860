/*
 * Plays the way from the logo through the consent, the loading of the tables and the start sign to
 * the lobby, the prologue and the loading screens, and checks it by what the player sees, what the
 * log holds and what the server was asked. Many tests share one chain, launch, consent,
 * closeEvent, in which each step leaves the player where the next one begins to wait, so the order
 * is fixed. Others begin with logIn and go straight to one scene, or build a loader or a loading
 * screen by hand and step it themselves. The managers are shared singletons, so a test sets their
 * flags before it changes the scene that reads them.
 */
#include "data/modes/ChapterScenarioManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Director.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkActivity.h"
#include "engine/render/TextureCache.h"
#include "net/NetworkManager.h"
#include "net/platform/NativeMethods.h"
#include "net/platform/PlatformManager.h"
#include "rig/SkeletonDataResourceManager.h"
#include "scenes/lobby/SceneLoading.h"
#include "scenes/lobby/title/TableLoader.h"
#include "support/Journey.h"
#include "support/Zip.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/battle/TutorialSetupTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/kit/ScrollList.h"

namespace {

// Labels are tapped and looked for by text id, not by wording. kStart also serves the last test as
// a probe of the text table: it reads as empty until that table is in, then as "Start".
constexpr TextId kOk{610};
constexpr TextId kCancel{607};
constexpr TextId kAgree{5109};
constexpr TextId kCloseNotice{8909};
constexpr TextId kStart{1003};
constexpr TextId kChangeServer{9405};
constexpr TextId kConnect{9404};
constexpr TextId kNameHeading{51067};
constexpr TextId kNameOk{81005};
constexpr TextId kNameNotAllowed{51053};
constexpr TextId kDownload{100017};
constexpr TextId kSkip{1036};

class TitleJourney : public Journey {
protected:
    // Both scene types get a bare SceneBase, so waiting for WorldMap or Game proves that the scene
    // changed, not that a map or a battle was built.
    TitleJourney() {
        // The road ends where these begin.
        standIns().screens<SceneBase>({SceneType::WorldMap, SceneType::Game});
    }

    // Returns right after the last tap without waiting for what follows, because the tests part
    // ways here: the event notice comes next in a plain run, the update popup when a package is
    // waiting.
    Player consent() {
        const Player player = launch();
        player.waitFor(PopupType::WebTerms);
        player.tap(kAgree);
        player.tap(kOk);
        return player;
    }

    // Handles nothing between the consent and the notice. A test that offers an update therefore
    // calls consent and closeEvent itself, with the download between them.
    Player reachStart() {
        const Player player = consent();
        closeEvent(player);
        return player;
    }

    // Kept apart from reachStart because a second launch, whose consent was given in the earlier
    // run, comes straight to the notice.
    static void closeEvent(const Player& player) {
        player.waitFor(PopupType::WebEvent);
        player.tap(kCloseNotice);
        player.waitFor(kStart);
        player.settle();
    }

    // Puts the focus on the name field by its place, 81 from the middle of the window, and clears
    // it first, since a refused name may still stand there. Twenty presses are enough for the
    // names used here, the longest of which, "TheAdmin", has eight letters.
    static void enterName(const Player& player, std::string_view name) {
        player.tap(engine::winSize().center() + engine::Vec2{0, 81});
        for (int letter = 0; letter < 20; ++letter) player.press(engine::KeyCode::Backspace);
        player.type(name);
        player.tap(kNameOk);
    }

    // Keeps the info lines that contain the words anywhere, so the size of the result counts how
    // often something was logged. The match is by exact letters: a change to a log message in the
    // game changes the counts that the tests expect.
    std::vector<std::string> linesWith(std::string_view words) {
        std::vector<std::string> lines = logged(engine::LogLevel::Info);
        std::erase_if(lines, [&](const std::string& line) { return line.find(words) == line.npos; });
        return lines;
    }
};

TEST_F(TitleJourney, ANewcomerConsentsAndWatchesTheTablesLoad) {
    const Player player = launch();
    // Just short of the three seconds that the logo stays.
    player.wait(2.8f);
    EXPECT_EQ(player.scene(), SceneType::Logo);
    saveScreenshot("title-logo");

    player.waitFor(PopupType::WebTerms);
    // The terms must survive the back key: the tap on the agreement below needs them still open.
    player.pressBack();
    saveScreenshot("title-terms");
    player.tap(kAgree);
    EXPECT_TRUE(player.reads("2027-01-13"));
    player.tap(kOk);
    // The loading text ends in a percentage, so this catches the title while tables are still
    // coming in.
    player.waitUntil([&] { return player.reads("%)"); });
    saveScreenshot("title-tables");

    player.waitFor(PopupType::WebEvent);
    // One line for each table that has arrived. The update tests below expect 73, two more,
    // because the texts are read again after a package.
    EXPECT_THAT(linesWith("loadTemplateCallBack"), testing::SizeIs(71));
    saveScreenshot("title-event");
    // The back key closes the notice here, where closeEvent taps its button; either way must bring
    // the start sign.
    player.pressBack();
    player.waitFor(kStart);
    player.settle();
    saveScreenshot("title-start");
}

// The Java side may show the logo again while it blinks: the three seconds start again, and the title comes once.
TEST_F(TitleJourney, TheLogoShownAgainStartsItsThreeSecondsAgain) {
    const Player player = launch();
    player.wait(2);
    NativeMethods::showLogo();
    // By now 4.5 s have passed since the launch, more than the first three seconds, but only 2.5 s
    // since the logo was shown again. The title is due half a second later, well within the two
    // seconds allowed below.
    player.wait(2.5f);
    EXPECT_EQ(player.scene(), SceneType::Logo);
    player.waitFor(SceneType::Title, 2);
    // A first countdown left running beside the second would show up here as a second change to
    // the title.
    EXPECT_THAT(linesWith("[SceneManager::changeScene] nextSceneType : 2"), testing::SizeIs(1));

    // Elsewhere it asks for nothing.
    NativeMethods::showLogo();
    // Longer than the three seconds, so a countdown started from the title would have run out.
    player.wait(4);
    EXPECT_EQ(player.scene(), SceneType::Title);
}

TEST_F(TitleJourney, AnUpdateHoldsTheTitleAndThenReloadsTheTextsToo) {
    const std::string package = zipOf({{"saga.txt", "A new verse"}});
    // The package lies under both resolutions, so the update is found whichever of the two this
    // run uses.
    for (const char* resolution : {"hd", "sd"}) {
        engine::files::write(fmt::format("{}server/patches/{}/1.1.1.zip", engine::files::writablePath(), resolution),
                             package);
    }
    const Player player = consent();
    player.waitFor(PopupType::NewUpdate);
    // The quick tap leaves no frame of the player's before the next check, which has to see the
    // scene while it is still disabled by the download.
    player.tapQuickly(player.reach(kDownload));
    EXPECT_FALSE(SceneManager::sharedSceneManager()->getCurrentScene()->isEnable());
    saveScreenshot("title-update");

    closeEvent(player);
    // The 71 tables of a plain start and two more for the texts, which may have changed with the
    // package.
    EXPECT_THAT(linesWith("loadTemplateCallBack"), testing::SizeIs(73));
    player.waitUntil([&] { return !player.sees(Picture{"info_graphic_01.png"}); });
    saveScreenshot("title-updated");
    player.tap(kStart);
    // The start sign answers again, so the scene that the download disabled has been enabled.
    EXPECT_TRUE(player.sees(kNameHeading));
}

// The back key asks to leave except while a package installs; the tables go on loading under its question.
TEST_F(TitleJourney, TheBackKeyWaitsForTheDownloadButNotForTheTables) {
    const std::string package = zipOf({{"saga.txt", "A new verse"}});
    for (const char* resolution : {"hd", "sd"}) {
        engine::files::write(fmt::format("{}server/patches/{}/1.1.1.zip", engine::files::writablePath(), resolution),
                             package);
    }
    const Player player = consent();
    player.waitFor(PopupType::NewUpdate);
    player.tapQuickly(player.reach(kDownload));
    // Released at once: a frame of the player's would wait for the download to end.
    ASSERT_FALSE(SceneManager::sharedSceneManager()->getCurrentScene()->isEnable());
    engine::Input::get().keyReleased(engine::KeyCode::Back);
    // Runs on past the download. A key that had been kept for later, rather than dropped, would
    // bring up its question now.
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Exit));

    player.waitUntil([&] { return player.reads("%)"); });
    player.pressBack();
    // The question is left open from here on. That the event notice still comes, with the full 73
    // tables, shows that the loading did not wait for an answer.
    player.waitFor(PopupType::Exit);
    player.waitFor(PopupType::WebEvent);
    EXPECT_THAT(linesWith("loadTemplateCallBack"), testing::SizeIs(73));
}

TEST_F(TitleJourney, OnlyAnOpenServerCanBeChosen) {
    const Player player = reachStart();
    player.tap(kChangeServer);
    player.waitFor(PopupType::ServerInfo);
    saveScreenshot("title-servers");
    // The new realm's mark stands out above its row, and the list leaves it room to be seen whole.
    const std::vector<engine::Node*> marks = Target(Picture{"title_news_bg.png"}).findAll();
    ASSERT_EQ(marks.size(), 1u);
    // Climbs from the mark through its parents to the list that holds it; a mark outside any list
    // ends in null and fails the check below.
    const engine::Node* list = marks.front();
    while (list && !dynamic_cast<const kit::ScrollList*>(list)) list = list->getParent();
    ASSERT_NE(list, nullptr);
    const engine::Rect view = list->getWorldBoundingBox();
    const engine::Rect mark = marks.front()->getWorldBoundingBox();
    // Both rectangles are upright, so two opposite corners inside the view put the whole mark
    // inside it.
    EXPECT_TRUE(view.contains(mark.origin()) && view.contains({mark.maxX(), mark.maxY()}));
    // Each row hangs by its top left corner, one step of 44 below the one above.
    const auto* scrolled = dynamic_cast<const kit::ScrollList*>(list);
    // Rows are measured from the container's own origin, which keeps the figures the same wherever
    // the list is scrolled to.
    const engine::Vec2 origin = scrolled->getContainer()->convertToWorldSpace({0, 0});
    const int count = scrolled->getCellCount();
    ASSERT_EQ(count, 4);
    for (int index = 0; index < count; ++index) {
        const engine::Rect row = scrolled->getCell(index)->getChildren().at(0)->getWorldBoundingBox();
        EXPECT_FLOAT_EQ(row.minX() - origin.x, 0) << index;
        // With four rows the tops lie at 176, 132, 88 and 44 above the origin: row 0 is the
        // highest, and the last one ends at the container's foot.
        EXPECT_FLOAT_EQ(row.maxY() - origin.y, 44.f * (count - index)) << index;
    }
    player.tap("Vanaheim");
    // Asgard and Niflheim are touched at the middle of their labels and must not take the choice
    // from Vanaheim, which the realm name after connecting confirms. The drag between the two
    // moves the list so that Niflheim can be reached.
    player.tap(sight::middleOf(*Target("Asgard").findAll().at(0)));
    player.drag({240, 120}, {240, 220});
    player.tap(sight::middleOf(*Target("Niflheim").findAll().at(0)));
    player.tap(kConnect);
    EXPECT_TRUE(player.sees("Realm Vanaheim"));
    // The sign is brought up to date for the new server, not added a second time.
    EXPECT_EQ(player.count(kStart), 1);
}

TEST_F(TitleJourney, AFailedNoticeFetchStillBringsTheStartSign) {
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    // Changed while the consent still holds the title, so the address is already wrong when the
    // notice is fetched after OK.
    engine::settings::set("notice_host", server().endpoints().webUrl("/nowhere"));
    player.tap(kAgree);
    player.tap(kOk);
    player.waitFor(kStart);
}

TEST_F(TitleJourney, ANamedNewcomerSeesThePrologueOnlyOnce) {
    // This block is a run of its own. The account and the prologue already seen outlive it, and
    // the launch below has to find them.
    earlierRun([this] {
        server().addAccount({.name = "Taken"});
        const Player player = reachStart();
        player.tap(kStart);
        player.waitFor(kNameHeading);
        saveScreenshot("title-nickname");

        // "Bo" and "TheAdmin" are turned down before anything is sent, which the empty CreateUser
        // list proves. "Taken" can only be refused by the server, which holds an account of that
        // name.
        enterName(player, "Bo");
        enterName(player, "TheAdmin");
        EXPECT_TRUE(player.sees(kNameNotAllowed));
        player.tap(kOk);
        EXPECT_THAT(server().requests(Command::CreateUser), testing::IsEmpty());
        enterName(player, "Taken");
        player.tap(kOk);
        enterName(player, "Sigrid");

        player.waitFor(SceneType::Prologue);
        // The start sign's own login found no name; the last one, sent after the account was made,
        // has to carry it.
        EXPECT_EQ(server().requests(Command::Login).back()["data"]["name"], "Sigrid");
        EXPECT_THAT(server().requests(Command::EnterGameInfo), testing::SizeIs(1));
        // The id of the chosen device platform must not appear in an info line.
        EXPECT_THAT(linesWith(PlatformManager::getInstance()->getSelectedDevicePlatformId()), testing::IsEmpty());

        player.waitFor(TextId{9002});
        player.wait(1);
        player.tap(kSkip);
        // Skipping asks first: Cancel leaves the prologue at the same text, and only OK goes on to
        // the cave.
        player.tap(kCancel);
        EXPECT_TRUE(player.sees(TextId{9002}));
        player.tap(kSkip);
        player.tap(kOk);
        player.waitFor(SceneType::MainLobbyCave);
        player.wait(5);
        saveScreenshot("title-first-cave");
    });

    const Player player = launch();
    closeEvent(player);
    player.tap(kStart);
    player.waitFor(SceneType::MainLobbyCave);
    // It is not enough that the prologue is not seen: its scene must not be built in this run.
    EXPECT_THAT(linesWith("[ScenePrologue::initScene]"), testing::IsEmpty());

    // Entered again, the title keeps its tables.
    player.goTo(SceneType::Title);
    player.waitFor(kStart);
    // Still the 71 of this run's first title, so the second visit loaded nothing.
    EXPECT_THAT(linesWith("loadTemplateCallBack"), testing::SizeIs(71));
}

TEST_F(TitleJourney, CancellingTheNicknameGivesTheTitleBack) {
    const Player player = reachStart();
    player.tap(kStart);
    player.tap(kCancel);
    EXPECT_FALSE(player.sees(kNameHeading));
    // Tapping start alone makes no account: without a name there is no id to keep.
    EXPECT_EQ(NetworkManager::sharedNetworkManager()->getUUID(), "");
    player.tap(kStart);
    EXPECT_TRUE(player.sees(kNameHeading));
}

// A server that still finds no name after the account was made asks for one again, on the panel already open: Cancel
// then leaves no second panel behind.
TEST_F(TitleJourney, ANameRefusedAgainKeepsOnePanel) {
    const Player player = reachStart();
    player.tap(kStart);
    player.waitFor(kNameHeading);
    // Arranged after the first login, which asked for the name, and before the name goes in, so
    // that the refusal meets the second login.
    server().arrange(Command::Login, {.error = server::Error::NoNickname});
    enterName(player, "Sigrid");
    player.waitUntil([&] { return server().requests(Command::Login).size() == 2; }, "the login with the name");
    player.settle();
    EXPECT_EQ(player.count(kNameHeading), 1);
    // A second panel hidden under the first would still be seen after this Cancel.
    player.tap(kCancel);
    EXPECT_FALSE(player.sees(kNameHeading));
    player.tap(kStart);
    EXPECT_TRUE(player.sees(kNameHeading));
}

TEST_F(TitleJourney, AForgottenAccountStaysForgottenAfterARestart) {
    earlierRun([this] {
        const Player player = logIn();
        ASSERT_FALSE(NetworkManager::sharedNetworkManager()->getUUID().empty());
        // The popup is opened by hand; its OK is what forgets the account and leads back to the
        // title.
        PopupManager::sharedPopupManager()->createOkPopup(PopupType::AccountDeleted, "The account is gone.", false);
        player.tap(kOk);
        player.waitFor(SceneType::Title);
        EXPECT_EQ(NetworkManager::sharedNetworkManager()->getUUID(), "");
    });

    // This waits for the terms, so it passes only if the consent was forgotten along with the
    // account.
    const Player player = reachStart();
    EXPECT_EQ(NetworkManager::sharedNetworkManager()->getUUID(), "");
    player.tap(kStart);
    player.waitFor(kNameHeading);
}

// A fresh list that the gateway refused was never shown: the next list, which the title asks for once the account and
// its list are forgotten, brings its server and its start sign, not the choice of server.
TEST_F(TitleJourney, ARefusedFreshServerListLeavesTheNextListToTheTitle) {
    const Player player = reachStart();
    server().arrange(Command::ServerInfo, {.error = server::Error{1}});
    player.tap(kChangeServer);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    EXPECT_FALSE(player.sees(PopupType::ServerInfo));

    PopupManager::sharedPopupManager()->createOkPopup(PopupType::AccountDeleted, "The account is gone.", false);
    player.tap(kOk);
    player.waitFor(PopupType::WebTerms);
    player.tap(kAgree);
    player.tap(kOk);
    player.waitFor(PopupType::WebEvent);
    player.tap(kCloseNotice);
    // The first list came with the first title, the second was the one refused, and the third
    // belongs to the title that starts over. Had the refused request left its mark, this third
    // list would open the choice of server.
    player.waitUntil([this] { return server().requests(Command::ServerInfo).size() == 3; }, "the title's list");
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::ServerInfo));
    EXPECT_TRUE(player.sees(kStart));

    // The player can still ask for the choice.
    player.tap(kChangeServer);
    player.waitFor(PopupType::ServerInfo);
}

TEST_F(TitleJourney, ThePrologueTellsItselfAndATapSkipsAPicture) {
    const Player player = logIn();
    // The scene clears this option when it ends, as checked below, so it has to be set before the
    // visit.
    GameDataManager::sharedGameDataManager()->setOptionViewPrologue(true);
    player.goTo(SceneType::Prologue);
    for (int text = 9002; text <= 9007; ++text) {
        player.waitFor(TextId{text});
        player.wait(2.5f);
        saveScreenshot(fmt::format("prologue-{}", text));
    }
    player.waitUntil([&] { return player.scene() != SceneType::Prologue; });
    EXPECT_THAT(linesWith("playSubSound"), testing::SizeIs(3));
    EXPECT_FALSE(GameDataManager::sharedGameDataManager()->isOptionViewPrologue());

    player.goTo(SceneType::Prologue);
    player.waitFor(TextId{9003});
    player.tap(engine::winSize().center());
    // The limit makes the point: after the tap only the picture of 9004 has to run its time, while
    // without it the one of 9003 would have to run out as well.
    player.waitFor(TextId{9005}, 3);
}

TEST_F(TitleJourney, TheSkipQuestionHoldsThePrologueAndCancellingItGivesTheTapsBack) {
    const Player player = logIn();
    // Skipping returns the player to the scene from which the prologue was opened.
    const SceneType before = player.scene();
    GameDataManager::sharedGameDataManager()->setOptionViewPrologue(true);
    player.goTo(SceneType::Prologue);
    player.waitFor(TextId{9002});
    player.wait(1);

    player.tap(kSkip);
    player.waitFor(PopupType::AskSkipTutorial);
    player.wait(1);
    EXPECT_TRUE(player.sees(TextId{9002})) << "the skip's own tap moves no picture on";
    player.tap(kCancel);
    player.wait(0.5f);
    player.tap(engine::winSize().center());
    // A tap that moves the picture on shows that cancelling gave the prologue its touches back.
    player.waitFor(TextId{9003}, 3);

    player.tap(kSkip);
    player.tap(kOk);
    player.waitFor(before);
    EXPECT_FALSE(GameDataManager::sharedGameDataManager()->isOptionViewPrologue());
    EXPECT_FALSE(GameDataManager::sharedGameDataManager()->isPrologue());
}

TEST_F(TitleJourney, TheLoadingScreenHasABattlesEffectsReady) {
    const Player player = logIn();
    // With the prologue off and the tutorial ended, the loading screen prepares the stage set
    // below and not the prologue's battle. The stage must be set before the scene changes, as the
    // screen reads it for its list.
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    GameDataManager::sharedGameDataManager()->setTutorialEnd(true);
    StageManager::getInstance()->initStage(TemplateManager::sharedTemplateManager()->findStageTemplateByStage(5));
    SceneManager::sharedSceneManager()->changeScene(SceneType::Loading);
    player.waitFor(SceneType::Game, 5);
    for (const char* skeleton : {"rig/bomb_001_01.skel", "rig/effect_star.skel"}) {
        EXPECT_TRUE(SkeletonDataResourceManager::sharedInstance()->findSkeletonData(skeleton)) << skeleton;
    }
    // The scenery, the largest picture, is decoded with the others rather than while the battle builds itself.
    EXPECT_THAT(linesWith("[SceneLoading::addLoading] filename : bg/"), testing::SizeIs(1));
}

TEST_F(TitleJourney, ThePendingTutorialsLoadingScreenReadsTheProloguesBattle) {
    logIn();
    GameDataManager::sharedGameDataManager()->setPrologue(true);
    // Built outside the SceneManager, so the test itself has to call initScene and releaseScene.
    // No frame runs between them: what is checked must be there as soon as initScene returns.
    SceneBase* loading = engine::make<SceneLoading>();
    loading->initScene();

    const auto* templates = TemplateManager::sharedTemplateManager();
    ASSERT_FALSE(templates->getTutorialSetupTemplates().empty());
    const TutorialSetupTemplate& first = *templates->getTutorialSetupTemplates().begin()->second;
    // The first setup row leads by its template id to a stage, which must be the prologue's.
    const StageTemplate* stage = templates->findStageTemplate(first.template_id);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->stageType(), StageType::Prologue);
    EXPECT_FALSE(templates->getTutorialSequenceTemplates().empty());
    EXPECT_THAT(logged(engine::LogLevel::Error), testing::IsEmpty());
    loading->releaseScene();
}

TEST_F(TitleJourney, ALoadingScreenReleasedEarlyDropsItsRequests) {
    logIn();
    SceneBase* loading = engine::make<SceneLoading>();
    loading->initScene();
    // Without requests under way the check after the release would prove nothing.
    ASSERT_TRUE(engine::TextureCache::get().isLoading());
    loading->releaseScene();
    EXPECT_FALSE(engine::TextureCache::get().isLoading());
}

TEST_F(TitleJourney, TheLoadingScreenSpinsUntilItsWatchdogSendsTheBattleOnWithoutItsPictures) {
    const Player player = logIn();
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    GameDataManager::sharedGameDataManager()->setTutorialEnd(true);
    SceneManager::sharedSceneManager()->changeScene(SceneType::Loading);
    // Caught in the frame that builds it, before its pictures arrive.
    player.waitUntil([&] { return player.scene() == SceneType::Loading; }, "the loading screen");
    // The pictures now cannot arrive, which leaves the watchdog as the only way on.
    engine::TextureCache::get().cancelAsyncLoads();
    player.wait(5);
    EXPECT_EQ(player.scene(), SceneType::Loading);
    EXPECT_TRUE(player.sees(TextId{100006}));
    saveScreenshot("loading");
    // Five seconds are gone, and the watchdog acts after ten, so the change falls inside these
    // six.
    player.waitFor(SceneType::Game, 6);
}

TEST_F(TitleJourney, TheLoadingScreenGivesUpAfterTenSecondsWithoutAPicture) {
    logIn();
    SceneBase* loading = engine::make<SceneLoading>();
    loading->initScene();
    engine::TextureCache::get().cancelAsyncLoads();
    loading->update(9.9f);
    EXPECT_THAT(linesWith("endLoading"), testing::IsEmpty());
    // Brings the total to 10.1 s, just past the limit that 9.9 s had not reached.
    loading->update(0.2f);
    EXPECT_THAT(linesWith("endLoading"), testing::SizeIs(1));
    // Giving up on the pictures goes straight to the end and does not begin with the skeletons.
    EXPECT_THAT(linesWith("doPreloading_skel"), testing::IsEmpty());
}

TEST_F(TitleJourney, AChapterCardLeavesAtTheSecondTouchOrByItself) {
    const Player player = logIn();
    // The card shows what the manager has been given, so the chapter is added before the scene is
    // entered.
    const auto showCard = [&](int stageId) {
        ChapterScenarioManager::sharedInstance()->addChapterScenario(stageId);
        ASSERT_TRUE(ChapterScenarioManager::sharedInstance()->hasChapterScenarioByScenetype(SceneType::WorldMap));
        player.goTo(SceneType::ChapterScenario);
    };

    showCard(270010010);
    // The first touch finishes the fading at once: the title is there without the wait of more
    // than a second that the untouched card needs below.
    player.tap(engine::winSize().center());
    EXPECT_TRUE(player.sees("Alfheim"));
    saveScreenshot("chapter-card");
    player.tap(engine::winSize().center());
    EXPECT_EQ(player.scene(), SceneType::WorldMap);

    // Untouched, the picture fades in first, then the title, then the bottom lines; the card then stays a while.
    showCard(270010080);
    const Picture picture{"chapter_card_09.png"};
    const std::string bottomLine = "Sound the horn one last time.";
    // The looks fall at 1, 1.6 and 2.2 s, one after each part has come in. At 4.2 s the card still
    // stands, and it has to leave by 7.2 s.
    player.wait(1);
    EXPECT_TRUE(player.sees(picture));
    EXPECT_FALSE(player.sees("Asgard"));
    player.wait(0.6f);
    EXPECT_TRUE(player.sees("Asgard"));
    EXPECT_FALSE(player.sees(bottomLine));
    player.wait(0.6f);
    EXPECT_TRUE(player.sees(bottomLine));
    player.wait(2);
    EXPECT_EQ(player.scene(), SceneType::ChapterScenario);
    EXPECT_TRUE(player.sees("Asgard"));
    player.waitFor(SceneType::WorldMap, 3);
}

TEST_F(TitleJourney, TablesArriveWholeOneAtATimeAndSurviveAnEarlyEnd) {
    logIn();
    auto* templates = TemplateManager::sharedTemplateManager();
    // The login has already filled the tables, so they are emptied for the loader to bring them in
    // again.
    templates->releaseTextTemplate();
    templates->releaseTemplates();
    std::vector<TemplateType> arrived;
    TableLoader loader;
    for (const TemplateType type : {TemplateType::TextFilter, TemplateType::Buff, TemplateType::Text}) {
        loader.addLoadTemplateAsync(type, [&](TemplateType table) { arrived.push_back(table); });
    }
    // The files have come, but a table is put in place only by the loader's update, so the filter
    // does not know the word yet.
    ASSERT_TRUE(engine::waitForNetwork());
    EXPECT_FALSE(templates->IsContainFilterText("admin"));

    // One update takes in one table, in the order asked for: the filter now works while the start
    // text is still empty.
    loader.updateLoadTemplateAsync();
    EXPECT_TRUE(templates->IsContainFilterText("admin"));
    EXPECT_EQ(templates->getTextString(kStart), "");

    loader.waitForQuitLoadTemplateAsync();
    EXPECT_EQ(templates->getTextString(kStart), "Start");
    // The early end puts the remaining tables in place without calling back for them, so only the
    // first is reported.
    EXPECT_THAT(arrived, testing::ElementsAre(TemplateType::TextFilter));
}

}  // namespace
