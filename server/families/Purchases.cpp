#include "server/families/Purchases.h"

#include <algorithm>
#include <string>

#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"
#include "server/model/Events.h"

namespace server {
namespace {

constexpr Error kAlreadySettled{136};
constexpr Error kBadReceipt{137};

constexpr int kRealMoney = 3;
constexpr int kResourceGroup = 5;
constexpr int kMonthlyKind = 2;  // The monthly ticket, whose diamonds come by mail.
constexpr const char* kFirstPurchases = "first_purchases";

/// The shop row of a product, which is a shop row itself or a package.
const Json::Value& offerOf(Tables& tables, int productId) {
    const Json::Value* package = tables.find("package", productId);
    return found(tables.find("shop", package ? (*package)["shop_id"].asInt() : productId));
}

Json::Value& transactionOf(Call& call, const std::string& tid) {
    Json::Value& transactions = call.account().sections["transactions"];
    require(transactions.isMember(tid), Error::NotFound);
    call.reply["tid"] = tid;
    call.reply["product_id"] = transactions[tid]["product_id"];
    return transactions[tid];
}

void open(Call& call) {
    const int productId = call.request["product_id"].asInt();
    const Json::Value& offer = offerOf(call.tables(), productId);
    require(offer["enable"].asBool() && offer["buy_type"] == kRealMoney, Error::NotAllowed);
    const std::string tid = makeSecret();
    call.account().sections["transactions"][tid] = object({{"product_id", productId}, {"opened_at", call.now()}});
    transactionOf(call, tid);
}

void cancel(Call& call) {
    const std::string tid = call.request["tid"].asString();
    require(!transactionOf(call, tid).isMember("settled_at"), kAlreadySettled);
    call.account().sections["transactions"].removeMember(tid);
}

/// The first purchase of a pack brings its "count_2" on top, once; a running recharge event its own bonus.
int countOf(Call& call, const Json::Value& offer) {
    int count = offer["count"].asInt();
    const std::string id = std::to_string(offer["id"].asInt());
    Json::Value& firstPurchases = call.account().sections[kFirstPurchases];
    if (!firstPurchases.isMember(id)) {
        count += offer["count_2"].asInt();
        firstPurchases[id] = call.now();
    }
    return count + runningEvent(call.world, EventType::BonusDiamond)["items"][id].asInt();
}

/// The VIP level follows the diamonds ever bought.
void countTowardsVip(Call& call, int diamonds) {
    Account& account = call.account();
    account.vipCounter += diamonds;
    for (const Json::Value& level : call.tables().rows("vip")) {
        if (account.vipCounter >= level["buy_dia_min"].asInt())
            account.vipLevel = std::max(account.vipLevel, level["type"].asInt());
    }
    call.reply["vip_level"] = account.vipLevel;
    call.reply["vip_counter"] = account.vipCounter;
}

void deliverResource(Call& call, const Json::Value& offer) {
    const Resource gained{offer["gain_type"].asInt()};
    const int count = countOf(call, offer);
    call.reply["resources"].append(call.wallet().add(gained, count));
    call.reply["gaintype"] = offer["gain_type"];
    if (gained == Resource::Diamond) countTowardsVip(call, count);
}

void verify(Call& call) {
    const Json::Value& proof = call.request["receiptData"];
    const std::string tid = proof["TID"].asString();
    Json::Value& transaction = transactionOf(call, tid);
    require(!transaction.isMember("settled_at"), kAlreadySettled);

    const int productId = transaction["product_id"].asInt();
    const Json::Value& offer = offerOf(call.tables(), productId);
    const Receipt expected = makeReceipt(offer["google_inapp_id"].asString(), tid);
    require(proof["receipt"]["data"] == expected.data && proof["receipt"]["signature"] == expected.signature,
            kBadReceipt);

    transaction["settled_at"] = call.now();
    call.reply["isValidated"] = true;
    if (offer["group_id"] == kResourceGroup && offer["kind"] != kMonthlyKind) deliverResource(call, offer);
    runHooks(&Family::onPurchase, call, productId);
}

const Enrolment kPurchases({
    .rules = {{Command::InappPurchaseReady, open},
              {Command::InappPurchaseVerifier, verify},
              {Command::InappPurchaseReadyCancel, cancel}},
});

}  // namespace

Receipt makeReceipt(const std::string& productId, const std::string& tid) {
    const std::string data = toText(object({{"productId", productId}, {"developerPayload", tid}}));
    return {data, digestOf(data)};
}

}  // namespace server
