/*
 * Leads from the end of a battle to its result screen and back into play. A win plays the victory
 * text first, and single and temple stages then pass through the experience layer. Other modes
 * open the result layer directly or after that text. The pause, result and reward layers mark
 * themselves for deletion and updateUILayer takes them down. The same code holds the chapter boss
 * screen and the button and countdown for repeated battles.
 */
#include "battle/hud/GameUILayer.h"

#include "battle/hud/ContinueBattleControls.h"
#include "battle/hud/GameUIPauseLayer.h"
#include "battle/hud/HudParts.h"
#include "battle/results/GameUIBossAppearanceLayer.h"
#include "battle/results/GameUIResultExpLayer.h"
#include "battle/results/GameUIResultLayer.h"
#include "battle/results/GameUIRewardNumenLayer.h"
#include "battle/session/ReplayManager.h"
#include "battle/session/SceneGame.h"
#include "data/modes/ArenaManager.h"
#include "data/modes/TempleManager.h"
#include "data/stage/ContinueBattleManager.h"
#include "net/NetworkManager.h"
#include "social/OtherUserCommunityManager.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using namespace hud;

namespace {

constexpr TextId kAskStopRepeating{720000709};
constexpr int kMostStars = 3;

// Both must hold: the manager's flag alone does not count outside single stages.
bool isRepeating() {
    return stage().isStageTypeSingle() && ContinueBattleManager::sharedContinueBattleManager()->isPlayContinueBattle();
}

ResultType siegeResultType() {
    const bool visiting = OtherUserCommunityManager::sharedOtherUserCommunityManager()->getGoVisitState();
    return visiting ? ResultType::FriendlySiege : ResultType::Siege;
}

}  // namespace

// The finished layers are dropped here, between their own calls, rather than from inside one of
// their handlers.
void GameUILayer::updateUILayer(float dt) {
    if (m_rewardNumenLayer && m_rewardNumenLayer->isDelete()) releaseRewardNumenLayer();
    if (m_bossAppearanceLayer) m_bossAppearanceLayer->updata(dt);
    if (m_pauseLayer && m_pauseLayer->isDelete()) releasePauseLayer();
    if (m_resultLayer) m_resultLayer->updateLayer(dt);
    // The pointer is tested again after the update, so a result layer released during it is not
    // touched.
    if (m_resultLayer && m_resultLayer->isDelete()) releaseResult();
    if (m_expLayer) m_expLayer->updateLayer(dt);
}

void GameUILayer::touchBegin(Vec2 point) {
    if (m_resultLayer) m_resultLayer->onTouchBegan(point);
}

void GameUILayer::touchMove(Vec2) {}

void GameUILayer::touchCancel(Vec2) {}

// An open result layer takes the touch for itself. Otherwise a tap during the experience count
// skips it, and a tap after it has finished asks to leave. Between those two states a tap does
// nothing.
void GameUILayer::touchEnd(Vec2 point) {
    if (m_resultLayer) return m_resultLayer->onTouch(point);
    if (!m_expLayer || isArena() || isReplay()) return;
    if (m_expLayer->isCounting()) {
        m_expLayer->skip();
    } else if (m_expLayer->isFinished()) {
        // Just a flag: the layer is still handling its state and is not removed within the touch.
        m_deleteExpLayer = true;
    }
}

void GameUILayer::refreshResource() {
    if (m_resultLayer) m_resultLayer->refreshResource();
    if (m_bossAppearanceLayer) m_bossAppearanceLayer->refreshResource();
}

void GameUILayer::requestSingleResult() {
    log("[GameUILayer::onRequestSingleResult]");
    // Cleared before the stage check, so nothing from the last battle survives even when no
    // request is sent.
    m_resultData.reset();
    if (!stage().getStageTemplate()) return;
    m_resultData.stage = stage().getStage();
    m_resultData.win = game().isWin();
    m_resultData.gainGold = game().getGainGold();
    // A win is worth one star more than the count, up to three: 0 gives 1, and both 2 and 3 give
    // 3. A loss keeps the value from the reset.
    if (game().isWin()) m_resultData.stars = std::min(stage().getStarCount() + 1, kMostStars);
    NetworkManager::sharedNetworkManager()->requestSingleResult(m_resultData);
}

void GameUILayer::createSingleResult() {
    runWinAction(ResultType::Single);
}

void GameUILayer::createTempleResult() {
    runWinAction(ResultType::Temple);
}

// The type passed in is for a loss, which goes straight to the result. After a win
// leaveResultExpLayer chooses the type, once the experience layer is done.
void GameUILayer::runWinAction(ResultType onLoss) {
    if (!game().isWin()) return createResultLayer(onLoss);
    log("[GameUILayer::runWinAction]");
    if (stage().isStageTypeSingle()) {
        // Both answers are taken before either menu is unlocked, so unlockButtonInfo gets the
        // state from before the unlocking.
        const bool autoOpens = player().IsUnlockAutoBattle();
        const bool fastOpens = player().IsUnlockFastBattle();
        if (autoOpens) unlockAutoBattleMenu();
        if (fastOpens) unlockFastBattleMenu();
        unlockButtonInfo(autoOpens, fastOpens);
    }
    playVictoryText(4, [this] { onResultExp(); });
}

// A quest has no experience layer, so its result follows the victory text directly.
void GameUILayer::createQuestResult() {
    if (!game().isWin()) return createResultLayer(ResultType::Quest);
    runWinActionAtQuest();
}

void GameUILayer::runWinActionAtQuest() {
    log("[GameUILayer::runWinActionAtQuest]");
    playVictoryText(3, [this] { onResultQuest(); });
}

void GameUILayer::onResultQuest() {
    createResultLayer(ResultType::Quest);
}

void GameUILayer::createMultiResult() {
    // A replay's outcome comes from the recording, not from the running session.
    const bool won = isReplay() ? ReplayManager::sharedInstance()->isWin() : game().isWin();
    if (!won) return createResultLayer(siegeResultType());
    runWinActionAtMulti();
}

void GameUILayer::runWinActionAtMulti() {
    log("[GameUILayer::runWinActionAtMulti]");
    playVictoryText(3, [this] { onResultMulti(); });
}

void GameUILayer::onResultMulti() {
    createResultLayer(siegeResultType());
}

void GameUILayer::createArenaResult() {
    ArenaManager& arena = *ArenaManager::sharedInstance();
    createResultLayer(arena.getFriendlyMatchMode() ? ResultType::FriendlyArena : ResultType::Arena);
    // Cleared after the result layer is made, because its type depends on the mode. The next arena
    // result is then a normal one unless the mode is set again.
    arena.setFriendlyMatchMode(false);
}

void GameUILayer::createWorldBossResult() {
    createResultLayer(ResultType::WorldBoss);
}

void GameUILayer::createBigBossResult() {
    createResultLayer(ResultType::ChapterBoss);
}

void GameUILayer::createDayBossResult() {
    createResultLayer(ResultType::DayBoss);
}

void GameUILayer::createGuildRaidResult() {
    createResultLayer(ResultType::GuildRaid);
}

// The first result stands: while a layer is open, further calls change nothing, whatever type they
// ask for.
void GameUILayer::createResultLayer(ResultType type) {
    log("[GameUILayer::createResultLayer] resultType : {}", static_cast<int>(type));
    if (m_resultLayer) return;
    showBlackLayer(true);
    m_resultLayer = addChild(make<GameUIResultLayer>(), kScreenZ);
    m_resultLayer->initLayer(m_scene, this, type);
}

void GameUILayer::onResultExp() {
    // A question about stopping the repeats may still be open when the battle is won, and it would
    // otherwise stay over the result.
    if (PopupBaseWindow* question = PopupManager::sharedPopupManager()->findPopup(PopupType::AskStopContinueBattle)) {
        question->setDeleted(true);
    }
    // A little later, because the closing of that question enables the HUD again.
    scheduleOnce(0.02f, [this] { disableContinueBattleButton(0.02f); });
    createResultExpLayer();
}

void GameUILayer::createResultExpLayer() {
    releaseResultExpLayer();
    m_expLayer = addChild(make<GameUIResultExpLayer>(), kScreenZ);
    m_expLayer->initLayer(this);
}

void GameUILayer::releaseResultExpLayer() {
    removeAndClear(m_expLayer);
}

// Picks what follows the experience layer: the single result outside temple mode, the temple
// result when no numen was won, or else the numen reward. A reward id below 1 means no numen. The
// check at the top makes a second call harmless, so no second screen is opened.
void GameUILayer::leaveResultExpLayer() {
    if (!m_expLayer) return;
    releaseResultExpLayer();
    if (!TempleManager::sharedInstance()->isTempleMode()) return createResultLayer(ResultType::Single);
    if (m_resultData.rewardNumenId < 1) return createResultLayer(ResultType::Temple);
    createRewardNumenLayer();
}

void GameUILayer::createRewardNumenLayer() {
    showBlackLayer(true);
    releaseRewardNumenLayer();
    m_rewardNumenLayer = addChild(make<GameUIRewardNumenLayer>(), kNumenRewardZ);
    m_rewardNumenLayer->initLayer(this);
}

void GameUILayer::releaseRewardNumenLayer() {
    removeAndClear(m_rewardNumenLayer);
}

void GameUILayer::releaseResult() {
    removeAndClear(m_resultLayer);
}

void GameUILayer::onMultiUnlockStage() {
    kit::goTo(SceneType::MainLobby);
}

void GameUILayer::onWarfareUnlockStage() {
    kit::goTo(SceneType::MultiCommandCenter);
}

// The overlays go first, then the scene restarts, and the bars are refreshed after that so they
// read the new battle's values. The damage panel and the reward gold are rebuilt, which also sets
// their display back.
void GameUILayer::restartGame() {
    log("[GameUILayer::restartGame]");
    showBlackLayer(false);
    releaseResult();
    removeBossAppearanceLayer();
    m_scene->restart();
    refreshTopMyHP();
    refreshTopEnemyHP();
    initDamageUI();
    createWorldBossRewardGold();
}

void GameUILayer::restartQuest(StageModeType mode) {
    showBlackLayer(false);
    releaseResult();
    // The arena's wave is put back before the scene restarts.
    if (mode == StageModeType::Arena) ArenaManager::sharedInstance()->restartWave();
    m_scene->restartQuest();
    refreshTopMyHP();
    refreshTopEnemyHP();
}

// Without boss data the call leaves the current layer as it is. The repeat button is disabled
// while the boss screen is up, and removing the layer does not enable it again, so that is left to
// the caller.
void GameUILayer::initBossAppearanceLayer(SelectedBigBossData* boss) {
    if (!boss) return;
    removeBossAppearanceLayer();
    setEnableContinueBattleButton(false);
    m_bossAppearanceLayer = addChild(make<GameUIBossAppearanceLayer>(), kBossAppearanceZ);
    m_bossAppearanceLayer->initLayer(boss);
}

void GameUILayer::removeBossAppearanceLayer() {
    if (m_bossAppearanceLayer) holdUntilFrameEnd(m_bossAppearanceLayer);  // It may be the caller.
    removeAndClear(m_bossAppearanceLayer);
}

void GameUILayer::enableAppearanceLayer() {
    if (m_bossAppearanceLayer) m_bossAppearanceLayer->enableMenu();
}

void GameUILayer::disableAppearanceLayer() {
    if (m_bossAppearanceLayer) m_bossAppearanceLayer->disableMenu();
}

void GameUILayer::refreshPartyMenu() {
    if (m_bossAppearanceLayer) m_bossAppearanceLayer->refreshPartyMenu();
}

// Outside a repeated battle no button is made, and m_continueButton stays as it was. The methods
// that use it therefore check it first.
void GameUILayer::initContinueBattleButton() {
    if (!isRepeating()) return;
    removeAndClear(m_continueButton);
    m_continueButton = addChild(make<ContinueBattleButton>([this] { onContinueBattle(); }), kContinueButtonZ);
}

void GameUILayer::initContinueBattleCountdown() {
    if (!isRepeating()) return;
    removeAndClear(m_countdown);
    m_countdown = addChild(make<ContinueBattleCountdown>(), kCountdownZ);
}

// Just puts the question. The repeats stop in endContinueBattle.
void GameUILayer::onContinueBattle() {
    kit::ask(PopupType::AskStopContinueBattle, kAskStopRepeating);
}

// The countdown is stopped first so it cannot start another battle. The manager ends the run after
// that, and from then on isRepeating is false and a second call returns at once. The button is
// hidden rather than removed, so its pointer stays valid.
void GameUILayer::endContinueBattle() {
    if (!isRepeating()) return;
    stopCountdown();
    ContinueBattleManager::sharedContinueBattleManager()->endContinueBattle();
    if (m_continueButton) m_continueButton->setVisible(false);
    if (m_resultLayer) m_resultLayer->endContinueBattle();
}

void GameUILayer::setEnableContinueBattleButton(bool enabled) {
    if (m_continueButton) m_continueButton->setEnabled(enabled);
}

void GameUILayer::pauseContinueBattleButton() {
    if (m_continueButton) m_continueButton->setDimmed(true);
}

void GameUILayer::resumeContinueBattleButton() {
    if (m_continueButton) m_continueButton->setDimmed(false);
}

void GameUILayer::startCountdown() {
    if (!m_countdown) return;
    // The flag is read and cleared as the countdown starts, and the callback keeps its own copy. A
    // chapter boss request thus holds for one countdown, and the next is an ordinary one unless
    // the flag is set again.
    m_countdown->start([this, forBoss = std::exchange(m_chapterBossCountdown, false)] {
        forBoss ? endCountdownForChapterBoss() : endCountdown();
    });
}

// If the result layer has been closed in the meantime there is nothing to retry, and the call is
// dropped.
void GameUILayer::endCountdown() {
    if (!m_resultLayer) return;
    stopCountdown();
    m_resultLayer->retrySingleForContinueBattle();
}

// Here the end of the countdown closes the boss popup instead of retrying the stage, so it needs
// the boss layer and not the result layer.
void GameUILayer::endCountdownForChapterBoss() {
    if (!m_bossAppearanceLayer) return;
    stopCountdown();
    m_bossAppearanceLayer->closePopupAppeareChapterBoss();
}

void GameUILayer::stopCountdown() {
    if (m_countdown) m_countdown->stop();
}
