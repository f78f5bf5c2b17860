#include "net/platform/NativeMethods.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "net/platform/GooglePlayIAB.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PurchaseManager.h"
#include "net/platform/PushManager.h"
#include "scenes/lobby/SceneLogo.h"
#include "ui/SceneManager.h"

namespace NativeMethods {

void responseIAB(const std::string& receipt, const std::string& signature) {
    GooglePlayIAB::sharedInstance()->responseIAB(receipt, signature);
}

void resetPaying() {
    GooglePlayIAB::sharedInstance()->setPaying(false);
    PushManager::getInstance()->responseReadyCancel();
}

void addRestoreData(const std::string& productId, const std::string& receipt, const std::string& signature,
                    const std::string& tid) {
    PurchaseManager::sharedPurchaseManager()->addRestoreData(productId, receipt, signature, tid);
}

void responseLoginGoogle(const std::string& platformId) {
    PlatformManager::getInstance()->response_platform(PlatformType::GooglePlay, platformId);
}

void responseLoginFacebook(const std::string& platformId) {
    PlatformManager::getInstance()->response_platform(PlatformType::Facebook, platformId);
}

void responseLoginNaver(const std::string& accessToken) {
    PlatformManager::getInstance()->response_platform(PlatformType::Naver, accessToken);
}

void showLogo() {
    if (auto* logo = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneLogo>()) logo->logoqrn();
}

void exitApp() {
    engine::Director::get().end();
}

bool nativeGetIsRegisterNotification() {
    return PushManager::getInstance()->isRegisterNotification();
}

void nativeReceiveMessageOnActivate(const std::string& message) {
    engine::log("message on activate : {}", message);
}

// The system's own notification has shown it.
void nativeReceiveMessageOnDeActivate(const std::string&) {}

void nativeRegisterPushId(const std::string& token) {
    PushManager::getInstance()->registerPushID(token);
}

}  // namespace NativeMethods
