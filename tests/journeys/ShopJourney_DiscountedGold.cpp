// Gold under a shop discount that names it: the store's tag, the buy box and its check ask what the server takes, the
// whole "buy_value".
#include "support/ShopDiscount.h"

namespace {

using sight::popupReads;

using ShopJourneyDiscountedGold = Journey;

// 20 diamonds for 10,000 gold.
constexpr const char* kFirstGoldRow = "200020011";
const Picture kFirstGold{"resourceshop_gold_01.png"};
const Picture kDiamondBuy{"b_big_256px_dia_normal.png"};

Seed halfOffGold(int diamonds) {
    return halfOffInTheShop(kFirstGoldRow, diamonds, "Half price!");
}

}  // namespace

TEST_F(ShopJourneyDiscountedGold, EveryPriceOfGoldIsTheOneCharged) {
    const Player player = logIn(halfOffGold(100));
    player.open(PopupType::StoreGold);
    EXPECT_TRUE(popupReads(PopupType::StoreGold, "20"));
    player.tap(kFirstGold);
    player.waitFor(PopupType::BuyResource);
    EXPECT_TRUE(popupReads(PopupType::BuyResource, "20"));
    EXPECT_FALSE(popupReads(PopupType::BuyResource, "10"));
    EXPECT_FALSE(popupReads(PopupType::BuyResource, "50% off")) << "a discount that the price does not take";
    saveScreenshot("shop-gold-under-a-discount");
    player.tap(kDiamondBuy);
    player.settle();
    EXPECT_EQ(server().amount(server::Resource::Diamond), 80);
}

// With 15 diamonds the gold is out of reach, though half of its 20 would be in it.
TEST_F(ShopJourneyDiscountedGold, ThePriceCheckedIsThePriceCharged) {
    const Player player = logIn(halfOffGold(15));
    player.open(PopupType::StoreGold);
    player.tap(kFirstGold);
    player.waitFor(PopupType::BuyResource);
    player.tap(kDiamondBuy);
    player.settle();
    EXPECT_TRUE(player.sees(PopupType::NotEnoughDiamonds));
    EXPECT_TRUE(server().requests(Command::ShopBuy1).empty());
    EXPECT_EQ(server().amount(server::Resource::Diamond), 15);
}
