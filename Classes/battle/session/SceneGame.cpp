/*
 * Runs one battle from setup to teardown, whether stage, arena, guild raid, siege or replay.
 * initScene seeds the random generator, builds the battlefield and the HUD, and leaves the game in
 * Ready; onGameStart turns that into Play. Each frame, update cuts the elapsed time into steps,
 * and runStep feeds input in before it updates the battle for the current game state. That state,
 * held by the game manager, also decides how touches and the back key are handled. releaseScene
 * takes the battlefield down before it frees the shared resources.
 */
#include "battle/session/SceneGame.h"

#include "battle/effects/BattleEffects.h"
#include "battle/hud/GameUILayer.h"
#include "battle/machine/HumanTank.h"
#include "battle/machine/UndeadPortal.h"
#include "battle/missiles/MissileManager.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/Background.h"
#include "battle/session/GameEventManager.h"
#include "battle/session/Managers.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/TimeCaution.h"
#include "battle/session/WaveManager.h"
#include "battle/units/Cage.h"
#include "battle/units/DamageManager.h"
#include "battle/units/DropItemManager.h"
#include "data/modes/BigBossManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "foundation/AnimationResourceManager.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"
#include "foundation/debug/EffectInfoDataManager.h"
#include "net/platform/PushManager.h"
#include "rig/CharacterResourceManager.h"
#include "rig/SkeletonDataResourceManager.h"
#include "templates/GlobalTemplate.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/frame/BuffRow.h"

using namespace engine;
using namespace session;

namespace {

const SceneRow<SceneGame> kRow{SceneType::Game};

constexpr int kBuffIconZ = 31;
constexpr float kCameraSpring = 10;

// Seconds
constexpr float kSiegeReadyTime = 5;
constexpr float kArenaReadyTime = 1.5f;
// As long as the default opening, 1 second of pause plus 3 of panning, so a stage with a fixed
// camera starts after the same wait.
constexpr float kFixedCameraReadyTime = 4;
constexpr float kPauseBeforePan = 1;
constexpr float kPanTime = 3;
constexpr float kPauseBeforeMusic = 1;

// Updates the parts from left to right and skips null ones. The order of the arguments is thus the
// order of the battle step, and optional parts such as the cage need no check at the call.
template <class... Parts>
void updateEach(float dt, Parts*... parts) {
    ((parts ? parts->update(dt) : void()), ...);
}

// The bounds are strict, and the right side is open. In a window 320 high, y = 279 is on the
// battlefield and y = 280 is not.
bool isOnBattlefield(Vec2 point) {
    return point.x > 70 && point.y > 60 && point.y < winSize().height - 40;
}

}  // namespace

SceneGame* SceneGame::current() {
    return SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneGame>();
}

SceneGame::SceneGame() : m_effects(std::make_unique<BattleEffects>()) {
    m_autoScrollSpring.init(kCameraSpring);
}

// Defaulted here, where BattleEffects is a complete type, because destroying the owned object
// requires that.
SceneGame::~SceneGame() = default;

BattleEffects& SceneGame::effects() {
    return *m_effects;
}

void SceneGame::initScene() {
    log("[SceneGame::initScene]");
    PushManager::getInstance()->adbrixRetention("openGame");
    if (!arena().getFriendlyMatchMode() && !arena().isEncounterMode()) {
        CookieManager::sharedCookieManager()->resetReservedStageInfo();
    }
    game().setGainVillageDirect(false);
    SceneBase::initScene();
    initCheatBox({m_winSize.width - 20, m_winSize.height / 2 - 50});

    characters().reset();
    game().initInGame();
    DamageManager::sharedInstance()->reset();
    player().setTutorialEnd(false);
    // A tutorial leaves here, so nothing below runs for it: initTutorial has to set up its own
    // battlefield. A siege takes the normal path even while the tutorial flag is set.
    if (player().isTutorial() && !siege().isMultiMode()) {
        log("sharedGameDataManagerPtr->isTutorial  true!!!");
        return initTutorial();
    }

    m_inputs.clear();
    // Comes before the battlefield is built, so that anything drawn from the seeded generator
    // during the setup comes out the same in a replay.
    initRandomSeed();
    initLayer();
    initBackground();
    initTank();
    initBoss();
    initTower();
    initTierFlag();
    DropItemManager::sharedDropItemManager()->initDropItemManager();
    initScrollViewPos();
    // Has to follow initTank, since the HUD is handed m_tank here and would otherwise get a tank
    // that is not yet made.
    initGameUI();
    initReadyState();
    SoundManager::getInstance()->stopBgm();
}

void SceneGame::initRandomSeed() {
    ReplayManager* replay = ReplayManager::sharedInstance();
    // A replay takes its seed from the record. A live battle draws a new one and stores it in the
    // record, so the two directions must not be swapped: refreshing during a replay would lose the
    // recorded seed.
    if (siege().isReplayMode()) return game().setRandomSeed(replay->getRandomSeed());
    game().refreshRandomSeed();
    replay->setRandomSeed(game().getRandomSeed());
}

void SceneGame::initGameUI() {
    if (!m_uiLayer) return;
    m_hud = m_uiLayer->addChild(make<GameUILayer>());
    m_hud->setHumanTank(m_tank);
    m_hud->initLayer(this);
}

void SceneGame::releaseScene() {
    log("[SceneGame::releaseScene]");
    siege().setMultiMode(false);
    siege().setReplayMode(false);
    siege().setStandby(false);
    releaseBattlefield();

    // The caution was shown on the HUD, which is taken down next, so the pointer is only dropped
    // here and cannot outlive it.
    m_caution = nullptr;
    if (m_hud) m_hud->releaseLayer();
    removeAndClear(m_hud);
    if (m_background) m_background->releaseBackground();
    m_background.reset();
    SceneBase::releaseScene();

    // The caches are emptied only after the nodes that draw from them are gone. removeUnused comes
    // last because a texture still held by a skeleton or an animation would count as used.
    CharacterResourceManager::getInstance()->release();
    AnimationResourceManager::sharedInstance()->releaseAnimation();
    SkeletonDataResourceManager::sharedInstance()->releaseSkeletonData();
    TextureCache::get().removeUnused();
    // Time scale and game speed belong to the whole program, so a battle left at double speed
    // would otherwise pass it on to the next scene.
    Scheduler::get().setTimeScale(1);
    Director::get().setGameSpeed(1);
}

void SceneGame::releaseBattlefield() {
    GameEventManager::getInstance()->releaseManager();
    MissileManager::sharedMissileManager()->delAll();
    towers().delAll();
    characters().reset();
    DropItemManager::sharedDropItemManager()->releaseAll();
    DamageManager::sharedInstance()->reset();
    // A battle that was started from this one has loaded its own waves already.
    if (game().getGameState() != GameState::Reset) WaveManager::sharedWaveManager()->reload(0);
    m_effects->delAllRigEffectNodes();

    // The tank and the castle release what they hold while their nodes still exist; removeAndClear
    // then takes the node away and clears the member.
    if (m_tank) m_tank->releaseHumanTank();
    removeAndClear(m_tank);
    if (m_castle) m_castle->releaseUndeadPortal();
    removeAndClear(m_castle);
    removeAndClear(m_cage);
    shareGroundLayer(nullptr);
}

void SceneGame::enableScene() {
    SceneBase::enableScene();
    // When the scene is enabled again during a pause, scrolling and the buff icons stay off, while
    // the HUD comes back so that the player can resume.
    if (game().getGameState() != GameState::Pause) {
        enableScrollView();
        enableMenuBuffIcon();
    }
    if (!m_hud) return;
    m_hud->enableLayer();
    m_hud->ShowChatButton(true);
}

void SceneGame::disableScene() {
    SceneBase::disableScene();
    disableScrollView();
    disableMenuBuffIcon();
    if (!m_hud) return;
    m_hud->disableLayer();
    m_hud->ShowChatButton(false);
}

void SceneGame::enableMenuBuffIcon() {
    // The flag is set even when there is no menu yet. onGameStart relies on that order: it enables
    // the icons first and creates them afterwards.
    m_buffIconEnable = true;
    if (m_buffMenu) m_buffMenu->setEnabled(true);
}

void SceneGame::disableMenuBuffIcon() {
    m_buffIconEnable = false;
    if (m_buffMenu) m_buffMenu->setEnabled(false);
}

void SceneGame::changeScene(SceneType type) {
    SceneManager::sharedSceneManager()->changeScene(type);
}

void SceneGame::refreshScene(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::GuildRaidBossList: return SceneManager::sharedSceneManager()->changePreScene();
        case RefreshCode::DayBossList: return changeScene(SceneType::Dayboss);
        case RefreshCode::GuildRaidResult: return tellHud(&GameUILayer::createGuildRaidResult);
        // Closing the error leads back to the map only from a guild raid; in any other battle it
        // changes nothing.
        case RefreshCode::GuildRaidErrorClosed:
            if (guilds().isGuildRaidMode()) changeScene(SceneType::WorldMap);
            return;
        case RefreshCode::ChapterBossStart:
            if (const SelectedBigBossData* boss = BigBossManager::getInstance()->getSelectedBigBossData()) {
                responseBigBossStart(boss->m_bossStageId);
                checkAdvice();
                tellHud(&GameUILayer::enableLayer);
            }
            return;
        case RefreshCode::RescueFinished: return requestResult();
        case RefreshCode::AutoDeckChanged: return tellHud(&GameUILayer::RefreshAutoBattleList);
        case RefreshCode::IntegratedRewardClosed:
            return changeScene(CookieManager::sharedCookieManager()->IsMainLobbyButton() ? SceneType::MainLobby
                                                                                         : SceneType::WorldMap);
        case RefreshCode::StopContinueBattleConfirmed: return tellHud(&GameUILayer::endContinueBattle);
        case RefreshCode::PartiesSaved: return tellHud(&GameUILayer::refreshPartyMenu);
        default: return;
    }
}

// Takes a HUD method without arguments and calls it if there is a HUD. Refreshes that arrive
// before initGameUI or after releaseScene are dropped without harm.
void SceneGame::tellHud(void (GameUILayer::*operation)()) {
    if (m_hud) (m_hud->*operation)();
}

void SceneGame::refreshResource() {
    tellHud(&GameUILayer::refreshResource);
}

void SceneGame::refreshHumanTankHP() {
    tellHud(&GameUILayer::refreshTopMyHP);
    tellHud(&GameUILayer::playTopMyHPLightEffect);
    tellHud(&GameUILayer::playActionTopMyHP);
}

void SceneGame::refreshUndeadPortalHP() {
    tellHud(&GameUILayer::refreshTopEnemyHP);
    tellHud(&GameUILayer::playTopEnemyHPLightEffect);
}

void SceneGame::resetUnitGuide() {
    tellHud(&GameUILayer::resetUnitGuide);
}

void SceneGame::playBGM() {
    const MusicId stageMusic = stage().hasStageBoss() ? MusicId::MultiAlternate : MusicId::Single;
    SoundManager::getInstance()->playBgm(siege().isMultiMode() ? MusicId::Multi : stageMusic);
}

void SceneGame::onPlayBGM() {
    playBGM();
}

void SceneGame::createCaution() {
    if (!m_hud) return;
    log("[SceneGame::createCaution]");
    m_caution = TimeCaution::show(m_hud);
}

void SceneGame::releaseCaution() {
    removeAndClear(m_caution);
}

void SceneGame::updateCaution(float dt) {
    updateEach(dt, m_caution);
}

void SceneGame::initReadyState() {
    log("[SceneGame::initReadyState]");
    // Scrolling stays locked from here until onGameStart, which every branch of runReadyAction
    // leads to.
    game().setGameState(GameState::Ready);
    disableScrollView();
    runReadyAction();
}

void SceneGame::runReadyAction() {
    const auto start = [this] { onGameStart(); };
    if (siege().isMultiMode()) {
        // Only sets the countdown. updateReady takes it down in battle steps rather than by a
        // timer, so a siege and its replay enter Play after the same number of steps.
        m_readyTime = kSiegeReadyTime;
    } else if (arena().isArenaMode()) {
        scheduleOnce("start", kArenaReadyTime, start);
    } else if (stage().isStageCameraTypeFix()) {
        scheduleOnce("start", kFixedCameraReadyTime, start);
    } else {
        const float pause = stage().isStageTypeTemple() ? templates().globals().m_readyTime : kPauseBeforePan;
        // The follow node moves to the origin, and its sequence ends by starting the battle. With
        // the default pause that is after 1 + 3 = 4 seconds; a temple stage takes its pause from
        // the templates instead.
        const Action pan = act::easeInOut(act::moveTo(kPanTime, {}), 2);
        leadCamera(act::sequence(act::delay(pause), pan, act::call([this] { onGameStartTemp(); })));
    }
}

void SceneGame::onGameStartTemp() {
    log("[SceneGame::onGameStartTemp]");
    onGameStart();
}

void SceneGame::onGameStart() {
    log("[SceneGame::onGameStart] dt : {:f}", 0.f);
    updateCameraFollow(0);  // The pan's last move lands in the frame that removes its node.
    removeAndClear(m_cameraFollowNode);
    setAutoBattleSpring(0);
    game().setGameState(GameState::Play);
    enableScrollView();
    if (siege().isReplayMode()) {
        disableMenuBuffIcon();
    } else {
        enableMenuBuffIcon();
        createBuffIcon(kBuffIconZ);
    }
    tellHud(&GameUILayer::startGamePlay);
    EffectInfoDataManager::sharedEffectInfoDataManager()->setEndLoading(true);
    // initScene stopped the music, so the battle is silent through Ready and for one more second.
    scheduleOnce("music", kPauseBeforeMusic, [this] { onPlayBGM(); });
}

void SceneGame::update(float dt) {
    SceneBase::update(dt);
    PopupManager::sharedPopupManager()->update(dt);

    // A faster siege takes more steps, so that its replay is the same at any speed. Other battles take longer ones.
    game().addExecutionTime(dt);
    const float step = battlefield::kStep * (siege().isMultiMode() ? 1 : Director::get().getGameSpeed());
    if (!(step > 0)) return;  // A game speed of 0 would never use up the time.
    // Time short of a whole step stays banked for the next frame: with 2.5 steps' worth, two run
    // and half a step is kept. A slow frame runs several steps to catch up.
    while (Util::isOver(game().getExecutionTime(), step)) {
        // Checked between steps, so a pause never cuts one in half. Returning leaves the unused
        // time banked.
        if (carryOutPause()) return;
        // Read before the step runs, so a step that itself pauses the game is still counted. While
        // paused, time is used up but the step count stands still. Replay inputs are matched
        // against that count, so a pause must not advance it.
        const bool paused = game().getGameState() == GameState::Pause;
        if (!paused) runStep(step);
        game().subExecutionTime(step);
        if (!paused) game().addUpdateCounts();
    }
}

bool SceneGame::carryOutPause() {
    // The request is cleared before it is carried out, so it runs once. If a resume is reserved as
    // well, the pause wins and the resume waits for a later call. A resume returns false, and the
    // step goes ahead at once.
    if (m_hud && m_hud->isReservedPause()) {
        m_hud->setReservedPause(false);
        m_hud->runPause();
        return true;
    }
    if (m_hud && m_hud->isReservedResume()) {
        m_hud->setReservedResume(false);
        m_hud->runResume();
    }
    return false;
}

void SceneGame::runStep(float dt) {
    // Input, recorded or live, goes in ahead of the battle update, so that a unit called in this
    // step already takes part in it. Moving it behind would shift its effect by a step.
    if (siege().isReplayMode()) {
        updateReplay(dt);
    } else {
        updateInputDatas(dt);
    }
    if (player().isTutorial()) {
        updateTutorial(dt);
    } else {
        updateGame(dt);
    }
}

void SceneGame::updateGame(float dt) {
    switch (game().getGameState()) {
        case GameState::Ready: updateReady(dt); break;
        case GameState::Play: updatePlay(dt); break;
        case GameState::GameOver: updateGameOver(dt); break;
        default: break;
    }
    // Runs after the switch and whatever the state, so the tank and the rig effects keep moving
    // through Ready, Play and GameOver alike.
    updateEach(dt, m_tank);
    updateRigEffectNodes(dt);
}

void SceneGame::updateReady(float dt) {
    updateCameraFollow(dt);
    if (siege().isMultiMode()) updateEach(dt, m_hud);
    updateEach(dt, &characters(), &towers());
    if (stage().isStageTypeTemple()) updateEach(dt, &arena(), WaveManager::sharedWaveManager());
    updateEach(dt, m_cage, m_castle);

    // Within runReadyAction only a siege sets this time. When it is zero the countdown is skipped,
    // and the start comes from the timer or the camera pan.
    if (!Util::isOver(m_readyTime, 0.f)) return;
    if (!timers::countDown(m_readyTime, dt)) return;
    m_readyTime = 0;
    onGameStart();
}

void SceneGame::updatePlay(float dt) {
    // The clock advances first, so that checkEnd judges this same step by its new time.
    game().updatePlayTime(dt);
    updateEach(dt, m_hud);
    updateCameraFollow(dt);
    updateEach(dt, &game(), &characters(), DropItemManager::sharedDropItemManager());
    updateEach(dt, m_castle, m_cage);
    updateEach(dt, MissileManager::sharedMissileManager(), &towers());
    updateShake(dt);
    if (!siege().isMultiMode()) updateEach(dt, WaveManager::sharedWaveManager(), &arena());
    GameEventManager::getInstance()->update(dt);
    // Follows the units, missiles and towers, so a tower that falls in this step ends the battle
    // in this step. The lines below still run once after the end.
    checkEnd();
    updateAutoScroll(dt);
    DamageManager::sharedInstance()->update(dt);
    updateCaution(dt);
}

// Covers only the endings that have to be polled. A siege or guild raid that runs out of time is
// lost, while a stage of towers is won once they are down. The siege test comes first, so a siege
// never reaches the other two.
void SceneGame::checkEnd() {
    if (siege().isMultiMode()) {
        if (!Util::isBelow(game().getMultiPlayTime(), 0.0)) return;
        game().gameOver(false);
        characters().playAllVictoryAni(false);
    } else if (guilds().isGuildRaidMode()) {
        if (!game().isPlayTimeOver()) return;
        game().gameOver(false);
        characters().playAllDieAction(false);
        characters().playAllVictoryAni(false);
    } else if (stage().isStageModeTypeDestroyAllTower()) {
        // Either condition is enough to win: no enemy tower left, or less than 1 HP among them.
        // Two towers standing at 0 HP therefore end the stage too.
        if (towers().getTowerCount(false) > 0 && game().getCurTowerHP() >= 1) return;
        game().gameOver(true);
        characters().playAllVictoryAni(true);
    }
}

// Lets units, missiles and drops play out after the end. The play time, the waves and checkEnd are
// left out, so nothing here can end the battle a second time.
void SceneGame::updateGameOver(float dt) {
    updateCameraFollow(dt);
    updateEach(dt, &characters(), MissileManager::sharedMissileManager(), &towers(),
               DropItemManager::sharedDropItemManager());
    updateEach(dt, m_castle, m_cage);
    GameEventManager::getInstance()->update(dt);
    updateEach(dt, m_hud);
}

void SceneGame::updateShake(float dt) {
    m_effects->updateShake(dt);
}

void SceneGame::updateRigEffectNodes(float dt) {
    m_effects->updateRigEffectNodes(dt, siege().isMultiMode() && game().isGameOver());
}

void SceneGame::onTouchesBegan(const Touches& touches) {
    SceneBase::onTouchesBegan(touches);
    if (!m_hud) return;
    if (siege().isMultiMode()) {
        for (const Touch& touch : touches) m_hud->touchBegin(touch.location);
    } else if (!game().isPlaying()) {
        m_hud->touchBegin(touches.front().location);
    }
}

void SceneGame::onTouchesMoved(const Touches& touches) {
    SceneBase::onTouchesMoved(touches);
    if (!m_hud || (!siege().isMultiMode() && !game().isPlaying())) return;
    for (const Touch& touch : touches) m_hud->touchMove(touch.location);
}

void SceneGame::onTouchesEnded(const Touches& touches) {
    const Rect skipButton{m_winSize.width / 2 - 40, 285, 80, 34};
    // In the prologue a release on this area stops here, before the base class and the HUD see it.
    // In a window 568 wide it spans x from 244 to 324. Only the first finger is tested.
    if (player().isPrologue() && skipButton.contains(touches.front().location)) return;
    SceneBase::onTouchesEnded(touches);
    if (!m_hud) return;
    if (!siege().isMultiMode() && !game().isPlaying()) return m_hud->touchEnd(touches.front().location);
    for (const Touch& touch : touches) m_hud->touchEnd(touch.location);
}

void SceneGame::onTouchesCancelled(const Touches& touches) {
    if (!m_hud || (!siege().isMultiMode() && !game().isPlaying())) return;
    for (const Touch& touch : touches) {
        // A cancelled touch ends for the HUD only outside the battlefield, along the left, bottom
        // and top edges. One on the field is dropped, so that it does not count as a release
        // there.
        if (!isOnBattlefield(touch.location)) m_hud->touchEnd(touch.location);
    }
}

void SceneGame::onKeyReleased(KeyCode key) {
    if (key != KeyCode::Back || player().isTutorial() || !m_hud) return;
    // Asked before isPlaying, because a running replay is in Play as well and would otherwise be
    // paused instead of left.
    if (siege().isReplayMode()) return m_hud->onMultiRetreat();
    if (game().isPlaying()) return m_hud->onPause();
    if (game().getGameState() == GameState::Pause) return m_hud->onPauseBackKey();

    GameUIResultLayer* result = m_hud->getResultLayer();
    if (!game().isGameOver() || !result) return;
    // The key stands in for the button of the result screen, and only while that button is
    // enabled: retry after a single battle, leave after any other.
    if (result->getResultType() == ResultType::Single) {
        if (result->isEnabledBottomRestartButton()) result->onRetry();
    } else if (result->isEnabledBottomLeaveButton()) {
        result->onLeave();
    }
}
