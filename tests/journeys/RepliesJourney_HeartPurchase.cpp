// A heart purchase of the store whose reply comes without what it brought: the player hears that it failed, keeps the
// goods that the game showed before, and the store sells again.
#include "data/player/ResourceManager.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"

namespace {

using HeartPurchaseJourney = Journey;

constexpr TextId kOk{610};
constexpr TextId kBuysToday{7642};

const Picture kHearts{"resourceshop_hearts.png"};
const Picture kDiamondBuy{"b_big_256px_dia_normal.png"};

TEST_F(HeartPurchaseJourney, APurchaseWithoutItsDataSaysSoAndTheStoreSellsAgain) {
    const Player player = logIn({.level = 10, .diamonds = 200});
    ResourceManager& resources = *ResourceManager::getInstance();
    const long long heartsBefore = resources.GetResource(ResourceType::Heart);
    player.open(PopupType::StoreEnergy);
    player.waitFor(kBuysToday);
    server().answerWith(Command::ShopBuy1, "null");
    player.tap(kHearts);
    player.waitFor(PopupType::BuyResource);
    player.tap(kDiamondBuy);

    // The failure box, and the goods as the game knew them: nothing was heard of what the purchase brought.
    player.waitFor(PopupType::Message);
    saveScreenshot("heart-purchase-without-data");
    EXPECT_EQ(resources.GetResource(ResourceType::Diamond), 200);
    EXPECT_EQ(resources.GetResource(ResourceType::Heart), heartsBefore);
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());

    // The store takes taps again, and the next purchase lands.
    player.tap(kHearts);
    player.waitFor(PopupType::BuyResource);
    player.tap(kDiamondBuy);
    player.waitUntil([&] { return server().requests(Command::ShopBuy1).size() == 2; }, "the second purchase");
    player.settle();
    EXPECT_EQ(resources.GetResource(ResourceType::Diamond), server().amount(server::Resource::Diamond));
    EXPECT_GT(resources.GetResource(ResourceType::Heart), heartsBefore);
}

}  // namespace
