/*
 * Checks the daily limits on buying hearts and guild raid attempts for diamonds. Purchases go
 * through the server, the replies tell how many are left, and the diamond balance confirms the
 * prices. The test clock m_now is moved to reach the next day.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kHearts = 200020001;
constexpr int kDiamonds = 1000;

class ServerRecharge : public ServerTest {
protected:
    ServerRecharge() {
        logIn();
        withAccount([](World&, Account& account) { account.resources[Resource::Diamond] = kDiamonds; });
    }

    Json::Value buy(int shopId) { return send(Command::ShopBuy1, object({{"shoptemplateid", shopId}})); }
    Json::Value info() { return send(Command::ShopRechargeShopInfo)["data"]; }
};

TEST_F(ServerRecharge, ThePriceRisesUntilTheDaysLimitAndTheNextDayStartsAfresh) {
    const int hearts = amountOf(Resource::Heart);
    // Each reply tells the purchases left after it, so five purchases give 4, 3, 2, 1 and 0, and
    // the sixth is refused.
    for (int left = 4; left >= 0; --left) EXPECT_EQ(buy(kHearts)["data"]["heart_count"], left);
    EXPECT_EQ(errorOf(buy(kHearts)), Error::LimitReached);
    EXPECT_EQ(amountOf(Resource::Heart), hearts + 5 * 50);
    // The price starts at 30 and rises by 10 each time: 250 in all, leaving 750 of the 1000.
    EXPECT_EQ(amountOf(Resource::Diamond), kDiamonds - (30 + 40 + 50 + 60 + 70));
    EXPECT_EQ(info()["battlepoint_count"], 5);
    EXPECT_EQ(logIn()["data"]["heart_count"], 0);

    // Just before the reset time nothing is left; at the reset time itself the five are back.
    m_now = info()["reset_time"].asInt64() - 1;
    EXPECT_EQ(info()["heart_count"], 0);
    ++m_now;
    EXPECT_EQ(info()["heart_count"], 5);
}

TEST_F(ServerRecharge, AVipMayBuyMoreAndAFailedPurchaseIsNotCounted) {
    withAccount([](World&, Account& account) {
        account.vipLevel = 2;
        // One diamond short of the first price of 30.
        account.resources[Resource::Diamond] = 29;
    });
    EXPECT_EQ(errorOf(buy(kHearts)), Error::CannotAfford);
    EXPECT_EQ(errorOf(buy(7)), Error::NotFound);
    // Neither refusal used up a purchase: all seven of a level 2 VIP remain, against five without
    // it.
    EXPECT_EQ(info()["heart_count"], 7);
}

TEST_F(ServerRecharge, RaidAttemptsCanBeWonBackTwiceADay) {
    EXPECT_EQ(send(Command::GuildRaidRechargeCount)["data"]["remain_count"], 3);
    EXPECT_EQ(send(Command::GuildRaidRechargeCount)["data"]["recharge_count"], 2);
    EXPECT_EQ(errorOf(send(Command::GuildRaidRechargeCount)), Error::LimitReached);
    // Two purchases at 50 each leave 900; the refused third takes nothing.
    EXPECT_EQ(amountOf(Resource::Diamond), kDiamonds - 2 * 50);
}

}  // namespace
}  // namespace server
