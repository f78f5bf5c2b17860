/*
 * Checks how buying more of a stackable item is reported: "inven" tells the stack as it now
 * stands, and "rewards" tells only what the purchase added.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kHornPack = 200040021;
constexpr int kHorn = 160801001;

struct ShopItemsTest : ServerTest {
    ShopItemsTest() {
        logIn();
        withAccount([](World&, Account& account) { account.resources[Resource::Diamond] = 1'000; });
    }
};

TEST_F(ShopItemsTest, ASecondPackOfAStackTellsTheWholeStackInInvenAndTheAddedOnesInRewards) {
    // The first purchase creates the stack, so that the second has something to add to.
    ASSERT_EQ(errorOf(send(Command::ShopBuy3, object({{"shoptemplateid", kHornPack}, {"buyCount", 2}}))), Error::None);
    const Json::Value second = send(Command::ShopBuy3, object({{"shoptemplateid", kHornPack}, {"buyCount", 3}}));
    ASSERT_EQ(errorOf(second), Error::None);
    const Json::Value& data = second["data"];
    ASSERT_EQ(data["inven"].size(), 1u);
    EXPECT_EQ(data["inven"][0]["template_id"].asInt(), kHorn);
    // 2 from the first purchase and 3 from the second make 5, while the rewards name just the 3.
    EXPECT_EQ(data["inven"][0]["count"].asInt(), 5);
    EXPECT_EQ(data["rewards"][0]["count"].asInt(), 3);
    // Five packs at 20 diamonds each leave 900.
    EXPECT_EQ(amountOf(Resource::Diamond), 1'000 - 5 * 20);
}

}  // namespace
}  // namespace server
