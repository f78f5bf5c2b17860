// A heart purchase of the store answered without its data, or with data that does not say what it brought: the player
// hears that it failed instead of being told that the hearts were bought, keeps the goods that the game showed before,
// and the store sells again.
#include <string>

#include "data/player/ResourceManager.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kBuysToday{7642};

const Picture kHearts{"resourceshop_hearts.png"};
const Picture kDiamondBuy{"b_big_256px_dia_normal.png"};

struct SpoiltPurchase {
    const char* name;
    const char* data;  // What the server answers instead, with error 0.
};

void PrintTo(const SpoiltPurchase& row, std::ostream* out) {
    *out << row.name;
}

const SpoiltPurchase kSpoiltPurchases[]{
    {"WithoutItsData", "null"},
    {"WithoutWhatItGained", R"({"heart_count": 3})"},
    {"WithAGainOfAnotherKind", R"({"heart_count": 3, "gaintype": "hearts", "resources": []})"},
    {"WithoutItsResources", R"({"heart_count": 3, "gaintype": 3})"},
};

class BuyResourceJourney : public Journey, public testing::WithParamInterface<SpoiltPurchase> {};

INSTANTIATE_TEST_SUITE_P(Replies, BuyResourceJourney, testing::ValuesIn(kSpoiltPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(BuyResourceJourney, APurchaseThatDoesNotSayWhatItBroughtSaysSo) {
    const Player player = logIn({.level = 10, .diamonds = 200});
    ResourceManager& resources = *ResourceManager::getInstance();
    const long long heartsBefore = resources.GetResource(ResourceType::Heart);
    player.open(PopupType::StoreEnergy);
    player.waitFor(kBuysToday);
    server().answerWith(Command::ShopBuy1, GetParam().data);
    player.tap(kHearts);
    player.waitFor(PopupType::BuyResource);
    player.tap(kDiamondBuy);

    // The failure box, and the goods as the game knew them: nothing was heard of what the purchase brought.
    player.waitFor(PopupType::Message);
    saveScreenshot(std::string("heart-purchase-") + GetParam().name);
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
