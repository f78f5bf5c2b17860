// The monthly ticket is a product of the resource group whose diamonds come by mail, one day's at a time: its verified
// purchase brings nothing at once, and that is no failure of the purchase.
#include "net/platform/PurchaseManager.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

using PurchasesJourney = Journey;

constexpr int kMonthlyTicketRow = 200050001;
const Picture kBuy{"b_big_256px_dia_normal.png"};

TEST_F(PurchasesJourney, AVerifiedMonthlyTicketEndsThePurchaseWithoutAFailureBox) {
    const Player player = logIn({.level = 10});
    PopupManager::sharedPopupManager()->setBuyItemShopID(kMonthlyTicketRow);
    player.open(PopupType::BuyMonthlyTicket);
    player.tap(kBuy);
    player.waitUntil([&] { return !server().requests(Command::InappPurchaseVerifier).empty(); }, "the verification");
    player.settle();

    const server::Account account = server().account();
    ASSERT_EQ(account.sections["transactions"].size(), 1U);
    EXPECT_TRUE(
        account.sections["transactions"][account.sections["transactions"].getMemberNames()[0]].isMember("settled_at"))
        << "the server took the receipt";
    EXPECT_FALSE(player.sees(PopupType::Message)) << "the player is told that the purchase failed";
    EXPECT_EQ(PurchaseManager::sharedPurchaseManager()->getPurchaseProcType(), PurchaseProcType::Idle);
    for (const auto& [level, line] : takeLog()) {
        EXPECT_NE(level, engine::LogLevel::Error) << line;
    }
}

}  // namespace
