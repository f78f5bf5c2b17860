/*
 * Plays the first campaign stages through the server's commands and checks both the replies and
 * the stored account. A battle is a pair of commands: SingleStart takes the cost and hands out a
 * play key, and SingleResult must bring that key back with the stage and the outcome. Resources
 * are set directly beforehand, so costs and grants can be checked as exact numbers. Bonus rewards
 * are drawn after a won battle, while an encounter is arranged before the win that uncovers it.
 */
#include "server/model/Developers.h"
#include "server/model/Events.h"
#include "support/ServerTest.h"

namespace server {
namespace {

struct CampaignTest : ServerTest {
    CampaignTest() { logIn(); }

    Json::Value start(int stage) { return send(Command::SingleStart, object({{"stage", stage}})); }
    // Needs the whole reply of start(), because the play key is read from its data.
    Json::Value finish(const Json::Value& started, int stage, bool win) {
        return send(
            Command::SingleResult,
            object({{"play_key", started["data"]["play_key"]}, {"stage", stage}, {"is_win", win}, {"gain_gold", 7}}));
    }
    // Sets the amount instead of adding to it, so later checks can use plain numbers whatever the
    // account started with.
    void own(Resource resource, int amount) {
        withAccount([&](World&, Account& account) { account.resources[resource] = amount; });
    }
};

TEST_F(CampaignTest, ALockedOrUnaffordableStageIsRefused) {
    // Asked before the hearts are emptied, so this error comes from the lock and the next one from
    // the price.
    EXPECT_EQ(errorOf(start(2)), Error::NotAllowed);
    own(Resource::Heart, 0);
    EXPECT_EQ(errorOf(start(1)), Error::CannotAfford);
}

// One repeat costs 100 gold and 3 hearts: 150 gold pays for the first and leaves 50, too little
// for the second. The hearts end at 7 and not at 4, so a refused start takes nothing, not even the
// resource that would have sufficed.
TEST_F(CampaignTest, ARepeatedBattleCostsGoldAsWell) {
    const auto repeat = [this] { return send(Command::SingleStart, object({{"stage", 1}, {"isAutoPlay", true}})); };
    own(Resource::Heart, 10);
    own(Resource::Gold, 150);
    EXPECT_EQ(errorOf(repeat()), Error::None);
    EXPECT_EQ(errorOf(repeat()), Error::CannotAfford);
    EXPECT_EQ(amountOf(Resource::Gold), 50);
    EXPECT_EQ(amountOf(Resource::Heart), 7);
}

TEST_F(CampaignTest, AFreeBattleTakesNoHeartsAndReturnsNone) {
    own(Resource::Heart, 0);
    withAccount(
        [&](World& world, Account&) { scheduleEvent(world, EventType::FreeEnergy, m_now, m_now + 1000, object()); });
    // The start passes with no hearts at all. A loss gives hearts back after a paid start, but
    // here it must not, or lost free battles would earn hearts.
    EXPECT_EQ(errorOf(finish(start(1), 1, false)), Error::None);
    EXPECT_EQ(amountOf(Resource::Heart), 0);
}

TEST_F(CampaignTest, AKeyServesOnceAndForItsOwnStage) {
    const Json::Value started = start(1);
    // Naming the wrong stage does not use the key up, as the next call still succeeds with it.
    EXPECT_EQ(errorOf(finish(started, 2, true)), Error::PlayKeyInvalid);
    EXPECT_EQ(errorOf(finish(started, 1, true)), Error::None);
    EXPECT_EQ(errorOf(finish(started, 1, true)), Error::PlayKeyInvalid);
}

TEST_F(CampaignTest, WinsOpenTheNextStageAndBringThreeStarRewards) {
    own(Resource::Heart, 100);
    // Plays stage 1 four times. The first win moves cur_stage to 2, and later wins leave it at 1.
    // The first three wins bring a first_reward, and the fourth shows that it stops there.
    for (int wins = 1; wins <= 4; ++wins) {
        const Json::Value result = finish(start(1), 1, true)["data"];
        EXPECT_EQ(result["stage"].asInt(), 2);
        EXPECT_EQ(result["cur_stage"].asInt(), wins == 1 ? 2 : 1);
        EXPECT_EQ(result.isMember("first_reward"), wins <= 3);
        EXPECT_EQ(result["plus_rewards"].size(), 5u);
    }
    withAccount([](World&, Account& account) {
        // Four wins still make three stars.
        EXPECT_EQ(account.stars[1], 3);
        EXPECT_GT(account.level, 1);
    });
}

TEST_F(CampaignTest, ALevelUpGrantsWhatItShowsAndTellsTheTotals) {
    own(Resource::Heart, 100);
    own(Resource::BattlePoint, 1);
    own(Resource::HonorPoint, 5);
    Json::Value reached;
    withAccount([&](World& world, Account& account) {
        // One point short of the level's limit, so a little experience from the win is enough to
        // reach level 2.
        account.exp = found(world.tables().findBy("user_level", "type", 1))["max_exp"].asInt() - 1;
        reached = found(world.tables().findBy("user_level", "type", 2));
    });
    const Json::Value started = start(1);
    // Read after the start, which has already taken its hearts, so the difference measured below
    // is the level-up's grant alone.
    const int hearts = amountOf(Resource::Heart);
    const Json::Value result = finish(started, 1, true)["data"];
    ASSERT_EQ(result["level"].asInt(), 2);

    // Hearts above the level's cap are kept: the level-up adds its hearts to those held.
    for (const auto& [resource, before, key] : {std::tuple{Resource::Heart, hearts, "save_heart"},
                                                {Resource::BattlePoint, 1, "save_battlepoint"},
                                                {Resource::HonorPoint, 5, "reward_honorpoint"}}) {
        SCOPED_TRACE(key);
        const int granted = reached[key].asInt();
        ASSERT_GT(granted, 0);
        EXPECT_EQ(amountOf(resource), before + granted);
        // Stays null if the reply does not list the resource, and then the comparison below fails.
        // A variation reads as before, granted, after: 1 point held and 4 granted would be 1, 4,
        // 5.
        Json::Value told;
        for (const Json::Value& entry : result["resources"]) {
            if (entry["class"].asInt() == static_cast<int>(resource)) told = entry["variation"];
        }
        EXPECT_EQ(told, array({before, granted, before + granted}));
    }
}

// The start takes its hearts in full and the lost battle returns part of them, so 10 hearts end as
// 9.
TEST_F(CampaignTest, ALossCostsOneHeart) {
    own(Resource::Heart, 10);
    const Json::Value result = finish(start(1), 1, false)["data"];
    EXPECT_EQ(result["stage"].asInt(), 1);
    EXPECT_GT(result["return_resource"]["price"].asInt(), 0);
    EXPECT_EQ(amountOf(Resource::Heart), 9);
}

TEST_F(CampaignTest, EachBonusRewardIsDrawnOnceAndOnlyTheFirstIsFree) {
    finish(start(1), 1, true);
    // Emptied after the win, so the first draw can pass only because it is free and the second
    // must fail on the price.
    own(Resource::Diamond, 0);
    EXPECT_EQ(errorOf(send(Command::PlusReward)), Error::None);
    EXPECT_EQ(errorOf(send(Command::PlusReward)), Error::CannotAfford);

    // One of the five rewards is gone, so asking for all draws the four left. Together they cost
    // exactly these 140 diamonds, and then nothing remains to be claimed.
    own(Resource::Diamond, 140);
    EXPECT_EQ(send(Command::PlusReward, object({{"is_getAll", true}}))["data"]["rewards"].size(), 4u);
    EXPECT_EQ(amountOf(Resource::Diamond), 0);
    EXPECT_EQ(errorOf(send(Command::PlusReward)), Error::AlreadyClaimed);
}

TEST_F(CampaignTest, TheConsoleArrangesWhatTheNextWinUncovers) {
    own(Resource::Heart, 100);
    withAccount([](World&, Account& account) { allowCheats(account); });
    // The reply is dropped, so a refusal would show only in the battles that follow. The right to
    // cheat has to be given first.
    const auto arrange = [this](int encounter) { send(Command::CheatSetEncounter, object({{"encount", encounter}})); };

    arrange(1);
    EXPECT_FALSE(finish(start(1), 1, false)["data"].isMember("encount"));  // Only a win uncovers it.
    const Json::Value boss = finish(start(1), 1, true)["data"];
    EXPECT_EQ(boss["encount"].asInt(), 1);
    EXPECT_EQ(boss["bigboss"]["template_id"].asInt(), 280201001);
    EXPECT_GT(boss["bigboss"]["cur_hp"].asInt(), 0);
    EXPECT_EQ(boss["bigboss"]["cur_hp"], boss["bigboss"]["max_hp"]);
    EXPECT_GT(boss["bigboss"]["end_time"].asInt64(), m_now);
    withAccount([&](World&, Account& account) {
        EXPECT_EQ(account.sections["chapter_bosses"][0]["bigboss_uuid"], boss["bigboss"]["bigboss_uuid"]);
    });

    arrange(2);
    const Json::Value challenger = finish(start(1), 1, true)["data"];
    EXPECT_EQ(challenger["encount"].asInt(), 2);
    EXPECT_FALSE(challenger.isMember("bigboss"));
    // The win before has spent the arranged encounter, so this one uncovers nothing.
    EXPECT_FALSE(finish(start(1), 1, true)["data"].isMember("encount"));
}

}  // namespace
}  // namespace server
