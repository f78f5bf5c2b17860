// The scene's share of a scripted battle. The script itself is played by TutorialDirector.
#include <cmath>

#include "battle/machine/HumanTank.h"
#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "battle/tutorial/TutorialDirector.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/AnimationResourceManager.h"
#include "templates/TemplateManager.h"

using namespace engine;

// The order matters: the script is loaded before buildField reads its rows, and the HUD exists
// before start, since lesson steps pass over a scene without one.
void SceneGame::initTutorial() {
    log("[SceneGame::initTutorial]");
    doPreloadingCommon();
    GameDataManager::sharedGameDataManager()->setAutoBattle(false);
    SpriteFrameCache::get().addSheet("ui/ui_game.plist");
    AnimationResourceManager::sharedInstance()->initAnimation();

    m_tutorial = addChild(make<TutorialDirector>(*this));
    TutorialDirector::loadStageTutorialTemplate();
    m_tutorial->buildField();
    initUndeadPortal();
    initCage();
    initTower();
    initGameUI();
    m_tutorial->initTutorialSkipBtn();
    // Scrolling stays off until the script's GameStart step enables it again.
    disableScrollView();
    GameManager::sharedGameManager()->setGameState(GameState::Play);

    // Plays the opening steps at once, within this call, up to the first that has to wait.
    m_tutorial->start();
    SoundManager::getInstance()->playBgm(MusicId::Single);
}

// Can be called from within a step. The director is stopped first, so that nothing is left to play
// once the rows are released.
void SceneGame::releaseTutorial() {
    if (m_tutorial) m_tutorial->stop();
    TemplateManager::sharedTemplateManager()->releaseTutorialSetupTemplates();
    TemplateManager::sharedTemplateManager()->releaseTutorialSequenceTemplates();
}

// The director comes last, so its waiting conditions are judged on what the battle has done in
// this same update.
void SceneGame::updateTutorial(float dt) {
    updatePlay(dt);
    if (m_tank) m_tank->update(dt);
    updateRigEffectNodes(dt);
    if (m_tutorial) m_tutorial->update(dt);
}

void SceneGame::processTutorialSequence() {
    if (m_tutorial) m_tutorial->resume();
}

// Ends the hold that the LockScroll step puts on the camera. The spring takes the size of the
// offset without its sign: -300 gives 300.
void SceneGame::processTutorialAutoScroll() {
    setAutoBattleSpring(std::abs(getScrollViewOffsetX()));
    m_tutorialScrollLock = false;
}

// 0 when there is no director or no step is waiting.
int SceneGame::getTutorialCurSequenceID() const {
    return m_tutorial ? m_tutorial->getWaitingStepID() : 0;
}

int SceneGame::getTutorialUnitID(int slot) const {
    return m_tutorial ? m_tutorial->getUnitID(slot) : 0;
}

// Without a director every slot counts as locked.
bool SceneGame::isTutorialUnitLock(int slot) const {
    return !m_tutorial || m_tutorial->isUnitLocked(slot);
}

void SceneGame::enableTutorialSkipBtn() {
    if (m_tutorial) m_tutorial->enableSkipButton();
}

void SceneGame::onTutorialSkip() {
    if (m_tutorial) m_tutorial->askToSkip();
}

void SceneGame::stopTutorialDialogueSoundEffect() {
    if (m_tutorial) m_tutorial->stopVoice();
}

void SceneGame::onTutorialRemoveNode(Node* node) {
    if (node) removeChild(node);
}

// For nodes on the ground layer, whereas onTutorialRemoveNode takes children of the scene itself.
void SceneGame::onRemoveNode(Node* node) {
    if (Layer* ground = getGroundLayer(); node && ground) ground->removeChild(node);
}
