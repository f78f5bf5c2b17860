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
    addTwoButtons([this] { onCancel(); }, kOk, [this] { onOk(); });
}

void PopupNetworkErrorRerequestWindow::onOk() {
    setDeleted(true);
    PopupManager::sharedPopupManager()->enableForemost();
    NetworkManager::sharedNetworkManager()->doRerequest();
}

void PopupNetworkErrorRerequestWindow::onCancel() {
    setDeleted(true);
    PurchaseManager::sharedPurchaseManager()->abandonPurchase();
    kit::goTo(SceneType::Title);
}
