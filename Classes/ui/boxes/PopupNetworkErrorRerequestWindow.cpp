/*
 * Both answers mark the box as deleted first. OK then enables the foremost popup and has the
 * network manager repeat the request, while Cancel drops the request, abandons the purchase and
 * leaves for the title. The two buttons are kept as members so that they can be switched off and
 * on from outside.
 */
#include "ui/boxes/PopupNetworkErrorRerequestWindow.h"

#include "net/NetworkManager.h"
#include "net/platform/PurchaseManager.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/kit/Prompts.h"

namespace {
const PopupRow<PopupNetworkErrorRerequestWindow> kRow{PopupType::NetworkRetry};
}

void PopupNetworkErrorRerequestWindow::initWindow() {
    PopupBaseWindow::initWindow();
    addMessage(15, 60, Art::OfTitle);
    const auto [cancel, ok] = addTwoButtons([this] { onCancel(); }, kOk, [this] { onOk(); });
    m_cancelMenu = cancel;
    m_okMenu = ok;
}

void PopupNetworkErrorRerequestWindow::disableWindow() {
    // Both pointers are null until initWindow has run, so an earlier call changes nothing.
    for (kit::Button* button : {m_okMenu, m_cancelMenu}) {
        if (button) button->setEnabled(false);
    }
}

void PopupNetworkErrorRerequestWindow::enableWindow() {
    for (kit::Button* button : {m_okMenu, m_cancelMenu}) {
        if (button) button->setEnabled(true);
    }
}

void PopupNetworkErrorRerequestWindow::onOk() {
    setDeleted(true);
    PopupManager::sharedPopupManager()->enableForemost();
    NetworkManager::sharedNetworkManager()->doRerequest();
}

void PopupNetworkErrorRerequestWindow::onCancel() {
    setDeleted(true);
    NetworkManager::sharedNetworkManager()->cancelRerequest();
    changeScene();
}

void PopupNetworkErrorRerequestWindow::onClose() {
    onCancel();
}

void PopupNetworkErrorRerequestWindow::changeScene() {
    PurchaseManager::sharedPurchaseManager()->abandonPurchase();
    kit::goTo(SceneType::Title);
}
