/*
 * Hands small requests from the game to Java by class and method name, and brings the store's
 * answers back into the game. Most methods are a single call that keeps nothing here; the list of
 * friends is the only state the object holds. A purchase leaves through requestIAB and comes back
 * through responseIAB, which passes it on to PurchaseManager either as a paid purchase or as a
 * cancelled one.
 */
#include "net/platform/PushManager.h"

#include "battle/hud/GameUILayer.h"
#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "foundation/UtilGame.h"
#include "foundation/VHLoadingBar.h"
#include "net/platform/GooglePlayIAB.h"
#include "net/platform/NativeUtils.h"
#include "net/platform/PurchaseManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/Prompts.h"

using namespace engine;

namespace {

// Shown when the store hands back neither a receipt nor a signature.
constexpr TextId kStoreFailed{7678};
/// How the store's spinner holds the wait indicator, beside the requests to the game's server.
constexpr std::string_view kCoverHolder = "store";

// A call that brings no value gives an empty string, so callers cannot tell it from an empty
// answer.
std::string askActivity(std::string_view method) {
    return askJava<std::string>(kAppActivityClass, method).value_or("");
}

}  // namespace

// Built on the first call and kept until the program ends; callers share the pointer and must not
// delete it.
PushManager* PushManager::getInstance() {
    static PushManager instance;
    return &instance;
}

void PushManager::registerNotification() {
    callJava(kEngineActivityClass, "setIsNotification", {true});
}

void PushManager::unregisterNotification() {
    callJava(kEngineActivityClass, "setIsNotification", {false});
}

// Reads the player's setting from GameDataManager, not the flag that the two methods above send to
// Java.
bool PushManager::isRegisterNotification() const {
    return GameDataManager::sharedGameDataManager()->isPushAndSMS();
}

void PushManager::registerPushID(const std::string& token) {
    GameManager::sharedGameManager()->setDevicePushToken(token);
}

// The id is the handle: resetLocalNotification passes the same number to cancelPush.
void PushManager::addLocalNotification(int id, std::int64_t time, const std::string& title, const std::string& message,
                                       int interval, bool repeats) {
    callJava(kLocalPushReceiverClass, "setLocalPush", {id, time, title, message, interval, repeats});
}

void PushManager::resetLocalNotification(int id) {
    callJava(kLocalPushReceiverClass, "cancelPush", {id});
}

// Outside a battle there is no HUD to tell, so the null test lets the director be paused alone.
void PushManager::pauseGame() {
    Director::get().pause();
    if (GameUILayer* hud = UtilGame::getGameUILayer()) hud->setReservedPause(true);
}

// While the tutorial question is open the call is dropped, not remembered: director and HUD stay
// as they are, and nothing here resumes them later.
void PushManager::resumeGame() {
    if (PopupManager::sharedPopupManager()->findPopup(PopupType::AskSkipTutorial)) return;
    Director::get().resume();
    if (GameUILayer* hud = UtilGame::getGameUILayer()) hud->setReservedResume(true);
}

void PushManager::vibrate(int milliseconds) {
    callJava(kEngineActivityClass, "vibrate", {milliseconds});
}

// This helper takes the method name first and the class second, the reverse of callJava.
bool PushManager::canVibrate() const {
    return jniCommonBoolCall("canVibrate", kEngineActivityClass);
}

void PushManager::hideKeyboard() {
    callJava(kAppActivityClass, "hideKeyboard");
}

std::string PushManager::getAdID() const {
    return askActivity("getAdID");
}

void PushManager::adbrixRetention(const std::string& event) {
    callJava(kAppActivityClass, "adbrixRetention", {event});
}

void PushManager::adbrixFirstTimeExperience(const std::string& event) {
    callJava(kAppActivityClass, "adbrixFirstTimeExperience", {event});
}

void PushManager::adbrixSetUserId(const std::string& accountId) {
    callJava(kAppActivityClass, "adbrixSetUserId", {accountId});
}

void PushManager::adbrixBuy(const std::string& productId) {
    callJava(kAppActivityClass, "adbrixBuy", {productId});
}

void PushManager::adbrixShowAD(const std::string& key) {
    callJava(kAppActivityClass, "adbrixShowAD", {key});
}

void PushManager::adbrixEndSessionCall() {
    callJava(kAppActivityClass, "adbrixEndSessionCall");
}

void PushManager::facebookLogPurchase(float price) {
    callJava(kAppActivityClass, "facebookLogPurchase", {price});
}

void PushManager::cashslideSdkCall() {
    callJava(kAppActivityClass, "cashslideSdkCall");
}

void PushManager::requestIAB(const std::string& productId, const std::string& tid) {
    GooglePlayIAB::sharedInstance()->requestIAB(productId, tid);
}

// Only two empty strings count as a failure; if either one holds text, both go on to
// PurchaseManager as they came.
void PushManager::responseIAB(const std::string& receipt, const std::string& signature) {
    if (receipt.empty() && signature.empty()) {
        kit::showMessage(kStoreFailed);
        responseReadyCancel();
    } else {
        PurchaseManager::sharedPurchaseManager()->callbackPurcahse(receipt, signature);
    }
}

// Also the tail of a failed responseIAB. The failure message is shown there, so a direct call ends
// the purchase without one from here.
void PushManager::responseReadyCancel() {
    PurchaseManager::sharedPurchaseManager()->callbackPurchaseReadyCancel();
}

// Java gets only the tid; the product id serves the log line.
void PushManager::purchaseFinishConsumeAsync(const std::string& tid, const std::string& productId) {
    log("[PushManager::purchaseFinishConsumeAsync] productId : {}", productId);
    callJava(kAppActivityClass, "purchaseConsumeAsync", {tid});
}

// The hold is taken under the store's own name, so a request to the game's server that lets go of
// its hold does not release this one.
void PushManager::startActivityIndicator() {
    VHLoadingBar::sharedLoadingBar()->hold(kCoverHolder);
    VHLoadingBar::sharedLoadingBar()->showLoadingBar();
}

// Gives up only the store's hold and does not hide the bar itself, since another holder may still
// need it.
void PushManager::endActivityIndicator() {
    VHLoadingBar::sharedLoadingBar()->letGo(kCoverHolder);
}

void PushManager::requestFacebookInviteDialog() {
    callJava(kAppActivityClass, "requestFacebookInviteDialog");
}

// Appends without looking for the id, so adding a friend twice gives two entries;
// resetFacebookFriends empties the list before a new round.
void PushManager::addFacebookFriends(std::string id, std::string name, std::string photoUrl) {
    m_facebookFriends.push_back({std::move(id), std::move(name), std::move(photoUrl)});
}

void PushManager::endFacebookFriends() const {
    log("[PushManager::endFacebookFriends] count : {}", m_facebookFriends.size());
}

std::string PushManager::getUrlSchemeHostOnlyAndroid() const {
    return askActivity("getIntentHost");
}

// Java methods are found by their name at run time, so this string has to match letter for letter;
// the compiler cannot check it.
std::string PushManager::getUrlSchemeSerialCodeOnlyAndroid() const {
    return askActivity("getIntenSerialCode");
}

void PushManager::setUrlSchemes(const std::string& host) {
    log("[PushManager::setUrlSchemes] host : {}", host);
}
