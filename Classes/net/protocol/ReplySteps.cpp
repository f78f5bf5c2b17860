/*
 * Supplies the pieces that reply handlers string together: test the envelope, open its data, hand
 * the entries to the shared managers, then tell the screens. The functions keep no state of their
 * own, so the order in which a handler calls them decides the result. Above all, reloadInventory
 * throws away items that were stored before it.
 */
#include "net/protocol/ReplySteps.h"

#include <string>

#include "data/decks/DeckManager.h"
#include "data/items/ItemDataManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Log.h"
#include "foundation/CookieManager.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/protocol/Request.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace UtilJson;

namespace ReplySteps {

// The default argument is evaluated where accept is called, so the log names the handler. A
// function in between has to pass its own handler on, as acceptData does, or the log would name
// that function instead.
bool accept(const Json::Value& reply, std::source_location handler) {
    logNetworkCall(handler);
    return NetworkManager::sharedNetworkManager()->isResponseResult(reply);
}

// The error test runs first, so an error is reported even when the reply has no data. The pointer
// leads into the reply and must not outlive it.
const Json::Value* acceptData(const Json::Value& reply, std::source_location handler) {
    return accept(reply, handler) && has(reply, "data") ? &dataOf(reply) : nullptr;
}

const Json::Value& dataOf(const Json::Value& reply) {
    return member(reply, "data");
}

int errorOf(const Json::Value& reply) {
    // An error that cannot be read is still an error: taken for 0, it would pass a refusal off as a success.
    constexpr int kUnreadableError = -1;
    const Json::Value& error = member(reply, "error");
    // A string counts only if its number, written out again, gives the same text: "12" yields 12,
    // while "012", "abc" and "" yield -1. A fraction such as 2.5 is unreadable too.
    const bool readable = error.isNull() || error.isIntegral() || error.isBool() ||
                          (error.isString() && std::to_string(asInt(error)) == error.asString());
    return readable ? asInt(error) : kUnreadableError;
}

// Splits the choice into two flags. Neither still makes the call with both false, because
// resources and buffs have to take effect.
void acquire(const Json::Value& entry, Acquire how) {
    const bool store = how == Acquire::Store || how == Acquire::StoreAndShow;
    const bool show = how == Acquire::Show || how == Acquire::StoreAndShow;
    GameDataManager::sharedGameDataManager()->ProcessAcquire(entry, store, show);
}

void acquireAll(const Json::Value& data, std::string_view key, Acquire how) {
    for (const Json::Value& entry : asArray(data, key)) acquire(entry, how);
}

// The second element of "variation" is the gain: [500, 20] gives 20.
int amountGained(const Json::Value& entry) {
    return asInt(element(member(entry, "variation"), 1));
}

void applyAlarms(const Json::Value& data) {
    for (const Json::Value& id : asArray(data, "alarms")) SceneManager::sharedSceneManager()->ProcessAlarms(id);
}

void applyResources(const Json::Value& data, Acquire how) {
    acquireAll(data, "resources", how);
}

// Unlike applyResources, this passes over an entry without a template altogether: it is logged,
// but neither acquired nor shown.
void presentResources(const Json::Value& data) {
    constexpr int kShownAsResource = 6;
    for (const Json::Value& entry : asArray(data, "resources")) {
        // Only a resource that the tables know has a picture to show.
        if (!TemplateManager::sharedTemplateManager()->findItemTemplate(asInt(entry, "template_id"))) {
            engine::logError("[ReplySteps::presentResources] no resource of template {}", asInt(entry, "template_id"));
            continue;
        }
        acquire(entry);
        // The entry's details are added before the popup is asked for. Both happen inside the
        // loop, so three known resources make three requests for the popup.
        CookieManager::sharedCookieManager()->addGachaResultInfo(kShownAsResource, 0, asInt(entry, "template_id"),
                                                                 amountGained(entry), 1, 0);
        PopupManager::sharedPopupManager()->showPopup(PopupType::Acquire);
    }
}

void addReward(const Json::Value& entry, Acquire how) {
    if (entry.isNull()) return;
    acquire(entry, how);
    NewObjectManager::sharedInstance()->AddNewObject(entry);
}

void addRewards(const Json::Value& data, Acquire how) {
    for (const Json::Value& entry : asArray(data, "rewards")) addReward(entry, how);
}

// The array test must come before resetAll, or a reply without "inven" would wipe what the player
// owns. An empty array passes the test and leaves the inventory empty.
void reloadInventory(const Json::Value& data) {
    if (!member(data, "inven").isArray()) return;
    ItemDataManager::sharedItemDataManager()->resetAll();
    acquireAll(data, "inven");
}

// Null leaves the deck as it was, whereas an empty array still resets it.
void refillDeck(DeckType deck, const Json::Value& uniqueIds) {
    if (!uniqueIds.isArray()) return;
    DeckManager* decks = DeckManager::sharedDeckManager();
    decks->ResetDeck(deck);
    decks->SetMaxCost(deck, DeckManager::kPartyCost);
    decks->setDeck(deck, uniqueIds);
}

void saveNewParty() {
    if (!CookieManager::sharedCookieManager()->IsNewBucketData()) return;
    NetworkManager::sharedNetworkManager()->requestSaveDeck(NetworkManager::kPartySet, false);
}

void refreshScene(RefreshCode code) {
    SceneManager::sharedSceneManager()->RefreshScene(code);
}

// The screens get a pointer to this function's own copy, which is gone after the return; they must
// not keep it.
void refreshScene(RefreshCode code, RefreshData data) {
    SceneManager::sharedSceneManager()->RefreshScene(code, &data);
}

void refreshPopups(RefreshCode code) {
    PopupManager::sharedPopupManager()->refreshPopup(code);
}

void refreshPopups(RefreshCode code, RefreshData data) {
    PopupManager::sharedPopupManager()->refreshPopup(code, &data);
}

// The reverse of broadcastRefresh's order, for codes where the popups have to hear first.
void refreshPopupsThenScene(RefreshCode code) {
    refreshPopups(code);
    refreshScene(code);
}

void showBox(std::string text, PopupType type) {
    PopupManager::sharedPopupManager()->showOkPopup(type, std::move(text));
}

std::string errorText(int code) {
    return TemplateManager::sharedTemplateManager()->getErrorCodeTextString(code);
}

// A reply without words of its own and with an unreadable error gets the text for -1.
std::string errorMessage(const Json::Value& reply) {
    const std::string message = asString(reply, "errorMessage");
    return message.empty() ? errorText(errorOf(reply)) : message;
}

}  // namespace ReplySteps
