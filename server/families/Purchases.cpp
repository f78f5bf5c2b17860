#include "server/families/Purchases.h"

#include "server/Call.h"
#include "server/Family.h"
#include "server/core/Secrets.h"

namespace server {
namespace {

constexpr Error kAlreadySettled{136};
constexpr Error kBadReceipt{137};

constexpr int kRealMoney = 3;
constexpr int kResourceGroup = 5;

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

void deliverResource(Call& call, const Json::Value& offer) {
    const int count = offer["count"].asInt() + offer["count_2"].asInt();
    call.reply["resources"].append(call.wallet().add(Resource{offer["gain_type"].asInt()}, count));
    call.reply["gaintype"] = offer["gain_type"];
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
    if (offer["group_id"] == kResourceGroup) deliverResource(call, offer);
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
