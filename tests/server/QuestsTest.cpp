/*
 * Drives the quest commands as a client would and checks replies, amounts and the quest list after
 * each step. A quest goes from status 0 (handed out) through 1 (started) to 2 (won), and paying
 * its reward takes it off the list. Each start reply yields a play_key that the matching result
 * request passes back, so starts and results come in pairs. The fixture supplies a two-row quest
 * table, a logged-in account and helpers that bundle these requests.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kHerdQuest = 470000001;  // Handed on winning stage 1; may not be given up.
constexpr int kTokenQuest = 470000101;
constexpr int kQuestToken = 161005001;
constexpr int kQuestStage = 270060001;

class QuestsTest : public ServerTest {
protected:
    // Both quests name the same stage but differ in type: winning the stage hands out only the
    // type 1 quest, while the type 2 quest has to come from its token.
    QuestsTest()
        : ServerTest({{"quest", R"([
              {"id": 470000001, "type": 1, "kind": 1, "discardable": 0, "stage_ID": 270060001, "reward_ID": 191800001},
              {"id": 470000101, "type": 2, "discardable": 1, "stage_ID": 270060001, "reward_ID": 191800001}])"}}) {
        logIn();
        // Starting a quest costs hearts, so the account gets enough for several starts. Tests
        // still read the amount again after winStage() and compare differences, not fixed totals.
        setAmount(Resource::Heart, 100);
    }

    // The request calls the stage 1, while the quest table knows it by its long id.
    void winStage() {
        const Json::Value started = send(Command::SingleStart, object({{"stage", 1}}));
        send(Command::SingleResult,
             object({{"play_key", started["data"]["play_key"]}, {"stage", 1}, {"is_win", true}, {"gain_gold", 0}}));
    }

    /// Status by quest id.
    std::map<int, int> quests() {
        // Asks the server afresh on each call. Indexing the returned map with a quest that is not
        // held yields 0, the same as a quest just handed out, so tests that expect status 0 or
        // absence compare the whole map.
        std::map<int, int> held;
        const Json::Value reply = send(Command::QuestList);
        for (const Json::Value& quest : reply["data"]["quests"])
            held[quest["quest_id"].asInt()] = quest["status"].asInt();
        return held;
    }

    // Plays one full attempt. The start reply is not checked: if it holds no play_key, null is
    // sent on, so a caller that depends on success has to look at the error of the returned
    // result.
    Json::Value play(int questId, bool win) {
        const Json::Value started = send(Command::QuestStart, object({{"quest_id", questId}, {"heart", 0}}));
        return send(Command::QuestResult, object({{"play_key", started["data"]["play_key"]},
                                                  {"quest_id", questId},
                                                  {"is_win", win},
                                                  {"gain_gold", 25}}));
    }

    Json::Value receive(int questId) { return send(Command::QuestReward, object({{"quest_id", questId}})); }
};

TEST_F(QuestsTest, WinningItsStageHandsAQuestOutOnceUntilItIsGone) {
    EXPECT_TRUE(quests().empty());
    winStage();
    EXPECT_EQ(quests(), (std::map<int, int>{{kHerdQuest, 0}}));
    // The stage is won again while its quest is still held, and the list stays at one.
    winStage();
    EXPECT_EQ(quests().size(), 1u);
}

TEST_F(QuestsTest, AQuestIsPlayedForItsHeartsWonAndThenPaysOnce) {
    winStage();
    // The cost is read from the stage table, so the heart checks below follow the table when it
    // changes. The callback returns nothing, hence the captured local.
    const int stageCost = [&] {
        int cost = 0;
        withAccount([&](World& world, Account&) {
            cost = world.tables().find("stage", kQuestStage)->get("use_value", 0).asInt();
        });
        return cost;
    }();
    // A quest that is held but not yet won answers NotAllowed; one that is no longer held answers
    // NotFound, as the end of this test shows.
    EXPECT_EQ(errorOf(receive(kHerdQuest)), Error::NotAllowed);

    const int hearts = amountOf(Resource::Heart);
    const Json::Value started = send(Command::QuestStart, object({{"quest_id", kHerdQuest}, {"heart", hearts}}));
    ASSERT_EQ(errorOf(started), Error::None);
    // Beside the data, not in it.
    EXPECT_EQ(started["resources"][0]["variation"][1].asInt(), -stageCost);
    EXPECT_FALSE(started["data"].isMember("resources"));
    EXPECT_EQ(amountOf(Resource::Heart), hearts - stageCost);
    EXPECT_EQ(quests()[kHerdQuest], 1);

    const Json::Value lost =
        send(Command::QuestResult,
             object({{"play_key", started["data"]["play_key"]}, {"quest_id", kHerdQuest}, {"is_win", false}}));
    EXPECT_EQ(lost["data"]["status"], "lose");
    // Losing leaves the quest at status 1, from which it can be started again, as the next play()
    // does.
    EXPECT_EQ(quests()[kHerdQuest], 1);

    const Json::Value won = play(kHerdQuest, true);
    ASSERT_EQ(errorOf(won), Error::None);
    EXPECT_EQ(won["data"]["status"], "win");
    const Json::Value& resources = won["resources"];
    // Must stop the test here: size() is unsigned, so on an empty list the index size() - 1 would
    // wrap round to a huge number.
    ASSERT_FALSE(resources.empty());
    EXPECT_EQ(resources[resources.size() - 1]["template_id"], 160601001);  // The gold picked up, last.
    EXPECT_FALSE(won["data"].isMember("resources"));
    // Pairs compare level first and experience second, so a level gained counts as progress even
    // when the experience starts again lower: (2, 5) is greater than (1, 90).
    const auto standing = [](const Json::Value& data) {
        return std::make_pair(data["level"].asInt(), data["exp"].asInt());
    };
    EXPECT_GT(standing(won["data"]), standing(lost["data"]));  // The stage's experience, for the player and the party.
    EXPECT_FALSE(won["data"]["units"].empty());
    EXPECT_EQ(quests()[kHerdQuest], 2);
    // A won quest waits for its reward and cannot be started a second time.
    EXPECT_EQ(errorOf(send(Command::QuestStart, object({{"quest_id", kHerdQuest}}))), Error::NotAllowed);

    // Read after the win, so that the 25 gold picked up there is not mistaken for part of the
    // reward.
    const int gold = amountOf(Resource::Gold);
    const Json::Value reward = receive(kHerdQuest);
    ASSERT_EQ(errorOf(reward), Error::None);
    EXPECT_FALSE(reward["data"]["resources"].empty());
    EXPECT_FALSE(reward["data"]["rewards"].empty());
    EXPECT_GT(amountOf(Resource::Gold), gold);
    EXPECT_TRUE(quests().empty());
    EXPECT_EQ(errorOf(receive(kHerdQuest)), Error::NotFound);

    // Finished for good: its stage hands it out no more.
    winStage();
    EXPECT_TRUE(quests().empty());
}

TEST_F(QuestsTest, ARewardThatDoesNotFitTheInventoryLeavesTheQuestWaiting) {
    winStage();
    play(kHerdQuest, true);
    withAccount([](World& world, Account& account) {
        // Fills the inventory to its last place. The loop ends only because each grant uses up
        // room, so the item must not be one that joins an existing stack.
        Inventory inventory(world, account);
        while (inventory.itemRoom() > 0) inventory.grant(160701001);
    });
    const int gold = amountOf(Resource::Gold);
    EXPECT_EQ(errorOf(receive(kHerdQuest)), Error::InventoryFull);
    // The refusal has to be complete: no gold is paid in advance, and the quest stays at status 2
    // so that the reward can be claimed once there is room.
    EXPECT_EQ(amountOf(Resource::Gold), gold);
    EXPECT_EQ(quests()[kHerdQuest], 2);
}

TEST_F(QuestsTest, OnlyADiscardableQuestCanBeGivenUp) {
    winStage();
    EXPECT_EQ(errorOf(send(Command::QuestDiscard, object({{"quest_id", kHerdQuest}}))), Error::NotAllowed);

    // give() returns the id of the single item, which the request sends as iid; kQuestToken is the
    // template that countOf() looks for.
    const std::string token = give(kQuestToken);
    const Json::Value used = send(Command::QuestGetFromItem, object({{"iid", token}}));
    ASSERT_EQ(errorOf(used), Error::None);
    EXPECT_TRUE(used["data"]["inven"].isArray());
    EXPECT_EQ(countOf(kQuestToken), 0);
    // Using the token adds its quest beside the one already held, and the token itself is used up.
    EXPECT_EQ(quests(), (std::map<int, int>{{kHerdQuest, 0}, {kTokenQuest, 0}}));

    EXPECT_EQ(errorOf(send(Command::QuestDiscard, object({{"quest_id", kTokenQuest}}))), Error::None);
    EXPECT_EQ(quests(), (std::map<int, int>{{kHerdQuest, 0}}));
}

TEST_F(QuestsTest, ATokenWithNoQuestLeftToBringIsKept) {
    send(Command::QuestGetFromItem, object({{"iid", give(kQuestToken)}}));
    const std::string second = give(kQuestToken);
    // The only quest of the token's type in the table is already held, so the second token has
    // nothing to bring. The refusal leaves it in the inventory, hence a count of 1.
    EXPECT_EQ(errorOf(send(Command::QuestGetFromItem, object({{"iid", second}}))), Error::LimitReached);
    EXPECT_EQ(countOf(kQuestToken), 1);
}

}  // namespace
}  // namespace server
