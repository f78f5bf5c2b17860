/*
 * Checks the life of a store transaction, which is opened and then either verified and granted or
 * cancelled. open() gives the tid that verify() and cancel() need. A receipt counts when its
 * product, its tid and its signature all fit; otherwise the transaction stays open. Once granted,
 * it refuses both commands as already settled.
 */
#include "server/families/Purchases.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kHundredDiamonds = 200030001;
constexpr Error kAlreadySettled{136};
constexpr Error kBadReceipt{137};

struct PurchasesTest : ServerTest {
    PurchasesTest() { logIn(); }

    // A reply without a tid gives an empty string and not a failure, so a test that needs
    // certainty checks for that.
    std::string open(int productId = kHundredDiamonds) {
        return send(Command::InappPurchaseReady, object({{"product_id", productId}}))["data"]["tid"].asString();
    }

    // Data and signature are passed on separately, so a test can pair genuine data with a false
    // signature.
    Json::Value verify(const std::string& tid, const Receipt& receipt) {
        const Json::Value proof = object({{"data", receipt.data}, {"signature", receipt.signature}});
        return send(Command::InappPurchaseVerifier,
                    object({{"receiptData", object({{"TID", tid}, {"receipt", proof}})}}));
    }

    // Names kHundredDiamonds whatever was opened, so it fits transactions from open() with its
    // default product.
    Json::Value cancel(const std::string& tid) {
        return send(Command::InappPurchaseReadyCancel, object({{"tid", tid}, {"product_id", kHundredDiamonds}}));
    }
};

TEST_F(PurchasesTest, APaidTransactionIsGrantedOnceAndThenReadsAsSettled) {
    const int diamonds = amountOf(Resource::Diamond);
    const std::string tid = open();
    ASSERT_FALSE(tid.empty());

    const Json::Value granted = verify(tid, makeReceipt("diamonds_1", tid));
    ASSERT_EQ(errorOf(granted), Error::None);
    EXPECT_TRUE(granted["data"]["isValidated"].asBool());
    EXPECT_EQ(granted["data"]["tid"], tid);
    EXPECT_EQ(granted["data"]["gaintype"].asInt(), 2);
    // Kept for the last check: the same difference after the second verification shows that
    // nothing was granted twice.
    const int bought = amountOf(Resource::Diamond) - diamonds;
    EXPECT_EQ(bought, 100);

    EXPECT_EQ(errorOf(verify(tid, makeReceipt("diamonds_1", tid))), kAlreadySettled);
    EXPECT_EQ(errorOf(cancel(tid)), kAlreadySettled);
    EXPECT_EQ(amountOf(Resource::Diamond) - diamonds, bought);
}

TEST_F(PurchasesTest, AReceiptOfAnotherProductOrTransactionGrantsNothingAndLeavesItOpen) {
    const int diamonds = amountOf(Resource::Diamond);
    const std::string tid = open();
    // Three receipts fail, for another product, for another transaction and for a wrong signature.
    EXPECT_EQ(errorOf(verify(tid, makeReceipt("diamonds_6", tid))), kBadReceipt);
    EXPECT_EQ(errorOf(verify(tid, makeReceipt("diamonds_1", "another"))), kBadReceipt);
    EXPECT_EQ(errorOf(verify(tid, {makeReceipt("diamonds_1", tid).data, "forged"})), kBadReceipt);
    EXPECT_EQ(amountOf(Resource::Diamond), diamonds);
    // The same tid is still granted after three refusals, so a bad receipt does not cost the
    // player the purchase.
    EXPECT_EQ(errorOf(verify(tid, makeReceipt("diamonds_1", tid))), Error::None);
}

TEST_F(PurchasesTest, ACancelledTransactionIsGoneAndCannotBeVerified) {
    const std::string tid = open();
    EXPECT_EQ(errorOf(cancel(tid)), Error::None);
    // A cancelled transaction reads as NotFound, just like one that was never opened, and not as
    // settled.
    EXPECT_EQ(errorOf(verify(tid, makeReceipt("diamonds_1", tid))), Error::NotFound);
    EXPECT_EQ(errorOf(cancel("never-opened")), Error::NotFound);
}

}  // namespace
}  // namespace server
