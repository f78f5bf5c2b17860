// The three commands of a purchase with real money.
#include "engine/core/Log.h"
#include "foundation/UtilJson.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "net/platform/PurchaseManager.h"
#include "net/protocol/ReplySteps.h"
#include "net/protocol/ReplyTable.h"
#include "net/protocol/Request.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "ui/SceneManager.h"

using namespace ReplySteps;
using namespace UtilJson;

namespace {

constexpr int kResourceGroup = 5;
constexpr int kMonthlyKind = 2;  // The monthly ticket, whose diamonds come by mail.
/// Stands for the error of a reply that has none but brings nothing to confirm the purchase with.
constexpr int kNothingConfirmed = -1;

PurchaseManager& purchases() {
    return *PurchaseManager::sharedPurchaseManager();
}

bool isRestoring() {
    return SceneManager::sharedSceneManager()->getCurrentSceneType() == SceneType::Title;
}

void responseInappPurchaseReady(const Json::Value& reply) {
    // Without its data there is no transaction to take to the store.
    takeData(reply) ? purchases().responseInappPurchaseReady(reply) : purchases().abandonPurchase();
}

void failVerification(const Json::Value& reply, int error) {
    refreshPopups(RefreshCode::PurchaseFailed);
    if (isRestoring()) return purchases().responseInappPurchaseVerifierRestoreError(error);
    purchases().responseInappPurchaseVerifierError(error);
    accept(reply);
}

/// The resource of the store that a verification bought, whose gains it then names; none for any other product.
const ShopTemplate* resourceOf(const Json::Value& data) {
    const ShopTemplate* offer = TemplateManager::sharedTemplateManager()->findShopTemplate(asInt(data, "product_id"));
    return offer && offer->group_id == kResourceGroup ? offer : nullptr;
}

/// The first member that a verification lacks of what confirms the purchase: the transaction and the product, and for a
/// resource other than the monthly ticket what it gained and brought, or the store would tell of goods that the player
/// is not shown. Empty when it has them all.
std::string_view unconfirmed(const Json::Value& data) {
    const std::string_view missing = lacking(data, {{"tid", Kind::Text}, {"product_id", Kind::Number}});
    if (!missing.empty()) return missing;
    const ShopTemplate* resource = resourceOf(data);
    if (!resource || resource->kind == kMonthlyKind) return {};
    return lacking(data, {{"gaintype", Kind::Number}, {"resources", Kind::Array}});
}

void responseInappPurchaseVerifier(const Json::Value& reply) {
    const Json::Value& data = dataOf(reply);
    if (errorOf(reply) != 0) return failVerification(reply, errorOf(reply));
    // The error says whether the server took the receipt; "isValidated" does not decide anything. A reply that does not
    // say what it settled settles nothing here (its entry stays on file and the store keeps the purchase, so the next
    // start verifies it again and hears that it is settled), and the player hears that the purchase failed.
    const std::string_view missing = hasData(reply) ? unconfirmed(data) : std::string_view{};
    if (!hasData(reply) || !missing.empty()) {
        const std::string what = hasData(reply) ? fmt::format("\"{}\"", missing) : "its data";
        // A restore at the start goes on with the next purchase as after any other failure, without a box.
        if (isRestoring()) {
            engine::logError("[NetworkManager::responseInappPurchaseVerifier] reply {} lacks {}", asInt(reply, "cmd"),
                             what);
            return failVerification(reply, kNothingConfirmed);
        }
        failVerification(reply, kNothingConfirmed);
        return refuseUnreadable(reply, what);
    }

    if (resourceOf(data)) NetworkManager::sharedNetworkManager()->responseBuyResource(reply);
    isRestoring() ? purchases().responseInappPurchaseVerifierRestore(reply)
                  : purchases().responseInappPurchaseVerifier(reply);
    refreshPopups(RefreshCode::PurchaseVerified);
}

void responseInappPurchaseReadyCancel(const Json::Value& reply) {
    if (accept(reply)) {
        purchases().responseInappPurchaseReadyCancel(reply);
        refreshPopups(RefreshCode::PurchaseFailed);
    } else {
        refreshPopups(RefreshCode::PurchaseFailed);
        purchases().clearPurchaseDataCancel();
    }
}

const ReplyRows kRows{
    {Command::InappPurchaseReady, responseInappPurchaseReady},
    {Command::InappPurchaseVerifier, responseInappPurchaseVerifier},
    {Command::InappPurchaseReadyCancel, responseInappPurchaseReadyCancel},
};

}  // namespace

void NetworkManager::requestInappPurchaseReady(int templateId) {
    sendRequest(Command::InappPurchaseReady, {{"product_id", templateId}});
}

void NetworkManager::requestInappPurchaseVerifier(const std::string& tid, const std::string& receipt,
                                                  const std::string& signature) {
    const Json::Value proof = jsonObject({{"data", receipt}, {"signature", signature}});
    sendRequest(Command::InappPurchaseVerifier, {{"receiptData", jsonObject({{"TID", tid}, {"receipt", proof}})}});
}

void NetworkManager::requestInappPurchaseReadyCancel(const std::string& tid, int templateId) {
    sendRequest(Command::InappPurchaseReadyCancel, {{"tid", tid}, {"product_id", templateId}});
}
