#include "scenes/lobby/SceneMainLoop.h"

#include "data/social/ChatManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "foundation/VHLoadingBar.h"
#include "net/NetworkPopupManager.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

using namespace engine;

Scene* SceneMainLoop::scene() {
    auto* scene = make<Scene>();
    scene->addChild(make<SceneMainLoop>())->init();
    return scene;
}

void SceneMainLoop::init() {
    setTouchEnabled(true);
    setKeyEnabled(true);
    setAccelEnabled(true);
    scheduleUpdate();
    SceneManager::sharedSceneManager()->init(this, SceneType::Logo);
}

// The game is ending. The screen and the popups must go now, while the managers that their destructors call are still
// there. The screen lets go of what it filled the managers with, as on any change of screen: a battle left at its end
// would otherwise leave its units and its castle behind in the battlefield's managers.
void SceneMainLoop::onExit() {
    // A root that a new one has replaced leaves the new one's screen alone.
    SceneManager* scenes = SceneManager::sharedSceneManager();
    if (scenes->getMainLoopScene() != this) return;
    scenes->releaseCurrentScene();
    PopupManager::sharedPopupManager()->releaseAllPopup();
}

void SceneMainLoop::setCurScene(SceneBase* scene) {
    m_pCurScene = scene;
}

void SceneMainLoop::setTouchEnabled(bool enabled) {
    switchListener(m_pTouchListener, enabled, &Layer::listenToTouches);
}

void SceneMainLoop::setKeyEnabled(bool enabled) {
    switchListener(m_pKeyListener, enabled, &Layer::listenToKeys);
}

void SceneMainLoop::setAccelEnabled(bool enabled) {
    Input::get().setAccelerometerEnabled(enabled);
    switchListener(m_pAccelListener, enabled, &Layer::listenToAcceleration);
}

void SceneMainLoop::switchListener(Listener*& listener, bool enabled, Listener* (Layer::*listenTo)()) {
    if (listener) removeListener(listener);
    listener = enabled ? (this->*listenTo)() : nullptr;
}

void SceneMainLoop::update(float dt) {
    VHLoadingBar::sharedLoadingBar()->update(dt);
    NetworkPopupManager::getInstance()->update(dt);
    ChatManager::sharedChatManager()->NoticeUpdate(dt);

    if (!m_pCurScene) return;
    if (m_pCurScene->isReplace()) {
        SceneManager::sharedSceneManager()->replaceScene();
    } else {
        m_pCurScene->update(dt);
    }
}

void SceneMainLoop::onTouchesBegan(const Touches& touches) {
    if (m_pCurScene) m_pCurScene->onTouchesBegan(touches);
}

void SceneMainLoop::onTouchesMoved(const Touches& touches) {
    if (m_pCurScene) m_pCurScene->onTouchesMoved(touches);
}

void SceneMainLoop::onTouchesEnded(const Touches& touches) {
    if (m_pCurScene) m_pCurScene->onTouchesEnded(touches);
}

void SceneMainLoop::onTouchesCancelled(const Touches& touches) {
    if (m_pCurScene) m_pCurScene->onTouchesCancelled(touches);
}

void SceneMainLoop::onAcceleration(const Acceleration& acceleration) {
    if (m_pCurScene) m_pCurScene->onAcceleration(acceleration);
}

void SceneMainLoop::onKeyPressed(KeyCode key) {
    if (m_pCurScene) m_pCurScene->onKeyPressed(key);
}

void SceneMainLoop::onKeyReleased(KeyCode key) {
    // A key is a tap that the wait indicator's cover cannot swallow. While a request is out, or its network box asks
    // what to do about it, the popup or the screen that sent it must still be there for the reply: the key waits, as
    // the taps do.
    if (VHLoadingBar::sharedLoadingBar()->isLoadingBar() || NetworkPopupManager::getInstance()->isShown()) return;
    if (PopupBaseWindow* popup = PopupManager::sharedPopupManager()->GetLastestPopup()) {
        popup->onKeyReleased(key);
    } else if (m_pCurScene) {
        m_pCurScene->onKeyReleased(key);
    }
}
