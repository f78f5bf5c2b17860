// Faults that the monkey met among spoilt replies, each shown here directly by the reply that leads to it.
#include "engine/core/Settings.h"
#include "shop/PopupSpecialSaleShop.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

using HuntJourney = Journey;

constexpr TextId kPurchase{608};
const Picture kBuyForDiamonds{"b_big_256px_dia_normal.png"};

// The monthly ticket is a resource of the store whose diamonds come by mail, so its verification names no resource
// gained. Its good reply was once refused for that, and the player who had paid was told that the purchase failed.
TEST_F(HuntJourney, AMonthlyTicketsVerificationNamesNoResourceAndIsNoFailure) {
    const Player player = logIn({.level = 10});
    engine::settings::set("store", "accept");
    player.open(PopupType::SpecialSaleShop);
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    ASSERT_EQ(
        dynamic_cast<PopupSpecialSaleShop*>(PopupManager::sharedPopupManager()->findPopup(PopupType::SpecialSaleShop))
            ->getCurrentTab(),
        PopupSpecialSaleShop::kMonthlyTicket);
    player.tap(kBuyForDiamonds);
    if (player.sees(PopupType::AskGuestMonthlyTicket)) player.tap(kPurchase);
    player.waitFor(PopupType::MonthlyTicketBought);
    player.settle();
    saveScreenshot("hunt-monthly-ticket-bought");
    EXPECT_FALSE(player.sees(PopupType::Message)) << player.describeScreen();
    EXPECT_EQ(PopupManager::sharedPopupManager()->GetLastestPopup()->getType(), PopupType::MonthlyTicketBought);
}

}  // namespace
