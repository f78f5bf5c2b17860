/*
 * Starts the game and carries it through trips to the background and back. Launching needs a view
 * first, then the resolution, then the search paths that depend on it, then the managers, and runs
 * the first scene last. Going to the background pauses the battle, tells the scene and the popups,
 * stamps the time and halts the director. Coming back lifts the halt and measures the absence from
 * that stamp, to choose between carrying on and the logo scene. A purchase changes both halves:
 * the director may never have been halted, and the logo scene is ruled out.
 */
#include "foundation/GameApplication.h"

#include <algorithm>

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "battle/session/MultiGameManager.h"
#include "battle/session/WaveManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/UtilGame.h"
#include "net/NetworkManager.h"
#include "net/platform/GooglePlayIAB.h"
#include "net/platform/PurchaseManager.h"
#include "net/platform/PushManager.h"
#include "scenes/lobby/SceneMainLoop.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace engine;

namespace {

constexpr float kDesignHeight = 320;
constexpr float kNarrowestDesign = 480;
constexpr float kWidestDesign = 568;
// Measured in the frame's own pixels, unlike the three design sizes above.
constexpr float kNarrowestHdFrame = 960;
/// After an absence this long, in milliseconds, the game logs in afresh.
constexpr double kLongAbsence = 600'000;

// The scene hears the code before the popups do.
void broadcast(RefreshCode code) {
    SceneManager::sharedSceneManager()->RefreshScene(code);
    PopupManager::sharedPopupManager()->refreshPopup(code);
}

void pauseBattle() {
    GameUILayer* hud = UtilGame::getGameUILayer();
    // Without a HUD there is nothing to pause. The tutorial test comes before the replay test, and
    // in either mode the battle gets no onPause; the director's own pause is what halts it then.
    if (!hud || GameDataManager::sharedGameDataManager()->isTutorial()) return;
    if (!MultiGameManager::sharedInstance()->isReplayMode()) hud->onPause();
}

}  // namespace

GameApplication::GameApplication() {
    log("[GameApplication::GameApplication]");
}

GameApplication::~GameApplication() {
    log("[GameApplication::~GameApplication]");
    TemplateManager::sharedTemplateManager()->release();
    WaveManager::sharedWaveManager()->release();
    NetworkManager::sharedNetworkManager()->release();
}

ContextAttributes GameApplication::getContextAttributes() const {
    // Sixteen bits of colour (5 + 6 + 5) without alpha.
    return {.red = 5, .green = 6, .blue = 5, .alpha = 0, .depth = 16, .stencil = 8};
}

bool GameApplication::onLaunch() {
    log("[GameApplication::onLaunch]");
    // Whole seconds, since a count of milliseconds would not fit an int. The step through
    // std::int64_t keeps the conversion defined even for a count of seconds beyond the range of
    // int.
    Util::setRandomSeed(static_cast<int>(static_cast<std::int64_t>(Util::getMillisecondNow() / 1000)));

    Director& director = Director::get();
    director.setDisplayStats(false);
    if (!director.getView()) director.setView(View::open({.title = "VornHale", .attributes = getContextAttributes()}));
    // Everything below relies on the view, beginning with setResolution, which reads its frame
    // size.
    if (!director.getView()) return false;
    director.setAnimationInterval(1.0 / 60);
    // Must come before setPaths, which picks the art folder by the HD flag set here.
    setResolution();
    setPaths();
    // A save killed before its rename leaves its temporary copy behind; the file that it was to replace is whole.
    files::removeStaleTemporaries(files::writablePath());

    NetworkManager::sharedNetworkManager()->initNetwork();
    TemplateManager::sharedTemplateManager()->init();
    GameDataManager::sharedGameDataManager()->loadClientData();
    PushManager::getInstance()->registerNotification();
    SoundManager::getInstance()->init();
    runScene();
    return true;
}

void GameApplication::setResolution() {
    Director& director = Director::get();
    const Size frame = director.getView()->getFrameSize();
    const bool hd = frame.width >= kNarrowestHdFrame;
    // The height is fixed and the width follows the frame's shape within limits. A 1920 x 1080
    // frame gives 1920 * 320 / 1080 = 568.9, cut to 568; a 1024 x 768 frame gives 426.7, raised to
    // 480.
    const Size design{std::clamp(frame.width * kDesignHeight / frame.height, kNarrowestDesign, kWidestDesign),
                      kDesignHeight};

    // Only the frame's width decides: 960 and above counts as HD, whatever the height.
    director.setContentScale(hd ? 2 : 1);
    director.setDesignResolution(design);
    GameManager::sharedGameManager()->setHD(hd);
    GameManager::sharedGameManager()->setDesignSize(design);
    log("[GameApplication::setResolution] frameSize({:.2f}, {:.2f})", frame.width, frame.height);
    log("[GameApplication::setResolution] designSize({:.2f}, {:.2f}), hd : {}", design.width, design.height, hd);
}

void GameApplication::setPaths() {
    // Patches are unpacked into the writable folder, so it comes before the package.
    const std::string patches = files::writablePath();
    const std::string art = GameManager::sharedGameManager()->isHD() ? "hd" : "sd";
    // The order sets which copy of a file wins. With HD art it is the patched hd, the packaged hd,
    // the patched common, then the packaged common. The folder names are appended directly, so the
    // writable path has to end in a separator.
    files::setSearchPaths({patches + art, art, patches + "common", "common"});
}

void GameApplication::runScene() {
    Director::get().runScene(SceneMainLoop::scene());
}

void GameApplication::onEnterBackground() {
    log("[GameApplication::onEnterBackground] start");
    if (GooglePlayIAB::sharedInstance()->isPaying()) {
        // The store's own window goes on over a running game, but the absence starts here: without the stamp, a
        // return after the purchase had ended would be measured from an older absence and could log in afresh.
        s_backgroundTime = Util::getMilliCount();
        log("[GameApplication::onEnterBackground] paying, backgroundTime : {:.0f}", s_backgroundTime);
        // Leaves m_pausedByBackground false and the director running, which onEnterForeground
        // relies on to tell this case apart.
        return;
    }
    // The battle and the listeners are told while the director still runs; it is halted only at
    // the end.
    pauseBattle();
    broadcast(RefreshCode::EnteredBackground);
    s_backgroundTime = Util::getMilliCount();
    log("[GameApplication::onEnterBackground] backgroundTime : {:.0f}", s_backgroundTime);

    Director::get().stopAnimation();
    Director::get().pause();
    m_pausedByBackground = true;
    log("[GameApplication::onEnterBackground] end");
}

void GameApplication::onEnterForeground() {
    log("[GameApplication::onEnterForeground] start");
    // Reads the flag and clears it in one step, so that a later return does not take this pause
    // for its own.
    const bool wasPaused = std::exchange(m_pausedByBackground, false);
    const bool purchasing = PurchaseManager::sharedPurchaseManager()->isPurchasing();
    if (purchasing) {
        log("[GameApplication::onEnterForeground] purchasing");
        // The director was never halted for this purchase, so there is nothing to resume and
        // nobody to tell. A purchase that did go through a full pause carries on below, or the
        // game would stay frozen.
        if (!wasPaused) return;
    }
    Director& director = Director::get();
    // Stopping first also covers a return after a finished payment, when the animation was never
    // stopped.
    director.stopAnimation();
    director.resume();
    director.startAnimation();

    // Logging in afresh would lose a purchase that is under way.
    if (measureAbsence() >= kLongAbsence && !purchasing) {
        // Reached from 600,000 ms on, which is ten minutes: an absence of 599,999 ms carries on
        // with the running scene.
        SoundManager::getInstance()->stopBgm(false);
        SceneManager::sharedSceneManager()->changeScene(SceneType::Logo);
        log("[GameApplication::onEnterForeground] change logoscene");
    } else if (PopupManager::sharedPopupManager()->findPopup(PopupType::AskSkipTutorial)) {
        // The battle was frozen behind that question, and stays so.
        director.pause();
        // The music is paused along with the director, to match the frozen battle.
        SoundManager::getInstance()->pauseBgm();
    }
    // Sent in every case that gets this far, also after the change to the logo scene.
    broadcast(RefreshCode::EnteredForeground);
    log("[GameApplication::onEnterForeground] end");
}

double GameApplication::measureAbsence() {
    const double now = Util::getMilliCount();
    // With no stamp yet, the absence counts as 0. Measured from 0 it would be the whole time since
    // 1970, and the first return would log in afresh. If the clock was set back meanwhile, the
    // absence is negative and so stays under the limit.
    if (s_backgroundTime <= 0) s_backgroundTime = now;
    const double absence = now - s_backgroundTime;
    log("[GameApplication::onEnterForeground] now : {:.0f}, backgroundTime : {:.0f}, elapsed : {:.0f}", now,
        s_backgroundTime, absence);
    return absence;
}
