// The real application, launched offscreen with a screen that only takes notes in the place of the logo.
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Menu.h"
#include "foundation/GameApplication.h"
#include "foundation/SoundManager.h"
#include "foundation/VHLoadingBar.h"
#include "foundation/widgets/TooltipManager.h"
#include "net/NetworkManager.h"
#include "net/platform/GooglePlayIAB.h"
#include "net/platform/PurchaseManager.h"
#include "support/EngineTest.h"
#include "support/StandIns.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// In milliseconds, the shortest absence that restarts the game: 600,000 returns to the logo,
// 599,999 does not.
constexpr double kTenMinutes = 600'000;
// Two steps of a purchase.

class Witness : public SceneBase {
public:
    // The popups advance only as the current screen passes its frame time on to them, before its
    // own nodes.
    void update(float dt) override {
        PopupManager::sharedPopupManager()->update(dt);
        SceneBase::update(dt);
    }
    // Notes the codes in order of arrival and reacts in no other way, so a test can compare the
    // whole sequence.
    void refreshScene(RefreshCode code, RefreshData*) override { heard.push_back(code); }

    std::vector<RefreshCode> heard;
};

class FoundationJourney : public EngineTest {
protected:
    // The screens and the frame must be set before onLaunch, which already uses them. A failed
    // assertion here leaves only this helper, not the test that called it.
    void launch(Size frame = {1280, 720}) {
        m_standIns.screens<Witness>({SceneType::Logo, SceneType::Credits});
        useScreen({.frame = frame, .design = {1, 1}, .contentScale = 1});
        ASSERT_TRUE(application.onLaunch());
        runFor(0.5f);
    }

    /// Launches and leaves the logo, with music playing.
    void startPlaying() {
        launch();
        scenes.changeScene(SceneType::Credits);
        // Gives the change of scene time to finish, so that the music starts on the new screen and
        // screen() finds that one.
        runFor(1);
        sound.playBgm(MusicId::Single);
    }

    // Moves the clock by hand between the two calls, so the absence takes no real time and no
    // frame runs during it.
    void stayAway(double milliseconds) {
        application.enterBackground();
        clock::advanceByHand(milliseconds);
        application.enterForeground();
    }

    // Looked up at each call, since a change of scene replaces the screen and its notes with it.
    Witness& screen() { return *scenes.getCurrentSceneAs<Witness>(); }

    // Walks the whole scene and asks for a sprite that is shown, as one that is merely present but
    // hidden does not count.
    static bool showsSpinner() {
        bool shown = false;
        scene()->forEachInDrawingOrder([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            shown |= sprite && sprite->isShown() && sprite->getImageName() == "title/common_loading_symbol.png";
        });
        return shown;
    }

    void TearDown() override { EXPECT_THAT(logged(LogLevel::Missing), IsEmpty()); }

    StandIns m_standIns;
    GameApplication application;
    Director& director = Director::get();
    SceneManager& scenes = *SceneManager::sharedSceneManager();
    SoundManager& sound = *SoundManager::getInstance();
};

// A frame and what the launch must make of it. At a height of 320, 959x600 gives a width of
// 511.47. The other two would give 568.9 and 426.7, but 568 and 480 are expected.
struct Device {
    Size frame;
    float designWidth;
    float contentScale;
    std::string art;
};

// GoogleTest finds this by its name and prints the frame in messages, instead of the raw bytes of
// the struct.
void PrintTo(const Device& device, std::ostream* out) {
    *out << device.frame.width << 'x' << device.frame.height;
}

class FoundationJourneyOnDevices : public FoundationJourney, public testing::WithParamInterface<Device> {};

}  // namespace

TEST_P(FoundationJourneyOnDevices, TheLaunchFitsTheScreenAndPrefersPatchedArt) {
    const Device& device = GetParam();
    const std::string patched = files::writablePath() + device.art + "/image/default_photo.png";
    // Written before the launch, so the patched copy is there when the search paths are set up;
    // the lookup below must prefer it.
    files::write(patched, "patched");
    launch(device.frame);

    EXPECT_NEAR(winSize().width, device.designWidth, 0.01);
    EXPECT_EQ(winSize().height, 320);
    EXPECT_EQ(director.getContentScale(), device.contentScale);
    EXPECT_EQ(files::fullPath("image/default_photo.png"), patched);
    EXPECT_EQ(scenes.getCurrentSceneType(), SceneType::Logo);
}

INSTANTIATE_TEST_SUITE_P(Frames, FoundationJourneyOnDevices,
                         testing::Values(Device{{1280, 720}, 568, 2, "hd"}, Device{{960, 720}, 480, 2, "hd"},
                                         Device{{959, 600}, 511.47f, 1, "sd"}));

TEST_F(FoundationJourney, TheAccountIdOutlivesARun) {
    // A temporary manager that is gone at the end of this line, so the id has to survive outside
    // the object.
    NetworkManager().setUUID("account-7", true);
    launch();
    // With the session file gone, the id asked for below cannot be read from it at that point.
    files::remove(files::writablePath() + "secure_session.json");
    EXPECT_EQ(NetworkManager::sharedNetworkManager()->getUUID(), "account-7");
}

TEST_F(FoundationJourney, AWaitRefusesTapsAtOnceAndShowsItselfAfterASecond) {
    launch();
    int taps = 0;
    auto* button = make<MenuItem>([&] { ++taps; });
    // Covers the whole screen, so a tap that does not count was refused rather than missed.
    button->setContentSize(winSize());
    screen().addChild(make<Menu>(button));

    VHLoadingBar& wait = *VHLoadingBar::sharedLoadingBar();
    wait.createLoadingBar();
    tap({20, 300});
    runFor(0.9f);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(showsSpinner());
    // Brings the wait to a full second, 0.9 + 0.1, when the spinner appears.
    runFor(0.1f);
    EXPECT_TRUE(showsSpinner());
    saveScreenshot("foundation_waiting");

    // A second call starts the wait afresh and hides the spinner. Calls are not counted: the
    // single release below ends the wait.
    wait.createLoadingBar();
    EXPECT_FALSE(showsSpinner());
    wait.releaseLoadingBar();
    tap({20, 300});
    // One, not two: the tap made during the wait was dropped, not kept for later.
    EXPECT_EQ(taps, 1);
}

TEST_F(FoundationJourney, AShortAbsenceOnlyPauses) {
    startPlaying();
    // Spelled out instead of calling stayAway, to look at the director while the game is in the
    // background.
    application.enterBackground();
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(director.isAnimating());
    clock::advanceByHand(kTenMinutes - 1);
    application.enterForeground();
    runFor(1);

    EXPECT_THAT(screen().heard, ElementsAre(RefreshCode::EnteredBackground, RefreshCode::EnteredForeground));
    EXPECT_EQ(scenes.getCurrentSceneType(), SceneType::Credits);
    EXPECT_TRUE(sound.isBgmPlaying());
    EXPECT_FALSE(director.isPaused());
}

TEST_F(FoundationJourney, ALongAbsenceReturnsToTheLogo) {
    startPlaying();
    // Exactly the limit is already long enough.
    stayAway(kTenMinutes);
    runFor(1);
    EXPECT_FALSE(sound.isBgmPlaying());
    EXPECT_EQ(scenes.getCurrentSceneType(), SceneType::Logo);
}

TEST_F(FoundationJourney, TheStoresDialogIsNoAbsence) {
    startPlaying();
    PurchaseManager::sharedPurchaseManager()->setPurchaseProcType(PurchaseProcType::SentToStore);
    // With the purchase sent to the store and the payment open, the screen is not even told of the
    // absence, and ten minutes do not restart the game.
    GooglePlayIAB::sharedInstance()->setPaying(true);
    stayAway(kTenMinutes);
    runFor(1);
    EXPECT_THAT(screen().heard, IsEmpty());
    EXPECT_EQ(scenes.getCurrentSceneType(), SceneType::Credits);
}

TEST_F(FoundationJourney, LeavingInTheMiddleOfAPurchaseNeitherFreezesNorRestarts) {
    startPlaying();
    // Here the screen does hear of both changes, but the director keeps running and the long
    // absence brings no logo.
    PurchaseManager::sharedPurchaseManager()->setPurchaseProcType(PurchaseProcType::StoreAnswered);
    stayAway(kTenMinutes);
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.isAnimating());
    runFor(1);
    EXPECT_THAT(screen().heard, ElementsAre(RefreshCode::EnteredBackground, RefreshCode::EnteredForeground));
    EXPECT_EQ(scenes.getCurrentSceneType(), SceneType::Credits);
}

TEST_F(FoundationJourney, TheSkipTutorialQuestionKeepsTheGameFrozen) {
    startPlaying();
    // Must stand before the popup is created, so that a plain window opens for this type. The
    // named local lasts until the test ends.
    const PopupRow<PopupBaseWindow> bareQuestion{PopupType::AskSkipTutorial};
    PopupManager::sharedPopupManager()->createPopup(PopupType::AskSkipTutorial, false);
    // One second is far below the limit, so the pause that remains comes from the question, not
    // from the length of the absence.
    stayAway(1000);
    EXPECT_TRUE(director.isPaused());
    EXPECT_FALSE(sound.isBgmPlaying());
    EXPECT_THAT(screen().heard, testing::Contains(RefreshCode::EnteredForeground));
}

TEST_F(FoundationJourney, OneTooltipShowsAtATime) {
    launch();
    TooltipManager& tooltips = *TooltipManager::sharedTooltipManager();
    tooltips.showTooltip(TooltipType::GuildMember, "Astrid", {100, 100}, false);
    // Holds a reference of its own, so the first tooltip can still be examined after the second
    // has replaced it.
    const RefPtr<TooltipBase> first = tooltips.getTooltip();
    tooltips.showTooltip(TooltipType::GuildMaster, "Bjorn", {200, 100}, true);
    EXPECT_EQ(first->getParent(), nullptr);
    // Shown with true, the tooltip starts at scale 0 and has grown to full size 0.3 seconds later.
    EXPECT_EQ(tooltips.getTooltip()->getScale(), 0);
    runFor(0.3f);
    EXPECT_FLOAT_EQ(tooltips.getTooltip()->getScale(), 1);

    // Only marks the tooltip; the manager lets go of it in its next update.
    tooltips.getTooltip()->setDeleted(true);
    tooltips.update(kFrame);
    EXPECT_TRUE(tooltips.isEmpty());
    // A type without a tooltip yields null instead of an empty one.
    EXPECT_EQ(tooltips.createTooltip(TooltipType{3}, "", {}, false), nullptr);
}
