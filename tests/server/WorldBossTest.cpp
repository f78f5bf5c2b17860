/*
 * Plays the world boss through the server's commands and checks the daily plays, the weekly
 * ranking, the price of a numen and the weekly settlement. A fight is two commands: the start
 * counts a play and hands out a key, and the result sends that key back with the points. The
 * fixture has two accounts and acts for the one that logged in last, so changing the player takes
 * a new login. The tests move m_now forward to reach the next day, the settlement or the next
 * week.
 */
#include <fmt/format.h>

#include "server/model/Inventory.h"
#include "server/model/Seasons.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr Error kNoPlaysLeft{26};
constexpr Error kSettling{27};

constexpr int kBossStage = 280401001;
constexpr int kPlaysADay = 3;
constexpr int kSummonItem = 161004001;
constexpr int kDiamondsPerSummonItem = 20;  // Global 701.
constexpr std::int64_t kBeyondInt = 3'000'000'000;

struct WorldBossTest : ServerTest {
    // Numen 1 costs two summon items in this table. In the fmt string doubled braces print one
    // brace, so the single bare pair takes kSummonItem.
    WorldBossTest()
        : ServerTest(
              {{"numen", fmt::format(R"([{{"id": 1, "use_item_id": {}, "use_item_count": 2}}])", kSummonItem)}}) {
        // Well inside a week, so that neither its settlement nor a new day comes between the fights.
        m_now = startOfTally(m_now) + kTallyLength + kHour;
        logIn("other", "Bjorn");
        logIn();
    }

    Json::Value start() { return send(Command::WorldBossStart); }
    // The key comes from the start's reply, so a test can move the clock between a start and its
    // result.
    Json::Value finish(const Json::Value& started, int points, int numen = 0) {
        return send(Command::WorldBossResult, object({{"play_key", started["data"]["play_key"]},
                                                      {"point", points},
                                                      {"gain_gold", 40},
                                                      {"call_numen_template_id", numen}}));
    }
    Json::Value fight(int points) { return finish(start(), points); }
    Json::Value list(const char* type = "ALL") {
        return send(Command::WorldBossList, object({{"list_type", type}}))["data"];
    }
    void ownDiamonds(int amount) {
        withAccount([&](World&, Account& account) { account.resources[Resource::Diamond] = amount; });
    }
};

TEST_F(WorldBossTest, ThePlaysOfADayAreCountedAtTheStartAndRefusedWhenSpent) {
    for (int play = 1; play <= kPlaysADay; ++play) {
        const Json::Value started = start();
        ASSERT_EQ(errorOf(started), Error::None) << play;
        // No result is sent in this loop, so the count rises from 1 to 3 through the starts alone.
        EXPECT_EQ(started["data"]["play_count"].asInt(), play);
        EXPECT_FALSE(started["data"]["play_key"].asString().empty());
    }
    EXPECT_EQ(errorOf(start()), kNoPlaysLeft);
    EXPECT_EQ(list()["myinfo"]["play_count"].asInt(), kPlaysADay);
    EXPECT_EQ(send(Command::BossLinkInfo)["data"]["worldboss"]["play_count"].asInt(), kPlaysADay);

    m_now = startOfNextDay(m_now) + kMinute;
    // The count reads 0 before any start of the new day, so the reset does not wait for a fight.
    EXPECT_EQ(list()["myinfo"]["play_count"].asInt(), 0);
    EXPECT_EQ(errorOf(start()), Error::None);
}

TEST_F(WorldBossTest, FightsAddUpToAWeeklyScoreThatRanksAllPlayersOrFriends) {
    const Json::Value first = fight(1200);
    ASSERT_EQ(errorOf(first), Error::None);
    EXPECT_EQ(first["data"]["point"].asInt(), 1200);
    EXPECT_EQ(first["data"]["score"].asInt64(), 1200);
    EXPECT_EQ(first["data"]["rank"].asInt(), 1);
    EXPECT_EQ(first["data"]["stage_reward"]["template_id"].asInt(), 160601001);
    // log10(1200) is about 3.0792, and 1,500 times that is 4618.8, so the expected 4619 is rounded
    // and not cut.
    EXPECT_EQ(first["data"]["stage_reward"]["count"].asInt(), 4619);  // 1,500 for each tenfold of the points.
    EXPECT_EQ(errorOf(finish(first, 10)), Error::PlayKeyInvalid);     // A key counts once.
    // Negative points leave the score as it was and earn no stage reward, but the fight still
    // counts as the second of the week below.
    const Json::Value nothing = fight(-50);
    EXPECT_EQ(nothing["data"]["score"].asInt64(), 1200);
    EXPECT_FALSE(nothing["data"].isMember("stage_reward"));

    logIn("other", "Bjorn");
    EXPECT_EQ(fight(5000)["data"]["rank"].asInt(), 1);
    logIn();

    const Json::Value all = list();
    ASSERT_EQ(all["list"].size(), 2u);
    EXPECT_EQ(all["list"][0]["name"].asString(), "Bjorn");
    EXPECT_EQ(all["list"][0]["score"].asInt64(), 5000);
    EXPECT_EQ(all["list"][1]["rank"].asInt(), 2);
    EXPECT_EQ(all["myinfo"]["rank"].asInt(), 2);
    EXPECT_EQ(all["myinfo"]["score"].asInt64(), 1200);
    EXPECT_EQ(all["myinfo"]["weekly_count"].asInt(), 2);
    EXPECT_EQ(all["myinfo"]["total_user_count"].asInt(), 2);
    EXPECT_EQ(all["worldboss"]["template_id"].asInt(), kBossStage);

    // Without Bjorn as a friend the friends' list holds only the player, who keeps the rank among all.
    const Json::Value friends = list("FRIEND");
    ASSERT_EQ(friends["list"].size(), 1u);
    EXPECT_EQ(friends["list"][0]["name"].asString(), "Astrid");
    EXPECT_EQ(friends["myinfo"]["rank"].asInt(), 2);

    // A score past the 32-bit range is kept whole.
    withAccount([](World&, Account& account) { account.sections["world_boss"]["score"] = Json::Int64{kBeyondInt}; });
    // The sum 3,000,000,007 is above 2,147,483,647, the largest 32-bit int. This is also the
    // player's third start of the day, after 1200 and -50, so one more fight before it would use
    // up the plays.
    EXPECT_EQ(fight(7)["data"]["score"].asInt64(), kBeyondInt + 7);
    EXPECT_EQ(list()["list"][0]["score"].asInt64(), kBeyondInt + 7);
    EXPECT_EQ(send(Command::BossLinkInfo)["data"]["worldboss"]["score"].asInt64(), kBeyondInt + 7);
}

TEST_F(WorldBossTest, ACalledNumenIsPaidWithSummonItemsAndThenWithDiamonds) {
    ownDiamonds(100);
    withAccount([](World& world, Account& account) { Inventory(world, account).grant(kSummonItem, 3); });
    // Three items cover the price of two, so one is left and the diamonds stay at 100.
    const Json::Value withItems = finish(start(), 10, 1);
    ASSERT_EQ(errorOf(withItems), Error::None);
    EXPECT_TRUE(withItems["data"]["inven"].isArray());
    EXPECT_EQ(amountOf(Resource::Diamond), 100);
    EXPECT_EQ(countOf(kSummonItem), 1);

    // The one item left is short of two, so the whole price goes to diamonds: 2 * 20 = 40, which
    // leaves 60.
    const Json::Value withDiamonds = finish(start(), 10, 1);
    ASSERT_EQ(errorOf(withDiamonds), Error::None);
    EXPECT_EQ(amountOf(Resource::Diamond), 100 - 2 * kDiamondsPerSummonItem);
    bool toldDiamonds = false;
    // The client must be told the new balance too. It is the third value of an entry's variation,
    // and the loop does not rely on the order of the entries.
    for (const Json::Value& entry : withDiamonds["data"]["resources"]) {
        toldDiamonds = toldDiamonds || (entry["class"].asInt() == static_cast<int>(Resource::Diamond) &&
                                        entry["variation"][2].asInt() == 100 - 2 * kDiamondsPerSummonItem);
    }
    EXPECT_TRUE(toldDiamonds) << withDiamonds["data"]["resources"].toStyledString();

    ownDiamonds(10);
    EXPECT_EQ(errorOf(finish(start(), 10, 1)), Error::CannotAfford);
    EXPECT_EQ(list()["myinfo"]["score"].asInt64(), 20);  // The refused result counted nothing.
}

TEST_F(WorldBossTest, TheSettlementClosesTheFightAndTheNextLoginBringsTheWeeksRewardsOnce) {
    fight(300);
    logIn("other", "Bjorn");
    fight(900);
    logIn();
    fight(100);

    // From inside a week startOfTally gives the settlement to come, so this is one minute into it.
    m_now = startOfTally(m_now) + kMinute;
    EXPECT_EQ(errorOf(start()), kSettling);

    // One tally length later the settlement has been over for a minute. The player's 300 and 100
    // make 400, behind Bjorn's 900.
    m_now += kTallyLength;
    const Json::Value reward = logIn()["data"]["worldboss_reward"];
    ASSERT_TRUE(reward.isObject());
    EXPECT_EQ(reward["info"]["score"].asInt64(), 400);
    EXPECT_EQ(reward["info"]["rank"].asInt(), 2);
    EXPECT_EQ(reward["info"]["total"].asInt(), 2);
    EXPECT_EQ(reward["info"]["weekly_count"].asInt(), 2);
    ASSERT_EQ(reward["rewards"].size(), 2u);
    EXPECT_EQ(reward["rewards"][0].asInt(), 410200002);  // Second place,
    EXPECT_EQ(reward["rewards"][1].asInt(), 410200023);  // and at least one fight.
    int mails = 0;
    withAccount([&](World&, Account& account) { mails = static_cast<int>(account.sections["mail"].size()); });
    EXPECT_EQ(mails, 2);  // Diamonds for the rank, battle points for the fights.

    EXPECT_FALSE(logIn()["data"].isMember("worldboss_reward"));
    EXPECT_EQ(list()["myinfo"]["score"].asInt64(), 0);
    EXPECT_EQ(list()["list"].size(), 0u);

    // Bjorn, who has not logged in since, is still first of the closed week.
    EXPECT_EQ(logIn("other", "Bjorn")["data"]["worldboss_reward"]["info"]["rank"].asInt(), 1);
}

TEST_F(WorldBossTest, AFightBegunBeforeAWeekClosedIsSettledBeforeItCounts) {
    fight(500);
    const Json::Value started = start();
    m_now = startOfTally(m_now) + kTallyLength + kMinute;
    // The key from the closed week still works. The 500 points must be set aside before the 70 are
    // added, or the old week would be paid for 570.
    ASSERT_EQ(errorOf(finish(started, 70)), Error::None);
    EXPECT_EQ(list()["myinfo"]["score"].asInt64(), 70);
    const Json::Value reward = logIn()["data"]["worldboss_reward"];
    EXPECT_EQ(reward["info"]["score"].asInt64(), 500);
    EXPECT_EQ(reward["info"]["rank"].asInt(), 1);
}

}  // namespace
}  // namespace server
