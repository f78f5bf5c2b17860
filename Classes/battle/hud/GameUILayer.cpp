/*
 * Builds the battle display from four sliding panels, a shade and a tooltip layer, then steps its
 * parts and passes enabling and disabling on to them. `initLayer` has to come first, because the
 * later calls rely on the scene and panels that it sets. A tap on the pause button only raises
 * `m_reservedPause`; the freeze itself happens in `runPause`. Enabling and disabling both go
 * through `setEnabled`, which reaches the panels, the indicators and an open pause or result
 * screen.
 */
#include "battle/hud/GameUILayer.h"

#include "battle/hud/BattleSwitch.h"
#include "battle/hud/BerserkerGauge.h"
#include "battle/hud/BossDamagePanel.h"
#include "battle/hud/ContinueBattleControls.h"
#include "battle/hud/GameUIMultiBottomLayer.h"
#include "battle/hud/GameUIPauseLayer.h"
#include "battle/hud/GameUIUnitButton.h"
#include "battle/hud/HudPanel.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/ManaCharge.h"
#include "battle/hud/NumenButton.h"
#include "battle/hud/OffscreenIndicator.h"
#include "battle/hud/TopDisplays.h"
#include "battle/hud/UnitGuide.h"
#include "battle/hud/UnitRow.h"
#include "battle/hud/WorldBossRewardGold.h"
#include "battle/results/GameUIBossAppearanceLayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/session/SceneGame.h"
#include "data/modes/ArenaManager.h"
#include "engine/core/Scheduler.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/LayerColor.h"
#include "foundation/CookieManager.h"
#include "foundation/SoundManager.h"

using namespace engine;
using namespace hud;

namespace {

constexpr kit::ButtonLook kPauseLook{.image = "b_pause_normal.png", .pressed = "b_pause_over.png"};
constexpr kit::ButtonLook kRetreatLook{.image = "ingame_b_back_normal.png", .pressed = "ingame_b_back_over.png"};

/// The panels wait for the stage's intro.
float slideInDelay() {
    if (isArena()) return 1;
    if (stage().isStageTypeTemple()) return globals().m_readyTime + 3;
    return usesCards() ? 2.3f : 3;
}

}  // namespace

void GameUILayer::initLayer(SceneGame* scene) {
    if (hasArenaRules() || stage().isStageModeTypeDieAllMonsters())
        ArenaManager::sharedInstance()->setGameUILayer(this);
    m_scene = scene;
    m_tank = scene->getHumanTank();
    SpriteFrameCache::get().addSheet("ui/ui_game.plist");

    // The shade at 95 covers the panels at 85 but stays below the pause panel, which is added at
    // 96.
    m_blackLayer = addChild(make<LayerColor>(Color4(kBlack, 200)), kBlackZ);
    showBlackLayer(false);
    m_leftLayer = addChild(make<HudPanel>(Vec2{-HudPanel::kTravel, 0}), kPanelZ);
    m_topLayer = addChild(make<HudPanel>(Vec2{0, HudPanel::kTravel}), kPanelZ);
    m_bottomLayer = addChild(make<HudPanel>(Vec2{0, -HudPanel::kTravel}), kPanelZ);
    m_buttonLayer = addChild(make<HudPanel>(Vec2{0, HudPanel::kTravel}), kPanelZ);
    m_tooltipLayer = addChild(make<Node>(), kPanelZ);
    m_unitGuide = m_bottomLayer->addChild(make<UnitGuide>(), 94);
    // In a tutorial the panels are left empty and are not slid in from here, so the pointers set
    // by the calls below can still be null afterwards.
    if (player().isTutorial()) return;

    initCannonFrame();
    initTankTopSkill();
    initTopHP();
    if (isReplay()) initMultiRetreatMenu();
    initBottomControls();
    InitEinherjarUI();
    runShowLayer();
    runActionGameStart();
    initDamageUI();
    createWorldBossRewardGold();
    refreshTopEnemyHP();
    initContinueBattleButton();
    initContinueBattleCountdown();
}

// Fills the spot of the pause button, which `initPauseMenu` withholds from a replay.
void GameUILayer::initMultiRetreatMenu() {
    releaseRetreatMenu();
    m_retreatButton = silentButton(m_topLayer, kRetreatLook, fromTopRight(24, 54), [this] { onMultiRetreat(); });
}

void GameUILayer::releaseRetreatMenu() {
    removeAndClear(m_retreatButton);
}

// Works on a layer that is already built: the scene, the tank and the panels stay, and the
// controls go through the same init methods that `initLayer` uses.
void GameUILayer::reset() {
    // A request left over from the last battle would otherwise be carried out on the next step.
    m_deleteExpLayer = false;
    m_endShowUI = true;
    m_usedNumen = false;
    initTankTopSkill();
    hideUndeadIndicator();
    updateCannonUp(0);  // The gauge and the barrel back at the angle of rest.
    initBottomControls();
    InitEinherjarUI();
    game().resetPlayTime();
    initTopHP();
}

void GameUILayer::releaseLayer() {
    releaseBattoleMode();
}

void GameUILayer::startGamePlay() {
    initPauseMenu();
    appearBtnAdviceOnce();
}

void GameUILayer::appearBtnAdviceOnce() {
    if (m_scene) m_scene->appearBtnAdviceOnce();
}

void GameUILayer::update(float dt) {
    // The flag is cleared before the call, so one request closes the screen once. Waiting for the
    // next step also keeps the caller of `setDeleteExpLayer` from closing the screen in the middle
    // of its own work.
    if (std::exchange(m_deleteExpLayer, false)) leaveResultExpLayer();
    updateUILayer(dt);
    updateDamageUI(dt);
    updateWorldBossRewardGold(dt);
    if (m_berserkerGauge) m_berserkerGauge->update(dt);
    // What stands above this line keeps moving while the game is not in play; the controls below
    // stand still then.
    if (!game().isPlaying()) return;

    updateCannonControl(dt);
    updateBottomEnergy(dt);
    updateTankSkill(dt);
    updateNumenSkill(dt);
    updateChargeEnergy(dt);
    updateBottomUnitButtons(dt);
    if (m_topDisplays) m_topDisplays->refreshTime();
    // Auto battle works through the row of unit buttons, so a battle without `m_unitRow` skips it,
    // as does one whose panels are still sliding in.
    if (m_unitRow && m_endShowUI && player().isAutoBattle() && stage().isStageUsableAutoBattle()) {
        m_unitRow->updateAutoBattle(dt);
    }
    updateUndeadIndicator(dt);
    updateHumanIndicator(dt);
    updateMultiBottomLayer(dt);
    updateUnitGuide(dt);
}

void GameUILayer::runShowLayer() {
    const float delay = slideInDelay();
    for (HudPanel* panel : {m_leftLayer, m_topLayer, m_bottomLayer, m_buttonLayer}) panel->slideIn(delay);
    if (player().canAutoBattle() || player().canFastBattle()) m_buttonLayer->showAtOnce();
    // The cards are dealt 1.05 seconds after the panels set off: with the usual card delay of 2.3,
    // that is 3.35 seconds from now.
    if (usesCards()) scheduleOnce("deal", delay + 1.05f, [this] { onShowBottomLayer(); });
}

void GameUILayer::onShowBottomLayer() {
    if (m_deckBar) m_deckBar->initUnitButtons();
}

void GameUILayer::runShowLeftLayer() {
    m_leftLayer->slideIn();
}

void GameUILayer::runShowTopLayer() {
    m_topLayer->slideIn();
}

void GameUILayer::runShowBottomLayer() {
    m_bottomLayer->slideIn();
}

void GameUILayer::runShowIngameButtonLayer() {
    m_buttonLayer->slideIn();
}

void GameUILayer::runHideLayer() {
    for (HudPanel* panel : {m_leftLayer, m_topLayer, m_bottomLayer}) panel->slideOut();
    m_scene->removeFingerRig();

    // A switch that this battle is about to open stays for its show.
    const bool single = stage().getGameMode() == GameMode::Single;
    const bool keepAuto = single && player().IsWillUnlockAutoBattle();
    const bool keepFast = single && player().IsWillUnlockFastBattle();
    // With no switch to keep, the whole panel leaves. Otherwise the panel has to stay, since
    // moving it would carry the switch along, and its other children are sent off one by one.
    if (!keepAuto && !keepFast) return m_buttonLayer->slideOut();
    for (Node* button : m_buttonLayer->getChildren()) {
        if ((keepAuto && button == m_autoSwitch) || (keepFast && button == m_fastSwitch)) continue;
        runActionHideTopMenu(button);
    }
}

// Moves the node by the same distance and direction as the offset given to the button panel, so a
// single button leaves the way the panel would.
void GameUILayer::runActionHideTopMenu(Node* node) {
    if (node) node->runAction(act::easeOut(act::moveBy(1, {0, HudPanel::kTravel}), 2));
}

void GameUILayer::runActionHideBottomNode(Node* node, bool fadeOnly) {
    if (!node) return;
    fadeAsOne(node);
    node->runAction(fadeOnly ? act::fadeOut(1) : driftAway(-30));
}

void GameUILayer::runActionHideTopNode(Node* node, bool fadeOnly) {
    if (!node) return;
    fadeAsOne(node);
    node->runAction(fadeOnly ? act::fadeOut(1) : driftAway(30));
}

void GameUILayer::showBlackLayer(bool shown) {
    m_blackLayer->setVisible(shown);
}

void GameUILayer::enableLayer() {
    setEnabled(true);
}

void GameUILayer::disableLayer() {
    setEnabled(false);
}

// This acts on whichever pause and result layers exist at the moment of the call, so one created
// later is not touched by it.
void GameUILayer::setEnabled(bool enabled) {
    m_enabled = enabled;
    for (HudPanel* panel : {m_leftLayer, m_topLayer, m_bottomLayer, m_buttonLayer}) {
        // The panels are null until `initLayer` has run.
        if (panel) panel->setEnabled(enabled);
    }
    if (enabled) {
        if (m_pauseLayer) m_pauseLayer->enableLayer();
        if (m_resultLayer) m_resultLayer->enableLayer();
    } else {
        if (m_resultLayer) m_resultLayer->disableLayer();
        if (m_pauseLayer) m_pauseLayer->disableLayer();
    }
    enabled ? enableAppearanceLayer() : disableAppearanceLayer();
    enableBottomUnitButtons(enabled);
    // Enabling the layer must not wake a charge that is not ready, so both conditions have to
    // hold. Disabling needs no such check.
    if (m_manaCharge) m_manaCharge->setEnabled(enabled && m_manaCharge->isReady());
    for (OffscreenIndicator* indicator : {m_undeadIndicator, m_humanIndicator}) {
        if (indicator) indicator->setEnabled(enabled);
    }
    setEnableContinueBattleButton(enabled);
}

void GameUILayer::onMultiRetreat() {
    log("[GameUILayer::onMultiRetreat]");
    kit::playClick();
    CookieManager::sharedCookieManager()->setReservePopup(PopupType::SiegeInfo);
    m_scene->changeScene(SceneType::MultiCommandCenter);
}

// The old button is released first, so repeated calls do not stack several.
void GameUILayer::initPauseMenu() {
    releasePauseMenu();
    if (!isReplay())
        m_pauseButton = silentButton(m_buttonLayer, kPauseLook, fromTopRight(24, 54), [this] { onPause(); });
}

void GameUILayer::releasePauseMenu() {
    removeAndClear(m_pauseButton);
}

// The click sounds as soon as the scene is enabled, even if the game is not in play and no pause
// follows.
void GameUILayer::onPause() {
    if (!m_scene || !m_scene->isEnable()) return;
    kit::playClick();
    if (!game().isPlaying()) return;
    m_reservedPause = true;
    m_scene->resetSystemMessage();
}

void GameUILayer::runPause() {
    // A second call during a pause would build the panel anew, so it ends here.
    if (game().getGameState() == GameState::Pause) return;
    Scheduler::get().setTimeScale(0);
    game().setGameState(GameState::Pause);
    m_scene->disableScrollView();
    m_scene->disableMenuBuffIcon();
    SoundManager::getInstance()->pauseBgm();
    showBlackLayer(true);
    // This must come before the new panel is created: `setEnabled` also disables `m_pauseLayer`,
    // and the player could then not use the panel.
    disableLayer();

    // Releasing also resumes the listeners and the continue button, so both are paused only after
    // this call. In the other order they would be running again under the open panel.
    releasePauseLayer();
    pauseListeners();
    m_pauseLayer = createPauseLayer();
    pauseContinueBattleButton();
    m_scene->hideBtnAdviceOnce(false);
}

void GameUILayer::runResume() {
    game().setGameState(GameState::Play);
    m_scene->enableScrollView();
    m_scene->enableMenuBuffIcon();
    m_scene->hideBtnAdviceAlways();
    SoundManager::getInstance()->resumeBgm();
    showBlackLayer(false);
    enableLayer();
}

// Does more than remove the panel: the listeners and the continue button resume even when there
// was no panel to remove.
void GameUILayer::releasePauseLayer() {
    removeAndClear(m_pauseLayer);
    resumeListeners();
    resumeContinueBattleButton();
}

GameUIPauseLayer* GameUILayer::createPauseLayer() {
    return addChild(make<GameUIPauseLayer>(*this), kScreenZ);
}

void GameUILayer::onPauseBackKey() {
    if (m_pauseLayer) m_pauseLayer->onBackKey();
}

void GameUILayer::enablePauseLayer() {
    if (m_pauseLayer) m_pauseLayer->enableLayer();
}

void GameUILayer::disablePauseLayer() {
    if (m_pauseLayer) m_pauseLayer->disableLayer();
}
