/*
 * Buys packages along the whole purchase path and checks the mails they bring, what is listed as
 * bought and when a sale is refused. The goods are delivered by mail, so the tests count mails
 * rather than balances. For the monthly ticket they move m_now and enter the game, which is what
 * sends a new day's mail.
 */
#include "server/families/Purchases.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kMonthlyTicket = 200050001;
constexpr int kFoundersHoard = 681900201;
constexpr Error kUsedUp{11904};

struct PackagesTest : ServerTest {
    PackagesTest() { logIn(); }

    /// Opens, pays at the stand-in store and verifies a purchase.
    Json::Value buyAtTheStore(int productId, const std::string& storeId) {
        const Json::Value opened = send(Command::InappPurchaseReady, object({{"product_id", productId}}));
        // A refused opening has no transaction to pay for, so its reply is returned as it is; this
        // is how a test sees kUsedUp.
        if (errorOf(opened) != Error::None) return opened;
        const std::string tid = opened["data"]["tid"].asString();
        // The receipt is made out for this tid, so the purchase must be opened first.
        const Receipt receipt = makeReceipt(storeId, tid);
        const Json::Value proof = object({{"data", receipt.data}, {"signature", receipt.signature}});
        return send(Command::InappPurchaseVerifier,
                    object({{"receiptData", object({{"TID", tid}, {"receipt", proof}})}}));
    }

    int mails() {
        int count = 0;
        // Counts the stored entries without sending MailList, so the listing's rules play no part.
        withAccount([&](World&, Account& account) { count = static_cast<int>(account.sections["mail"].size()); });
        return count;
    }
};

TEST_F(PackagesTest, TheMonthlyTicketMailsItsDiamondsThenThoseOfEachNewDayWhileItRuns) {
    const int diamonds = amountOf(Resource::Diamond);
    ASSERT_EQ(errorOf(buyAtTheStore(kMonthlyTicket, "monthly_ticket")), Error::None);
    // Paying leaves the balance as it was, since the diamonds wait in the mail.
    EXPECT_EQ(amountOf(Resource::Diamond), diamonds);
    EXPECT_EQ(mails(), 1);
    const Json::Value info = send(Command::PackagePurchaseInfo)["data"];
    ASSERT_EQ(info["fixed_monthly_info"].size(), 1u);
    EXPECT_EQ(info["fixed_monthly_info"][0]["end_date"].asInt64(), m_now + 30 * kDay);

    send(Command::EnterGameInfo);
    EXPECT_EQ(mails(), 1);  // Today's came with the ticket.
    m_now += kDay;
    // Entering twice on one day brings one mail, so the count goes from 1 to 2.
    send(Command::EnterGameInfo);
    send(Command::EnterGameInfo);
    EXPECT_EQ(mails(), 2);
    // This is day 31 of a ticket that ended on day 30. No mail comes, not even for the days
    // between on which the game was not entered.
    m_now += 30 * kDay;
    send(Command::EnterGameInfo);
    EXPECT_EQ(mails(), 2);
    EXPECT_TRUE(send(Command::PackagePurchaseInfo)["data"]["fixed_monthly_info"].empty());
}

TEST_F(PackagesTest, TheLimitedSaleIsMailedAndListedOnceAndThenRefused) {
    ASSERT_EQ(errorOf(buyAtTheStore(kFoundersHoard, "package_limited")), Error::None);
    // One purchase brings three mails, and the refused second one below adds none.
    EXPECT_EQ(mails(), 3);
    const Json::Value bought = send(Command::PackagePurchaseInfo)["data"]["package_info"];
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["package_id"].asInt(), kFoundersHoard);
    EXPECT_EQ(bought[0]["package_kind"].asInt(), 2);
    EXPECT_EQ(errorOf(buyAtTheStore(kFoundersHoard, "package_limited")), kUsedUp);
    EXPECT_EQ(mails(), 3);
}

}  // namespace
}  // namespace server
