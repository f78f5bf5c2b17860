/*
 * Puts up the box for a failed request and takes it down again. showPopup clears the old box,
 * builds the new one and adds it to the current scene with a backdrop; update then drives it until
 * it reports itself deleted. Box and backdrop are removed as a pair. A failure box also abandons
 * the waiting requests and the purchase, which a retry box leaves alone.
 */
#include "net/NetworkPopupManager.h"

#include "engine/core/Director.h"
#include "foundation/VHLoadingBar.h"
#include "net/NetworkManager.h"
#include "net/platform/PurchaseManager.h"
#include "ui/PopupEntrance.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/boxes/PopupNetworkErrorFailWindow.h"
#include "ui/boxes/PopupNetworkErrorRerequestWindow.h"

using namespace engine;

namespace {

constexpr int kZOrder = 116;

RefPtr<MessageBox> makeBox(PopupType type) {
    switch (type) {
        case PopupType::NetworkRetry: return makeRef<PopupNetworkErrorRerequestWindow>();
        case PopupType::NetworkFailure: return makeRef<PopupNetworkErrorFailWindow>();
        default: return nullptr;
    }
}

// Disables one layer: the popups if any are open, otherwise the scene itself.
void disableWhatLiesUnder(SceneBase& scene) {
    PopupManager* popups = PopupManager::sharedPopupManager();
    if (popups->isEmpty()) {
        scene.disableScene();
    } else {
        popups->disableAllPopup();
    }
}

}  // namespace

NetworkPopupManager* NetworkPopupManager::getInstance() {
    static NetworkPopupManager instance;
    return &instance;
}

void NetworkPopupManager::showPopup(PopupType type, std::string text) {
    removeWindow();
    m_popup = makeBox(type);
    if (!m_popup) return;
    // The indicator's cover would lie over the box and swallow its taps.
    VHLoadingBar::sharedLoadingBar()->releaseLoadingBar();
    if (type == PopupType::NetworkFailure) {
        // The box leads back to the title; nothing that was sent before it is waited for any longer.
        NetworkManager::sharedNetworkManager()->abandonRequests();
        PurchaseManager::sharedPurchaseManager()->abandonPurchase();
    }
    m_popup->setType(type);
    m_popup->setText(std::move(text));

    SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene();
    // With no scene the box stays held but unseen, so isEmpty() and isShown() are both false.
    if (!scene) return;
    scene->addChild(m_popup.get(), kZOrder, kZOrder);
    m_popup->setPosition(winSize().center());
    disableWhatLiesUnder(*scene);
    m_popup->initWindow();
    PopupEntrance::runOpenAction(*m_popup);
    createBlackSprite();
}

bool NetworkPopupManager::isShown() const {
    return m_popup && m_popup->isRunning();
}

void NetworkPopupManager::update(float dt) {
    if (!m_popup) return;
    m_popup->update(dt);
    // Asked after update has returned, so a box that closes itself there is not released while its
    // own code still runs.
    if (m_popup->isDeleted()) removeWindow();
}

// showPopup calls this even before the first box, so both pointers may be empty here.
void NetworkPopupManager::removeWindow() {
    removeBlackSprite();
    removeAndClear(m_popup);
}

void NetworkPopupManager::createBlackSprite() {
    m_blackSprite = PopupEntrance::addBackdrop(*m_popup);
}

void NetworkPopupManager::removeBlackSprite() {
    removeAndClear(m_blackSprite);
}
