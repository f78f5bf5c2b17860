// Replies that leave out, or spoil, the VIP level and counter or the guild asked to join: what the player holds is
// kept, never overwritten by a default that the server never said.
#include "data/shop/VipDataManager.h"
#include "data/social/GuildDataManager.h"
#include "support/PlayerTest.h"

using namespace testing;

namespace {

class SpoiltVipAndGuildTest : public PlayerTest {
protected:
    SpoiltVipAndGuildTest() {
        loadRows(TemplateType::Vip, R"([{"id": 1, "type": 0}, {"id": 2, "type": 1, "buy_dia_max": 500},
            {"id": 3, "type": 2, "buy_dia_max": 1000}, {"id": 4, "type": 3, "buy_dia_max": 2000}])");
        logIn();
        vip().setVipLevel(2);
        vip().setDiamondBuyCount(600);
    }

    static VipDataManager& vip() { return *VipDataManager::sharedVipDataManager(); }
};

TEST_F(SpoiltVipAndGuildTest, AVipValueMissingOrOfAnotherKindKeepsTheOneHeld) {
    struct Case {
        const char* reply;
        int level;
        int counter;
    };
    for (const auto& [reply, level, counter] : {
             Case{R"({})", 2, 600},
             Case{R"({"vip_level": "two", "vip_counter": {}})", 2, 600},
             Case{R"({"vip_level": null, "vip_counter": [700]})", 2, 600},
             Case{R"({"vip_counter": 700})", 2, 700},
             Case{R"({"vip_level": true, "vip_counter": "800"})", 2, 800},
             Case{R"({"vip_level": -1, "vip_counter": -5})", 2, 600},
             Case{R"({"vip_level": 3, "vip_counter": 1200})", 3, 1200},
         }) {
        vip().setVipLevel(2);
        vip().setDiamondBuyCount(600);
        vip().setVipLevelUp(false);
        vip().refreshVipInfo(json(reply));
        EXPECT_EQ(vip().getVipLevel(), level) << reply;
        EXPECT_EQ(vip().getDiamondBuyCount(), counter) << reply;
        // Only a level the server said is higher is a level-up.
        EXPECT_EQ(vip().isVipLevelUp(), level > 2) << reply;
    }
}

TEST_F(SpoiltVipAndGuildTest, AGuildRequestOfAnotherKindInTheGameDataNamesNoGuild) {
    const GuildDataManager& guilds = *GuildDataManager::sharedGuildDataManager();
    for (const char* join : {R"(12345)", R"({"guild_uuid": "g"})", R"(["g"])", R"(true)", R"(null)"}) {
        logIn(fmt::format(R"({{"guild_join": {}}})", join));
        EXPECT_EQ(guilds.getRequestJoinGuildUuid(), "") << join;
        EXPECT_FALSE(guilds.hasRequestJoin()) << join;
    }
    logIn(R"({"guild_join": "g-ravens"})");
    EXPECT_EQ(guilds.getRequestJoinGuildUuid(), "g-ravens");
}

}  // namespace
