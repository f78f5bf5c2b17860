/*
 * Takes one real-money purchase at a time through its steps: the server opens a transaction, the
 * store takes the payment, the server verifies the receipt, and the purchase is consumed. m_tid
 * and m_templateId carry the transaction from one callback to the next. Its entry in the ready
 * file is written before the store is asked and deleted once settled, so an interrupted purchase
 * can be restored. For that, addRestoreData queues what the store reports, and processRestore
 * verifies from the front, each answer leading back into it until one purchase succeeds or the
 * queue is empty.
 */
#include "net/platform/PurchaseManager.h"

#include <json/writer.h>

#include "data/Lookup.h"
#include "data/shop/PackageManager.h"
#include "engine/core/Log.h"
#include "foundation/Text.h"
#include "foundation/UtilJson.h"
#include "foundation/VHLoadingBar.h"
#include "net/NetworkManager.h"
#include "net/platform/GooglePlayIAB.h"
#include "net/platform/PushManager.h"
#include "scenes/lobby/SceneTitle.h"
#include "socketlib/VHSocket.h"
#include "templates/ShopTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/shop/PackageTemplate.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

using namespace UtilJson;
using enum PurchaseProcType;

namespace {

constexpr TextId kPurchase{608};
constexpr TextId kFailed{8915};
constexpr TextId kRestored{720000401};

constexpr std::string_view kReadyFile = "purchase_ready_data.json";
constexpr int kShopCategory = 20;
constexpr int kPackageCategory = 68;
// With this error the server reports a purchase that it has settled before, so it is consumed and
// taken off file like a verified one.
constexpr int kAlreadySettled = 136;

/// The row that holds the price and the store's product id of a shop or package row.
const ShopTemplate* shopRowOf(int templateId) {
    const int category = TemplateManager::getCategoryByTemplateID(templateId);
    if (category == kShopCategory) return TemplateManager::sharedTemplateManager()->findShopTemplate(templateId);
    const auto* package = category == kPackageCategory
                              ? PackageManager::sharedPackageManager()->findPackageTemplate(templateId)
                              : nullptr;
    return package ? TemplateManager::sharedTemplateManager()->findShopTemplate(package->shop_id) : nullptr;
}

}  // namespace

PurchaseManager* PurchaseManager::sharedPurchaseManager() {
    static PurchaseManager instance;
    return &instance;
}

void PurchaseManager::requestInappPurchaseReady(int templateId) {
    VHLoadingBar::sharedLoadingBar()->createLoadingBar();
    m_step = ReadyRequested;
    NetworkManager::sharedNetworkManager()->requestInappPurchaseReady(templateId);
}

void PurchaseManager::responseInappPurchaseReady(const Json::Value& reply) {
    m_step = ReadyAnswered;
    const Json::Value& data = member(reply, "data");
    if (data.isNull()) return abandonPurchase();

    m_tid = asString(data, "tid");
    m_templateId = asInt(data, "product_id");
    const ShopTemplate* row = shopRowOf(m_templateId);
    if (m_tid.empty() || !row || row->google_inapp_id.empty()) {
        PopupManager::sharedPopupManager()->showOkPopup(PopupType::Message,
                                                        formatText(kPurchase) + " " + formatText(kFailed));
        return abandonPurchase();
    }
    // On file first: a payment that is not on file could not be restored after a crash.
    addReadyData(0, m_templateId, m_tid, row->google_inapp_id);
    sendPurchase(row->google_inapp_id, m_tid);
}

void PurchaseManager::sendPurchase(const std::string& productId, const std::string& tid) {
    PushManager::getInstance()->startActivityIndicator();
    m_step = SentToStore;
    PushManager::getInstance()->requestIAB(productId, tid);
}

void PurchaseManager::callbackPurcahse(const std::string& receipt, const std::string& signature) {
    auto* platform = PushManager::getInstance();
    platform->endActivityIndicator();
    m_step = StoreAnswered;
    // The receipt arrives without its transaction, so m_tid must still be the one that was sent to
    // the store. The tracking calls after it do not wait for the server's verdict and are left out
    // when no shop row is found.
    requestInappPurchaseVerifier(m_tid, receipt, signature);
    if (const ShopTemplate* row = shopRowOf(m_templateId)) {
        platform->adbrixBuy(row->google_inapp_id);
        platform->facebookLogPurchase(static_cast<float>(row->buy_value));
    }
}

void PurchaseManager::requestInappPurchaseVerifier(const std::string& tid, const std::string& receipt,
                                                   const std::string& signature) {
    NetworkManager::sharedNetworkManager()->requestInappPurchaseVerifier(tid, receipt, signature);
}

void PurchaseManager::responseInappPurchaseVerifier(const Json::Value& reply) {
    m_step = Verified;
    if (has(reply, "data")) settle(asString(member(reply, "data"), "tid"));
    clearPurchaseData();
}

// Only kAlreadySettled takes the entry off file. After any other error it stays there, so the
// purchase can be verified again at a later start if the store still reports it.
void PurchaseManager::responseInappPurchaseVerifierError(int error) {
    m_step = VerificationFailed;
    if (error == kAlreadySettled && !m_tid.empty()) settle(m_tid);
    clearPurchaseData();
}

// Consumed before it leaves the file: a purchase that the store still holds after a crash is restored only while its
// entry is on file, and the server, which has settled it, then answers that it is settled and the store consumes it.
void PurchaseManager::settle(const std::string& tid) {
    // The product id comes from the entry, so it is read before delReadyData removes that entry.
    const std::string productId = getProductIdReadyData(tid);
    PushManager::getInstance()->purchaseFinishConsumeAsync(tid, productId);
    delReadyData(tid);
}

void PurchaseManager::clearPurchaseData() {
    m_tid.clear();
    m_templateId = 0;
    clearPurchaseDataCancel();
}

void PurchaseManager::callbackPurchaseReadyCancel() {
    PushManager::getInstance()->endActivityIndicator();
    m_step = ReadyCancelled;
    requestInappPurchaseReadyCancel();
}

void PurchaseManager::requestInappPurchaseReadyCancel() {
    NetworkManager::sharedNetworkManager()->requestInappPurchaseReadyCancel(m_tid, m_templateId);
}

void PurchaseManager::responseInappPurchaseReadyCancel(const Json::Value& reply) {
    const Json::Value& data = member(reply, "data");
    // A mismatch is only logged: the step and the window are reset either way, so the shop does
    // not stay locked.
    if (asString(data, "tid") != m_tid || asInt(data, "product_id") != m_templateId) {
        engine::logError("[PurchaseManager::responseInappPurchaseReadyCancel] not the current transaction");
    }
    clearPurchaseDataCancel();
}

void PurchaseManager::clearPurchaseDataCancel() {
    m_step = Idle;
    // The shop window is enabled again only when it is the topmost popup; one covered by another
    // is left as it is.
    if (PopupBaseWindow* store = PopupManager::sharedPopupManager()->getPopupResourceWindow();
        store && store == PopupManager::sharedPopupManager()->GetLastestPopup()) {
        store->enableWindow();
    }
    PushManager::getInstance()->endActivityIndicator();
}

// Does nothing when no purchase is running. The popups are refreshed last, once the transaction is
// forgotten and the step is Idle again.
void PurchaseManager::abandonPurchase() {
    if (!isPurchasing()) return;
    GooglePlayIAB::sharedInstance()->setPaying(false);
    clearPurchaseData();
    PopupManager::sharedPopupManager()->refreshPopup(RefreshCode::PurchaseFailed);
}

void PurchaseManager::addReadyData(int serverId, int templateId, const std::string& tid, const std::string& productId) {
    // The write replaces the whole file, so the entries already there are read first; otherwise
    // earlier unsettled purchases would be lost with it.
    readReadyData();
    m_vecPurchaseReadyData.push_back({false, serverId, templateId, tid, productId});
    writeReadyData();
}

void PurchaseManager::delReadyData(const std::string& tid) {
    const auto entry = std::ranges::find(m_vecPurchaseReadyData, tid, &PurchaseReadyData::tid);
    if (entry == m_vecPurchaseReadyData.end()) return;
    m_vecPurchaseReadyData.erase(entry);
    writeReadyData();
}

void PurchaseManager::readReadyData() {
    const std::string text = VHSocket::readSecureFile(kReadyFile);
    if (text.empty()) return engine::log("purchase_ready_data.json not found");
    const std::optional<Json::Value> file = parse(text);
    if (!file) return engine::logError("purchase_ready_data.json can't read");

    // The list is emptied only after the file has parsed, so a missing or damaged file leaves the
    // entries in memory as they are.
    resetReadyData();
    for (const Json::Value& entry : asArray(*file, "datas")) {
        m_vecPurchaseReadyData.push_back({
            .serverId = asInt(entry, "server_id"),
            .templateId = asInt(entry, "template_id"),
            .tid = asString(entry, "t_id"),
            .productId = asString(entry, "product_id"),
        });
    }
}

void PurchaseManager::writeReadyData() const {
    Json::Value file;
    Json::Value& entries = file["datas"] = Json::arrayValue;
    for (const PurchaseReadyData& ready : m_vecPurchaseReadyData) {
        Json::Value& entry = entries.append(Json::objectValue);
        entry["server_id"] = ready.serverId;
        entry["template_id"] = ready.templateId;
        entry["t_id"] = ready.tid;
        entry["product_id"] = ready.productId;
    }
    VHSocket::writeSecureFile(kReadyFile, file.toStyledString());
}

const PurchaseReadyData* PurchaseManager::getReadyData(const std::string& tid) const {
    return elementWith(m_vecPurchaseReadyData, &PurchaseReadyData::tid, tid);
}

std::string PurchaseManager::getProductIdReadyData(const std::string& tid) const {
    const PurchaseReadyData* ready = getReadyData(tid);
    return ready ? ready->productId : "";
}

// Queues a purchase only when an entry on file has both its product and its transaction id; one
// without an entry is ignored. The server and template ids are taken from the entry, since they
// are not among the arguments.
void PurchaseManager::addRestoreData(const std::string& productId, const std::string& receipt,
                                     const std::string& signature, const std::string& tid) {
    readReadyData();
    for (PurchaseReadyData& ready : m_vecPurchaseReadyData) {
        if (ready.used || ready.productId != productId || ready.tid != tid) continue;
        ready.used = true;
        m_restoreData.push_back({ready.serverId, ready.templateId, tid, productId, receipt, signature});
        return;
    }
}

// The first purchase stays in the queue while it is verified, and its answer removes it before
// calling this again. m_tid is set because the error answer brings no transaction id. Once the
// queue is empty, the file is pruned and the title shows the box if a purchase was restored, or
// else moves on.
void PurchaseManager::processRestore() {
    if (hasRestore()) {
        const RestoreData& first = m_restoreData.front();
        m_tid = first.tid;
        return requestInappPurchaseVerifier(first.tid, first.receipt, first.signature);
    }
    clearPurchaseData();
    auto* title = SceneManager::sharedSceneManager()->getCurrentSceneAs<SceneTitle>();
    if (!title) return;
    delPurchaseReadyDataAfterRestore();
    if (m_restoreSuccess) {
        PopupManager::sharedPopupManager()->showOkPopup(PopupType::PurchaseRestored, formatText(kRestored));
    } else {
        title->changeScene();
    }
}

void PurchaseManager::responseInappPurchaseVerifierRestore(const Json::Value& reply) {
    m_step = Verified;
    if (has(reply, "data")) {
        const std::string tid = asString(member(reply, "data"), "tid");
        settle(tid);
        delRestoreData(tid);
        m_restoreSuccess = true;
    }
    // The first success ends the round: with A, B and C queued and A verified, B and C are marked
    // to stay on file and the queue is emptied, so processRestore goes straight to its closing
    // part.
    postCleaningAndroid();
    m_tid.clear();
    processRestore();
}

// A failure goes on to the next purchase. The failed one leaves the queue in either case, by its
// id or as the first, or processRestore would send it again without end.
void PurchaseManager::responseInappPurchaseVerifierRestoreError(int error) {
    m_step = VerificationFailed;
    if (m_tid.empty()) {
        delRestoreFirst();
    } else {
        error == kAlreadySettled ? settle(m_tid) : addRestoreErrorTid(m_tid);
        delRestoreData(m_tid);
    }
    m_tid.clear();
    processRestore();
}

void PurchaseManager::delRestoreData(const std::string& tid) {
    std::erase_if(m_restoreData, [&](const RestoreData& purchase) { return purchase.tid == tid; });
}

void PurchaseManager::delRestoreFirst() {
    if (hasRestore()) m_restoreData.erase(m_restoreData.begin());
}

bool PurchaseManager::hasRestoreErrorTid(const std::string& tid) const {
    return std::ranges::count(m_restoreErrorTids, tid) > 0;
}

// The rest keep their place on file, and the store reports them again at the next start.
void PurchaseManager::postCleaningAndroid() {
    for (const RestoreData& purchase : m_restoreData) addRestoreErrorTid(purchase.tid);
    resetRestoreData();
}

void PurchaseManager::delPurchaseReadyDataAfterRestore() {
    // Keeps just the entries whose verification failed or was put off; settled ones are gone
    // already. With B and C on file, B marked and C never reported by the store, only B is left.
    std::erase_if(m_vecPurchaseReadyData,
                  [this](const PurchaseReadyData& ready) { return !hasRestoreErrorTid(ready.tid); });
    writeReadyData();
}
