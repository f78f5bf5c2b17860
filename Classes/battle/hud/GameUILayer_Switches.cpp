/*
 * Puts the auto-battle and speed switches on the battle HUD and carries the player's choice into
 * the saved data, the unit row and the game speed. initBattleMode builds both switches from the
 * choice saved for the current game mode. A tap looks at the switch's present state and goes to
 * the matching On or Off handler, which sets the switch, applies the mode, saves and then
 * announces it. A locked switch is still built, and tapping it ends in a tooltip. Both tooltips
 * share m_tooltip, so a new one replaces the old.
 */
#include "battle/hud/GameUILayer.h"

#include "battle/hud/BattleSwitch.h"
#include "battle/hud/HudPanel.h"
#include "battle/hud/HudParts.h"
#include "battle/hud/UnitRow.h"
#include "battle/session/SceneGame.h"
#include "foundation/Text.h"
#include "ui/SceneManager.h"

using namespace engine;
using namespace hud;

namespace {

constexpr TextId kAutoOn{720000215};
constexpr TextId kAutoOff{720000216};
constexpr TextId kFastOn{720000217};
constexpr TextId kFastOff{720000218};
constexpr TextId kClearOnceFirst{720000306};
constexpr TextId kFastLocked{720000313};
constexpr TextId kAutoLocked{720000314};

constexpr float kFastSpeed = 1.5f;

void announce(TextId text) {
    SceneManager::sharedSceneManager()->showSystemMessage(formatText(text));
}

// Sets the running mode and the choice saved for this game mode together. The log flag is raised
// but not lowered here, so switching off again leaves the mark in place.
void keepAutoBattle(bool on) {
    player().setAutoBattle(on);
    player().setSaveAutoBattle(stage().getGameMode(), on);
    if (on) game().setLogAutoBattle(true);
}

// Applies the speed without touching the saved choice, which is why the tap handlers call
// setSaveFastBattle themselves.
void runFast(bool on) {
    player().setFastBattle(on);
    Director::get().setGameSpeed(on ? kFastSpeed : 1);
    if (on) game().setLogFastBattle(true);
}

// True in single mode on the stage that opens auto battle, and only while its star count is 0, so
// the lesson stops once stars are earned there.
bool teachesAutoBattle() {
    return stage().getGameMode() == GameMode::Single && stage().getStage() == globals().m_autoBattleOpenStage &&
           stage().getStarCount() == 0;
}

}  // namespace

void GameUILayer::initBattleMode() {
    releaseBattoleMode();
    initAutoBattleMenu();
    initFastBattleMenu();
}

void GameUILayer::releaseBattoleMode() {
    releaseAutoBattleMenu();
    releaseFastBattleMenu();
}

// Three conditions build on each other: offered decides whether a switch appears, usable whether
// it is unlocked, and taught whether it starts with a finger pointing at it.
void GameUILayer::initAutoBattleMenu() {
    releaseAutoBattleMenu();
    const bool offered = !isArena() && stage().isStageUsableAutoBattle() && !stage().isStageTypeQuest() && !isReplay();
    const bool usable = offered && player().canAutoBattle();
    const bool taught = usable && teachesAutoBattle();
    // The lesson overrides a saved "on", so that the switch starts off and leaves the player
    // something to tap.
    const bool on = usable && !taught && player().isSaveAutoBattle(stage().getGameMode());
    if (offered && !usable) {
        player().setAutoBattle(false);  // The saved choice is kept for the stages that are open.
    } else {
        keepAutoBattle(on);
    }
    // Stays ahead of the early return, because the unit row must also learn that auto mode is off
    // on stages without a switch.
    if (m_unitRow) m_unitRow->setAutoMode(on);
    if (!offered) return;

    // The handler reads m_autoSwitch at the time of the tap. Capturing its value here would not
    // work, since the new switch is made on the next line.
    const auto onTap = [this] { m_autoSwitch->isOn() ? onAutoBattleOff() : onAutoBattleOn(); };
    m_autoSwitch = m_buttonLayer->addChild(make<BattleSwitch>("ingame_b_auto", !usable, onTap));
    m_autoSwitch->setPosition(fromTopRight(104, 54));
    m_autoSwitch->setOn(on);
    if (taught) m_scene->createFingerRig(m_buttonLayer, m_autoSwitch->getPosition(), 94);
}

void GameUILayer::releaseAutoBattleMenu() {
    removeAndClear(m_autoSwitch);
}

// Apart from the game-over and locked exits this uses m_autoSwitch unchecked, so callers must make
// sure it exists, as RefreshAutoBattleList does. The locked exit comes before any state changes.
void GameUILayer::onAutoBattleOn() {
    log("[GameUILayer::onAutoBattleOn]");
    if (game().isGameOver()) return;
    kit::playClick();
    if (!player().canAutoBattle()) return createAutoButtonTooltip();

    m_autoSwitch->setOn(true);
    if (m_unitRow) m_unitRow->setAutoMode(true);
    keepAutoBattle(true);
    player().saveClientData();
    announce(kAutoOn);
    m_scene->removeFingerRig();
}

void GameUILayer::onAutoBattleOff() {
    log("[GameUILayer::onAutoBattleOff]");
    kit::playClick();
    m_autoSwitch->setOn(false);
    if (m_unitRow) m_unitRow->setAutoMode(false);
    // Clearing the mode alone is not enough: the scene's auto state, the cannon and the selected
    // skill buttons are reset as well.
    m_scene->resetAutoBattle();
    setReservedCannonState(CannonState::Stop, true);
    keepAutoBattle(false);
    player().saveClientData();
    unselectedTankActiveSkillBtn();
    for (int button : {1, 2}) unselectedTankTopSkillBtn(button);
    announce(kAutoOff);
}

// After the list is rebuilt, the whole On handler runs again to put the mode back, with its saving
// and message.
void GameUILayer::RefreshAutoBattleList() {
    if (m_unitRow) m_unitRow->InitAutoBattleList();
    if (m_autoSwitch && player().isAutoBattle()) onAutoBattleOn();
}

int GameUILayer::getAutoBattleTargetUnit() const {
    return m_unitRow ? m_unitRow->getAutoBattleTargetUnit() : 0;
}

void GameUILayer::setAutoBattleTargetUnit(int slot) {
    if (m_unitRow) m_unitRow->setAutoBattleTargetUnit(slot);
}

void GameUILayer::passAutoBattleTarget(int slot) {
    if (m_unitRow) m_unitRow->passAutoBattleTarget(slot);
}

void GameUILayer::enableAutoBattleMenu(bool enabled) {
    if (m_autoSwitch) m_autoSwitch->setEnabled(enabled);
}

void GameUILayer::initFastBattleMenu() {
    releaseFastBattleMenu();
    const bool on = player().isSaveFastBattle(stage().getGameMode());
    const auto onTap = [this] { m_fastSwitch->isOn() ? onFastBattleOff() : onFastBattleOn(); };
    m_fastSwitch = m_buttonLayer->addChild(make<BattleSwitch>("ingame_b_2x", !player().canFastBattle(), onTap));
    m_fastSwitch->setPosition(fromTopRight(64, 54));
    m_fastSwitch->setOn(on);
    runFast(on);
}

void GameUILayer::releaseFastBattleMenu() {
    removeAndClear(m_fastSwitch);
}

void GameUILayer::onFastBattleOn() {
    if (game().isGameOver()) return;
    kit::playClick();
    if (!player().canFastBattle()) return createFastButtonTooltip();
    m_fastSwitch->setOn(true);
    runFast(true);
    player().setSaveFastBattle(stage().getGameMode(), true);
    player().saveClientData();
    announce(kFastOn);
}

void GameUILayer::onFastBattleOff() {
    kit::playClick();
    m_fastSwitch->setOn(false);
    runFast(false);
    player().setSaveFastBattle(stage().getGameMode(), false);
    player().saveClientData();
    announce(kFastOff);
}

void GameUILayer::enableFastBattleMenu(bool enabled) {
    if (m_fastSwitch) m_fastSwitch->setEnabled(enabled);
}

void GameUILayer::createAutoButtonTooltip() {
    createLockedTooltip(kAutoLocked);
}

void GameUILayer::createFastButtonTooltip() {
    createLockedTooltip(kFastLocked);
}

void GameUILayer::createLockedTooltip(TextId title) {
    onFadeOutTooltip();
    m_tooltip =
        kit::nineSlice(m_tooltipLayer, "ui_nonpack/tooltip_bg.png", {110, 46}, {.at = {winSize().width - 63, 225}});
    kit::label(m_tooltip, title, {.at = {8, 36}, .size = 9, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::label(m_tooltip, kClearOnceFirst, {.at = {8, 18}, .size = 9, .anchor = anchor::kLeft});
    fadeAsOne(m_tooltip);
    // The tooltip stays 5 seconds, fades for 1.5 and is removed after 6.5 in all, unless another
    // tap replaces it earlier.
    m_tooltip->runAction(act::sequence(act::delay(5), act::fadeOut(1.5f), act::call([this] { onFadeOutTooltip(); })));
}

void GameUILayer::onFadeOutTooltip() {
    // The queued actions end in a call to this same method, so they are stopped before the node
    // goes. Left running, they could take down a newer tooltip.
    if (m_tooltip) m_tooltip->stopAllActions();
    removeAndClear(m_tooltip);
    if (m_tooltipLayer) m_tooltipLayer->removeAllChildren();
}

void GameUILayer::unlockAutoBattleMenu() {
    if (m_autoSwitch) shrinkUnlockRing(m_autoSwitch->playUnlock());
}

void GameUILayer::unlockFastBattleMenu() {
    if (m_fastSwitch) shrinkUnlockRing(m_fastSwitch->playUnlock());
}

// Both actions run at once. The ring reaches 0.65 of its size after 0.8 seconds, finishes its half
// turn after 1 second, and then spins on without end.
void GameUILayer::shrinkUnlockRing(Node* ring) {
    ring->runAction(act::scaleTo(0.8f, 0.65f));
    ring->runAction(act::sequence(act::rotateBy(1, 180), act::call([this, ring] { _onEndButtonScaleAction(ring); })));
}

void GameUILayer::_onEndButtonScaleAction(Node* ring) {
    if (ring) ring->runAction(spinForever());
}

void GameUILayer::unlockButtonInfo(bool autoOpens, bool fastOpens) {
    Node* tag = unlockTag(m_buttonLayer, {.at = {winSize().width - 28, 240}}, autoOpens, fastOpens);
    if (!tag) return;
    fadeAsOne(tag);
    // Hidden first, so that the fade-in starts from nothing while the tag slides 40 to the left.
    tag->setOpacity(0);
    tag->runAction(act::spawn(act::fadeIn(0.5f), act::moveBy(0.5f, {-40, 0})));
}
