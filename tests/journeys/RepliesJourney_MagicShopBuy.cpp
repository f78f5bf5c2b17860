// A magic shop's purchase answered without the goods that it brought: the player hears that it failed, the place is not
// shown sold for goods that never came, and the same place can be bought again.
#include "data/items/ItemDataManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "scenes/units/TeamUIManager.h"
#include "server/core/Clock.h"
#include "support/Journey.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kSword{160401121};  // 3,000 gold in the second place.

constexpr int kSwordPlace = 691900011;
constexpr int kSwordItem = 160401121;

const Picture kBuyForGold{"b_big_256px_positive_normal.png"};

void stockTheShop(server::World& world, server::Account& account) {
    Json::Value display{Json::arrayValue};
    for (const int place : {691900001, kSwordPlace, 691900014, 691900016}) {
        display.append(server::object({{"magic_id", place}, {"buy_date", ""}}));
    }
    Json::Value& shop = account.sections["magic_shops"]["1000"];
    shop["display"] = display;
    shop["refresh_time"] = static_cast<Json::Int64>(world.now() + 5 * server::kHour);
}

struct SpoiltBuy {
    const char* name;
    const char* data;  // What the server answers instead, with error 0.
};

void PrintTo(const SpoiltBuy& row, std::ostream* out) {
    *out << row.name;
}

const SpoiltBuy kSpoiltBuys[]{
    {"WithoutItsRewards", R"({"inven": []})"},
    {"WithoutTheThingsOwned", R"({"rewards": []})"},
    {"WithRewardsOfAnotherKind", R"({"rewards": "[]", "inven": []})"},
};

class MagicShopBuyJourney : public Journey, public testing::WithParamInterface<SpoiltBuy> {};

INSTANTIATE_TEST_SUITE_P(Replies, MagicShopBuyJourney, testing::ValuesIn(kSpoiltBuys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(MagicShopBuyJourney, APurchaseWithoutItsGoodsSaysSoAndThePlaceSellsAgain) {
    const Player player = logIn({.level = 10, .gold = 10'000, .more = stockTheShop});
    player.open(PopupType::MagicShop);
    player.waitFor(kSword);
    server().answerWith(Command::ShopMagicBuy, GetParam().data);
    player.tap(kSword);
    player.waitFor(PopupType::BuyMagicShopItem);
    player.tap(kBuyForGold);

    player.waitFor(PopupType::Message);
    EXPECT_FALSE(MagicShopDataManager::sharedMagicShopDataManager()->getSaleMagicShopDataByID(kSwordPlace)->bought)
        << "not shown sold";
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());

    // The place sells again, and the sword comes.
    player.tap(kSword);
    player.waitFor(PopupType::BuyMagicShopItem);
    player.tap(kBuyForGold);
    player.waitUntil([] { return ItemDataManager::sharedItemDataManager()->getItemCount(kSwordItem) == 1; },
                     "the sword");
    EXPECT_TRUE(MagicShopDataManager::sharedMagicShopDataManager()->getSaleMagicShopDataByID(kSwordPlace)->bought);
}
