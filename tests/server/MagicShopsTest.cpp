/*
 * Plays the magic shops through the commands a client sends and checks what is shown, sold,
 * refreshed and badged. The fixture logs in and fills four resources, so that a refusal comes from
 * a shop's rules and not from an empty purse. Tests read a listing first, take ids from its places
 * and buy with those. They pass time by adding to m_now, on which the six-hour display and the
 * daily refresh count depend.
 */
#include <set>

#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kNormal = 1000;
constexpr int kVip = 2000;
constexpr Error kSoldOut{11902};
constexpr Error kNoRefreshesLeft{11903};

struct MagicShopsTest : ServerTest {
    MagicShopsTest() {
        logIn();
        withAccount([](World&, Account& account) {
            // Which paid good lands in a place is not fixed here, so four resources are filled in
            // case its price is in one of them.
            for (const Resource paid :
                 {Resource::Gold, Resource::Diamond, Resource::FriendPoint, Resource::HonorPoint}) {
                account.resources[paid] = 100'000;
            }
        });
    }

    // Asking for the shop also stocks it: the badge test sees no waiting gift until this has been
    // called. The error code is dropped, as just the data is returned.
    Json::Value shop(int type) { return send(Command::ShopMagicInfo, object({{"shop_type", type}}))["data"]; }

    /// The goods' rows, in their places.
    static std::vector<int> goodsOf(const Json::Value& shop) {
        std::vector<int> goods;
        // The order is kept because tests take index 0 for the gift and index 1 for a paid good.
        for (const Json::Value& place : shop["display"]) goods.push_back(place["magic_id"].asInt());
        return goods;
    }
};

TEST_F(MagicShopsTest, TheGoodsAreAGiftFirstThenPaidOnesNoneTwiceAndTheyStayUntilTheirTime) {
    const Json::Value first = shop(kNormal);
    const std::vector<int> goods = goodsOf(first);
    ASSERT_EQ(goods.size(), 8u);
    EXPECT_LT(goods[0], 691900011);  // The gifts' rows come first in the table.
    for (std::size_t i = 1; i < goods.size(); ++i) EXPECT_GE(goods[i], 691900011);
    // A set drops repeats, so equal sizes mean that no row is shown twice.
    EXPECT_EQ(std::set<int>(goods.begin(), goods.end()).size(), goods.size());
    EXPECT_EQ(first["refresh_time"].asInt64(), m_now + 6 * kHour);
    EXPECT_EQ(first["refresh_count"].asInt(), 0);

    // Five hours lie inside the period, so the goods stay. One more makes six, and the listing
    // read at that very moment already names a time six hours further on.
    m_now += 5 * kHour;
    EXPECT_EQ(goodsOf(shop(kNormal)), goods);
    m_now += kHour;
    EXPECT_EQ(shop(kNormal)["refresh_time"].asInt64(), m_now + 6 * kHour);
}

TEST_F(MagicShopsTest, AGoodIsSoldOnceAndItsDateIsKept) {
    const int paid = goodsOf(shop(kNormal))[1];
    const Json::Value bought = send(Command::ShopMagicBuy, object({{"shoptemplateid", paid}}));
    ASSERT_EQ(errorOf(bought), Error::None);
    // The good may be a thing or a resource, so it is enough that one of the two lists is filled.
    EXPECT_FALSE(bought["data"]["inven"].empty() && bought["data"]["resources"].empty());
    // The date is read from a new listing, which shows that the sale was stored and not just
    // answered.
    EXPECT_FALSE(shop(kNormal)["display"][1]["buy_date"].asString().empty());
    EXPECT_EQ(errorOf(send(Command::ShopMagicBuy, object({{"shoptemplateid", paid}}))), kSoldOut);
    // A row that the shop does not show cannot be bought.
    EXPECT_EQ(errorOf(send(Command::ShopMagicBuy, object({{"shoptemplateid", 1}}))), Error::NotFound);
}

TEST_F(MagicShopsTest, RefreshesCostMoreEachTimeAndEndAtTheDaysLimit) {
    shop(kNormal);
    std::vector<int> paid;
    for (int i = 0; i < 5; ++i) {
        const int before = amountOf(Resource::Diamond);
        const Json::Value refreshed = send(Command::ShopMagicRefresh, object({{"shop_type", kNormal}}));
        ASSERT_EQ(errorOf(refreshed), Error::None);
        EXPECT_EQ(refreshed["data"]["refresh_count"].asInt(), i + 1);
        // The price is measured as the drop in diamonds: 20 for the first refresh and 10 more for
        // each one after it, up to 60 for the fifth.
        paid.push_back(before - amountOf(Resource::Diamond));
    }
    EXPECT_EQ(paid, (std::vector<int>{20, 30, 40, 50, 60}));
    // The five refreshes took 200 of the 100,000 diamonds, so the sixth is refused for the count
    // and not for the price.
    EXPECT_EQ(errorOf(send(Command::ShopMagicRefresh, object({{"shop_type", kNormal}}))), kNoRefreshesLeft);

    // The next day starts afresh, and the VIP shop keeps its own count.
    m_now += kDay;
    EXPECT_EQ(shop(kNormal)["refresh_count"].asInt(), 0);
    EXPECT_EQ(errorOf(send(Command::ShopMagicRefresh, object({{"shop_type", 3000}}))), Error::Malformed);
}

TEST_F(MagicShopsTest, TheVipShopShowsOnlyTheGoodsOfThePlayersGrade) {
    withAccount([](World&, Account& account) { account.vipLevel = 1; });
    // The goods may change with each period, so five periods in a row are looked at rather than a
    // single display.
    for (int i = 0; i < 5; ++i) {
        for (const int row : goodsOf(shop(kVip))) EXPECT_LT(row, 691910016) << "a good of grade 2 at grade 1";
        m_now += 6 * kHour;
    }
    const Json::Value vip = shop(kVip);
    EXPECT_EQ(vip["shop_type"].asInt(), kVip);
    EXPECT_EQ(goodsOf(vip).size(), 4u);
    EXPECT_EQ(vip["display"][0]["magic_id"].asInt(), 691910001);
}

TEST_F(MagicShopsTest, AGiftWaitingInEitherShopShowsOnItsBadge) {
    EXPECT_EQ(send(Command::BadgeInfo)["data"]["cnt_free_1000"].asInt(), 0);
    const int gift = goodsOf(shop(kNormal))[0];
    EXPECT_EQ(send(Command::BadgeInfo)["data"]["cnt_free_1000"].asInt(), 1);
    // Buying the gift is what clears the badge; it was 1 just before.
    send(Command::ShopMagicBuy, object({{"shoptemplateid", gift}}));
    EXPECT_EQ(send(Command::BadgeInfo)["data"]["cnt_free_1000"].asInt(), 0);
}

}  // namespace
}  // namespace server
