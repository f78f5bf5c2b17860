#include <fmt/format.h>

#include "server/model/Inventory.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kSummonItem = 161004001;

struct BattlesTest : ServerTest {
    BattlesTest()
        : ServerTest(
              {{"numen", fmt::format(R"([{{"id": 1, "use_item_id": {}, "use_item_count": 2}}])", kSummonItem)}}) {
        logIn();
    }

    void ownDiamonds(int amount) {
        withAccount([&](World&, Account& account) { account.resources[Resource::Diamond] = amount; });
    }
    Json::Value loseWithNumen() {
        const Json::Value key = send(Command::SingleStart, object({{"stage", 1}}))["data"]["play_key"];
        return send(Command::SingleResult, object({{"play_key", key}, {"stage", 1}, {"call_numen_template_id", 1}}));
    }
};

TEST_F(BattlesTest, AManaChargeIsPaidOrRefused) {
    ownDiamonds(19);
    EXPECT_EQ(errorOf(send(Command::ChargeMana)), Error::None);
    EXPECT_EQ(errorOf(send(Command::ChargeMana)), Error::CannotAfford);
    EXPECT_EQ(amountOf(Resource::Diamond), 9);
}

TEST_F(BattlesTest, ANumenTakesSummonItemsAndThenDiamonds) {
    ownDiamonds(50);
    withAccount([](World& world, Account& account) { Inventory(world, account).grant(kSummonItem, 3); });
    EXPECT_TRUE(loseWithNumen()["data"]["inven"].isArray());
    EXPECT_EQ(amountOf(Resource::Diamond), 50);

    EXPECT_EQ(errorOf(loseWithNumen()), Error::None);
    EXPECT_EQ(amountOf(Resource::Diamond), 10);
    withAccount([](World& world, Account& account) { EXPECT_EQ(Inventory(world, account).count(kSummonItem), 1); });
}

}  // namespace
}  // namespace server
