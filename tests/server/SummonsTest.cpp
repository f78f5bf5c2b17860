/*
 * Buys summons and a diamond pack through the shop commands and checks what each costs and brings.
 * The fixture starts with 1000 diamonds, and the expected balances are worked out from that sum. A
 * summon is a single command, while a pack takes two steps: the first gives a tid, and the receipt
 * made for that tid is handed in with the second.
 */
#include "server/families/Purchases.h"
#include "server/model/Events.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kFreeSummon = 200010001;
constexpr int kHeroSummon = 200010002;
constexpr int kWarbandSummon = 200010003;
constexpr int kSecondPack = 200030002;
constexpr Error kFreeSummonNotReady{11901};

class ServerSummons : public ServerTest {
protected:
    ServerSummons() {
        logIn();
        withAccount([](World&, Account& account) { account.resources[Resource::Diamond] = 1000; });
    }

    Json::Value summon(int shopId) { return send(Command::ShopGacha, object({{"shoptemplateid", shopId}})); }

    // The last digit of a template id is the tier, so 110101012 gives 2.
    static int tierOf(const Json::Value& reward) { return reward["template_id"].asInt() % 10; }

    // Hero templates are those whose id starts with 11 in nine digits: 110101011 / 10000000 is 11
    // in whole numbers.
    int heroesOwned() {
        int heroes = 0;
        withAccount([&](World&, Account& account) {
            heroes = static_cast<int>(std::ranges::count_if(
                account.things, [](const Thing& thing) { return thing.templateId / 10'000'000 == 11; }));
        });
        return heroes;
    }

    /// Opens, pays at the stand-in store and verifies a purchase.
    Json::Value buyAtTheStore(int shopId, const std::string& productId) {
        // The tid has to go into the receipt as well as into the request that hands it in.
        const std::string tid =
            send(Command::InappPurchaseReady, object({{"product_id", shopId}}))["data"]["tid"].asString();
        const Receipt receipt = makeReceipt(productId, tid);
        const Json::Value proof = object({{"data", receipt.data}, {"signature", receipt.signature}});
        return send(Command::InappPurchaseVerifier,
                    object({{"receiptData", object({{"TID", tid}, {"receipt", proof}})}}))["data"];
    }
};

TEST_F(ServerSummons, TheFreeSummonComesBackADayLater) {
    const int heroes = heroesOwned();
    const Json::Value first = summon(kFreeSummon)["data"];
    ASSERT_EQ(first["rewards"].size(), 1u);
    // Despite its name the field is a point in time, not a span that runs down.
    EXPECT_EQ(first["free_hero_ttl"].asInt64(), m_now + kDay);
    EXPECT_EQ(heroesOwned(), heroes + 1);
    EXPECT_EQ(amountOf(Resource::Diamond), 1000);

    // One second short of the full day. The refused try must not move the time, so the login still
    // names the next second.
    m_now += kDay - 1;
    EXPECT_EQ(errorOf(summon(kFreeSummon)), kFreeSummonNotReady);
    EXPECT_EQ(logIn()["data"]["free_hero_ttl"].asInt64(), m_now + 1);
    ++m_now;
    EXPECT_EQ(summon(kFreeSummon)["data"]["rewards"].size(), 1u);
}

TEST_F(ServerSummons, AWarbandIsNineHeroesAndARareOneForItsPrice) {
    const Json::Value warband = summon(kWarbandSummon)["data"];
    ASSERT_EQ(warband["rewards"].size(), 10u);
    // The last of the ten is the rare one, of tier 4 or higher.
    EXPECT_GE(tierOf(warband["rewards"][9]), 4);
    EXPECT_EQ(amountOf(Resource::Diamond), 100);

    const int heroes = heroesOwned();
    // The first warband cost 900, so the 100 diamonds left cannot pay for a second.
    EXPECT_EQ(errorOf(summon(kWarbandSummon)), Error::CannotAfford);
    EXPECT_EQ(heroesOwned(), heroes);
    // A diamond pack is not a summon and cannot be had through this command.
    EXPECT_EQ(errorOf(summon(kSecondPack)), Error::NotAllowed);
}

TEST_F(ServerSummons, ADiscountLowersOnlyTheSummonsItNames) {
    withAccount([&](World& world, Account&) {
        scheduleEvent(world, EventType::ShopDiscount, m_now, m_now + kHour,
                      object({{"items", object({{"200010002", 25}})}}));
    });
    // The discount of 25 brings this summon down to 75. The warband is not named in the event and
    // still costs its full 900.
    summon(kHeroSummon);
    EXPECT_EQ(amountOf(Resource::Diamond), 1000 - 75);
    summon(kWarbandSummon);
    EXPECT_EQ(amountOf(Resource::Diamond), 1000 - 75 - 900);
}

TEST_F(ServerSummons, AFullBarracksTakesNoSummon) {
    // Diamonds are filled up after each summon, so that the loop ends for lack of room and not for
    // lack of diamonds. The check after it confirms which error stopped it.
    while (errorOf(summon(kHeroSummon)) == Error::None) {
        withAccount([](World&, Account& account) { account.resources[Resource::Diamond] = 1000; });
    }
    EXPECT_EQ(errorOf(summon(kHeroSummon)), Error::InventoryFull);
    EXPECT_EQ(amountOf(Resource::Diamond), 1000);
}

TEST_F(ServerSummons, APacksFirstPurchaseBonusIsPaidOnceAndCountsTowardsVip) {
    const Json::Value first = buyAtTheStore(kSecondPack, "diamonds_2");
    // The pack holds 525 and the first purchase adds 250. Both count towards VIP, which makes 775.
    EXPECT_EQ(amountOf(Resource::Diamond), 1000 + 525 + 250);
    EXPECT_EQ(first["vip_counter"], 775);
    EXPECT_EQ(first["vip_level"], 2);
    const Json::Value history = send(Command::ShopRechargeShopInfo)["data"]["first_purchase_history"];
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["shop_id"], kSecondPack);

    buyAtTheStore(kSecondPack, "diamonds_2");
    // The second purchase brings only its 525.
    EXPECT_EQ(amountOf(Resource::Diamond), 1000 + 2 * 525 + 250);
}

}  // namespace
}  // namespace server
