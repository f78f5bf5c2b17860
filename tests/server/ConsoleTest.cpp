/*
 * Tries the console's cheat commands, which are refused until the account has been given the right
 * to them. Apart from the test of that refusal, each test calls allow() first, then sends commands
 * and compares the replies or the stored account with what was asked.
 */
#include "server/model/Developers.h"
#include "support/ServerTest.h"

namespace server {
namespace {

class ConsoleTest : public ServerTest {
protected:
    // The character table has one row, the warrior, which is the hero that the tests below grant,
    // count and level.
    ConsoleTest()
        : ServerTest({{"character", R"([{"id": 110101011, "type": 1, "class": 1, "tier": 1, "max_exp": 10}])"}}) {
        logIn();
    }

    void allow() {
        withAccount([](World&, Account& account) { allowCheats(account); });
    }
};

TEST_F(ConsoleTest, EveryCommandIsRefusedWithoutTheRight) {
    const int gold = amountOf(Resource::Gold);
    // The same body goes to all four, though it lacks what some of them would need. The answer is
    // still NotAllowed, so the right is checked before the body.
    for (const Command command : {Command::CheatGold, Command::CheatSetStage, Command::CheatSiegeUser,
                                  Command::CheatResetGuildRaidRechargeCount}) {
        EXPECT_EQ(errorOf(send(command, object({{"gold", 500}}))), Error::NotAllowed);
    }
    EXPECT_EQ(amountOf(Resource::Gold), gold);
}

TEST_F(ConsoleTest, ProgressIsStored) {
    allow();
    EXPECT_EQ(send(Command::CheatSetStage, object({{"stage", 4}}))["data"]["stage"], 4);
    EXPECT_EQ(send(Command::CheatSetLevel, object({{"level", 7}}))["data"]["level"], 7);
    // The reply tells the counter that belongs to the grade: grade 2 stands at 500.
    EXPECT_EQ(send(Command::CheatVipLevel, object({{"vip_level", 2}}))["data"]["vip_counter"], 500);
    EXPECT_EQ(errorOf(send(Command::CheatAddBotFriend, object({{"count", 2}}))), Error::None);
    withAccount([](World&, Account& account) {
        EXPECT_EQ(account.maxStage, 4);
        // With 4 as the highest stage, the three stages below it have their stars filled in.
        EXPECT_EQ(account.stars.size(), 3u);
        EXPECT_EQ(account.level, 7);
        EXPECT_EQ(account.sections["friends"].size(), 2u);
    });
}

// Three warriors join the one in the party. Clearing leaves a count of 1, the party's own; without
// that exception the party would name a hero who no longer exists.
TEST_F(ConsoleTest, ClearingTheInventorySparesTheParty) {
    allow();
    EXPECT_EQ(send(Command::CheatUnitGet, object({{"template_id", 110101011}, {"count", 3}}))["data"]["rewards"].size(),
              3u);
    send(Command::CheatInvenClear);
    withAccount([](World& world, Account& account) {
        EXPECT_EQ(Inventory(world, account).count(110101011), 1);
        EXPECT_FALSE(account.party()[0].empty());
    });
}

TEST_F(ConsoleTest, ADefenderIsFoundByNameOrByUuid) {
    allow();
    const Json::Value byName = send(Command::CheatSiegeUser, object({{"name", "Astrid"}}))["data"];
    // The uuid travels in the same name field and leads to the same player.
    EXPECT_EQ(send(Command::CheatSiegeUser, object({{"name", byName["uuid"]}}))["data"]["name"], "Astrid");
    EXPECT_EQ(errorOf(send(Command::CheatSiegeUser, object({{"name", "Nobody"}}))), Error::NotFound);
}

TEST_F(ConsoleTest, AChosenSiegeTargetIsMatchedAsAnyOpponentAndCanBeAttacked) {
    // Rurik logs in once so that his account exists, and the second login returns to the attacker.
    logIn("rival", "Rurik");
    logIn();
    allow();
    const Json::Value opponent = send(Command::CheatSiegeUser, object({{"name", "Rurik"}}))["data"];
    EXPECT_EQ(opponent["name"], "Rurik");
    EXPECT_EQ(opponent["defense_unit_data"].size(), 2u);  // The manned towers, without the castle.
    for (const char* member : {"warfare_id", "rank", "total_user", "guild_name", "guild_buff"}) {
        EXPECT_TRUE(opponent.isMember(member)) << member;
    }
    // The attack is accepted right after the console's choice, with no matching command sent in
    // between.
    EXPECT_EQ(errorOf(send(Command::WarfareStart, object({{"enemy_uuid", opponent["uuid"]}}))), Error::None);
}

TEST_F(ConsoleTest, AUnitIsSetAsHighAsItsTranscendenceOpened) {
    allow();
    const std::string warrior = give(110101011);
    // Writes the transcendence into the stored unit, asks the console for a level and returns the
    // level that was stored, which may differ from the one asked for.
    const auto setLevel = [&](int transcendence, int level) {
        withAccount([&](World& world, Account& account) {
            Inventory(world, account).find(warrior)->transcendenceLevel = transcendence;
        });
        send(Command::CheatUnitLevelUp, object({{"unique_id", warrior}, {"level", level}}));
        return thing(warrior).level;
    };

    // Thirty levels before any transcendence, and two more with each.
    EXPECT_EQ(setLevel(0, 35), 30);
    // One transcendence makes the cap 30 + 2 = 32, so 31 is taken as asked and 35 is cut to 32.
    // With two the cap is 34, and a level of 0 is raised to 1.
    EXPECT_EQ(setLevel(1, 31), 31);
    EXPECT_EQ(setLevel(1, 35), 32);
    EXPECT_EQ(setLevel(2, 34), 34);
    EXPECT_EQ(setLevel(2, 0), 1);
}

}  // namespace
}  // namespace server
