/*
 * Drives the beginner adventure, a chain of twenty steps counted from 0, through server commands
 * and checks when a step counts, completes and pays. The tests put the account into a state by
 * writing its stored steps, then read the chain back from replies, where rcnt is the progress,
 * comp_date marks a finished step and reward_date a paid one. Steps are paid in order, so a test
 * first fills in those before the one it looks at.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kDiamondsOfTheFirstStep = 20;
constexpr int kDailyGiftStep = 5;
constexpr int kLevelStep = 8;

class AdventureTest : public ServerTest {
protected:
    AdventureTest() { logIn(); }

    Json::Value chain(const Json::Value& reply) { return reply["data"]["beginner_adventure_list"]; }
    Json::Value step(int grade) { return chain(send(Command::AdventureInfo))[grade]; }
    Json::Value claim(int grade) { return send(Command::AdventureReward, object({{"grade", grade}})); }

    /// The steps before this one are done and paid.
    void rewardedUpTo(int grade) {
        // The bound is exclusive: 4 writes steps 0 to 3 and leaves 4 as the current one. Keys are
        // the grades as strings, and an entry already stored under such a key is replaced.
        withAccount([grade](World&, Account& account) {
            for (int before = 0; before < grade; ++before) {
                account.sections["adventure"]["steps"][std::to_string(before)] =
                    object({{"rcnt", 1}, {"comp_date", 1}, {"reward_date", 2}});
            }
        });
    }
};

TEST_F(AdventureTest, TheWholeChainComesWithTheGameDataAndNothingIsDoneAtFirst) {
    EXPECT_EQ(chain(send(Command::GetData)).size(), 20u);
    const Json::Value list = chain(send(Command::EnterGameInfo));
    ASSERT_EQ(list.size(), 20u);
    for (Json::ArrayIndex grade = 0; grade < list.size(); ++grade) {
        EXPECT_EQ(list[grade]["grade"], static_cast<int>(grade));
        EXPECT_EQ(list[grade]["rcnt"], 0);
        EXPECT_FALSE(list[grade].isMember("comp_date"));
        EXPECT_FALSE(list[grade].isMember("reward_date"));
    }
    // Step 0 is current but unfinished, so its reward is refused as NotAllowed, not as
    // AlreadyClaimed.
    EXPECT_EQ(errorOf(claim(0)), Error::NotAllowed);
}

TEST_F(AdventureTest, AWonStageCompletesItsStepWhoseRewardIsPaidOnce) {
    withAccount([](World&, Account& account) { account.stars[2] = 1; });
    // No stage was fought here: the star is written straight into the account, and the chain asked
    // for next already shows the step as done.
    const Json::Value done = step(0);
    EXPECT_EQ(done["rcnt"], 1);
    EXPECT_TRUE(done.isMember("comp_date"));
    EXPECT_EQ(errorOf(claim(1)), Error::NotAllowed);  // Not the current step.

    const int before = amountOf(Resource::Diamond);
    const Json::Value paid = claim(0);
    ASSERT_EQ(errorOf(paid), Error::None);
    EXPECT_EQ(amountOf(Resource::Diamond), before + kDiamondsOfTheFirstStep);
    EXPECT_EQ(paid["data"]["resources"].size(), 1u);
    EXPECT_TRUE(chain(paid)[0].isMember("reward_date"));

    EXPECT_EQ(errorOf(claim(0)), Error::AlreadyClaimed);
    EXPECT_EQ(amountOf(Resource::Diamond), before + kDiamondsOfTheFirstStep);
}

TEST_F(AdventureTest, OnlyTheCurrentStepCountsWhatThePlayerDoes) {
    // The jeweller's boxes count for the daily-gift step, but not while an earlier step is still under way.
    rewardedUpTo(kDailyGiftStep - 1);
    const Json::Value early = send(Command::JewellerReward);
    ASSERT_EQ(errorOf(early), Error::None);
    // With steps 0 to 3 paid, step 4 is current and step 5 gets nothing; the reply then carries no
    // chain at all.
    EXPECT_FALSE(early["data"].isMember("beginner_adventure_list"));
    EXPECT_EQ(step(kDailyGiftStep)["rcnt"], 0);

    rewardedUpTo(kDailyGiftStep);
    m_now += kDay;
    const Json::Value counted = send(Command::JewellerReward);
    ASSERT_EQ(errorOf(counted), Error::None);
    EXPECT_EQ(chain(counted)[kDailyGiftStep]["rcnt"], 1);
    EXPECT_TRUE(chain(counted)[kDailyGiftStep].isMember("comp_date"));
    EXPECT_EQ(errorOf(claim(kDailyGiftStep)), Error::None);
}

TEST_F(AdventureTest, ALevelAlreadyReachedCompletesItsStepAsSoonAsItIsCurrent) {
    withAccount([](World&, Account& account) { account.level = 7; });
    rewardedUpTo(kLevelStep - 1);
    withAccount([](World&, Account& account) {
        // Step 7 gets a comp_date but no reward_date, so it can be claimed; paying it is what
        // makes step 8 current.
        account.sections["adventure"]["steps"][std::to_string(kLevelStep - 1)] =
            object({{"rcnt", 1}, {"comp_date", 1}});
    });
    const Json::Value paid = claim(kLevelStep - 1);
    ASSERT_EQ(errorOf(paid), Error::None);
    // The level is 7 but the count expected is 5, so progress is not simply the raw level.
    EXPECT_EQ(chain(paid)[kLevelStep]["rcnt"], 5);
    EXPECT_TRUE(chain(paid)[kLevelStep].isMember("comp_date"));

    // Its reward is a hero, which takes a place in the barracks.
    const Json::Value hero = claim(kLevelStep);
    ASSERT_EQ(errorOf(hero), Error::None);
    EXPECT_EQ(hero["data"]["rewards"].size(), 1u);
}

TEST_F(AdventureTest, TheLastRewardFinishesTheChain) {
    // Grade 19 is the last of the twenty, so paying it makes no other step current. The chain can
    // still be read afterwards.
    rewardedUpTo(19);
    withAccount([](World&, Account& account) {
        account.sections["adventure"]["steps"]["19"] = object({{"rcnt", 1}, {"comp_date", 1}});
    });
    ASSERT_EQ(errorOf(claim(19)), Error::None);
    EXPECT_EQ(errorOf(claim(19)), Error::AlreadyClaimed);
    EXPECT_TRUE(step(19).isMember("reward_date"));
}

}  // namespace
}  // namespace server
