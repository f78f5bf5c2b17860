// Gold under a shop discount that names it: the store's tag, the buy box and its check ask what the server takes, the
// whole "buy_value".
#include <algorithm>

#include "server/model/Events.h"
#include "support/Journey.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"

namespace {

using ShopJourneyDiscountedGold = Journey;

// 20 diamonds for 10,000 gold.
constexpr const char* kFirstGoldRow = "200020011";
const Picture kFirstGold{"resourceshop_gold_01.png"};
const Picture kDiamondBuy{"b_big_256px_dia_normal.png"};

/// Whether a text of the popup itself, not of the screens beneath it, reads so.
bool popupReads(PopupType type, const std::string& text) {
    const engine::Node* popup = PopupManager::sharedPopupManager()->findPopup(type);
    return popup && std::ranges::any_of(Target(text).findAll(), [popup](const engine::Node* node) {
               for (; node; node = node->getParent()) {
                   if (node == popup) return true;
               }
               return false;
           });
}

Seed halfOff(const char* row, int diamonds) {
    return {.level = 10, .diamonds = diamonds, .more = [row](server::World& world, server::Account&) {
                server::scheduleEvent(
                    world, server::EventType::ShopDiscount, world.now(), world.now() + server::kHour,
                    server::object({{"note", "Half price!"}, {"items", server::object({{row, 50}})}}));
            }};
}

}  // namespace

TEST_F(ShopJourneyDiscountedGold, EveryPriceOfGoldIsTheOneCharged) {
    const Player player = logIn(halfOff(kFirstGoldRow, 100));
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
    const Player player = logIn(halfOff(kFirstGoldRow, 15));
    player.open(PopupType::StoreGold);
    player.tap(kFirstGold);
    player.waitFor(PopupType::BuyResource);
    player.tap(kDiamondBuy);
    player.settle();
    EXPECT_TRUE(player.sees(PopupType::NotEnoughDiamonds));
    EXPECT_TRUE(server().requests(Command::ShopBuy1).empty());
    EXPECT_EQ(server().amount(server::Resource::Diamond), 15);
}
