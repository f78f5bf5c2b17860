// Hearts under a running shop discount: the store's tag, the buy box and the shortage box ask what the server takes.
#include "support/ShopDiscount.h"

namespace {

using sight::popupReads;

using ShopJourneyActingPowerPrice = Journey;

// 30 diamonds, and 10 more for the day's second.
constexpr const char* kHeartRow = "200020001";
constexpr TextId kBuysToday{7642};
const Picture kHearts{"resourceshop_hearts.png"};
const Picture kDiamondBuy{"b_big_256px_dia_normal.png"};

Seed halfOffHearts(int diamonds) {
    return halfOffInTheShop(kHeartRow, diamonds, "Hearts at half price!");
}

}  // namespace

TEST_F(ShopJourneyActingPowerPrice, EveryPriceOfHeartsIsTheOneCharged) {
    const Player player = logIn(halfOffHearts(100));
    player.open(PopupType::StoreEnergy);
    player.waitFor(kBuysToday);
    EXPECT_TRUE(popupReads(PopupType::StoreEnergy, "30"));
    player.tap(kHearts);
    player.waitFor(PopupType::BuyResource);
    EXPECT_TRUE(popupReads(PopupType::BuyResource, "30"));
    EXPECT_FALSE(popupReads(PopupType::BuyResource, "50% off")) << "a discount that the price does not take";
    saveScreenshot("shop-hearts-under-a-discount");
    player.tap(kDiamondBuy);
    player.settle();
    EXPECT_EQ(server().amount(server::Resource::Diamond), 70);

    // The box that offers hearts when they run short asks the day's second price.
    player.open(PopupType::BuyHearts);
    EXPECT_TRUE(popupReads(PopupType::BuyHearts, "40"));
    EXPECT_FALSE(popupReads(PopupType::BuyHearts, "25"));
}

// With 20 diamonds the hearts are out of reach, though half of their 30 would be in it.
TEST_F(ShopJourneyActingPowerPrice, ThePriceCheckedIsThePriceCharged) {
    const Player player = logIn(halfOffHearts(20));
    player.open(PopupType::StoreEnergy);
    player.waitFor(kBuysToday);
    player.tap(kHearts);
    player.waitFor(PopupType::BuyResource);
    player.tap(kDiamondBuy);
    player.settle();
    EXPECT_TRUE(player.sees(PopupType::NotEnoughDiamonds));
    EXPECT_TRUE(server().requests(Command::ShopBuy1).empty());
    EXPECT_EQ(server().amount(server::Resource::Diamond), 20);
}
