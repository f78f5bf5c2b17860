/*
 * Checks daily missions and graded achievements, from the deeds that fill them to the claims that
 * pay. The fixture supplies small tables of its own, so the ids, counts and rewards that tests
 * expect can be read here. Deeds are done with game commands, entering the game or finishing a
 * stage, and progress is read back through the listings. Missions start again each day, while an
 * achievement keeps its count over days and from one grade to the next.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kEnterToday = 560000001;
constexpr int kWinTwice = 560000002;
constexpr int kLockedMission = 560000003;
constexpr int kChestMission = 560000004;
constexpr int kFirstWins = 430000000;
constexpr int kMoreWins = 430000001;
constexpr int kGold = 160601001;
constexpr int kDiamond = 160602001;
constexpr int kFirstChest = 160701001;

class MissionsTest : public ServerTest {
protected:
    // In these rows kind 1 rises on entering the game, kind 2 on winning a stage, and kind 101
    // reads the player's level. Group 0 has two grades, at 1 and 3 wins; group 1 has a single
    // grade at 50. A change to a count or reward here has to be followed in the tests' numbers.
    MissionsTest()
        : ServerTest({{"mission", R"([
              {"id": 560000001, "kind": 1, "count": 1, "reward1_item": 160601001, "reward1_item_count": 100},
              {"id": 560000002, "kind": 2, "count": 2, "reward1_item": 160602001, "reward1_item_count": 5},
              {"id": 560000003, "kind": 1, "count": 1, "require_user_stage": 990020408,
               "reward1_item": 160601001, "reward1_item_count": 100},
              {"id": 560000004, "kind": 1, "count": 1, "reward1_item": 160701001, "reward1_item_count": 1}])"},
                      {"achievement", R"([
              {"id": 430000000, "group_id": 0, "grade": 0, "kind": 2, "count": 1,
               "reward1_item": 160601001, "reward1_item_count": 10},
              {"id": 430000001, "group_id": 0, "grade": 1, "kind": 2, "count": 3,
               "reward1_item": 160601001, "reward1_item_count": 30},
              {"id": 430000100, "group_id": 1, "grade": 0, "kind": 101, "count": 50,
               "reward1_item": 160602001, "reward1_item_count": 1}])"}}) {
        logIn();
        // Plenty of hearts, so that starting stages does not hinge on what a new account holds.
        setAmount(Resource::Heart, 100);
    }

    // The result must carry the play_key from its own start, so the two commands go as a pair.
    // Neither reply's error is checked; a stage that failed to count shows up later in the
    // progress.
    void winStage(bool win = true) {
        const Json::Value started = send(Command::SingleStart, object({{"stage", 1}}));
        send(Command::SingleResult,
             object({{"play_key", started["data"]["play_key"]}, {"stage", 1}, {"is_win", win}, {"gain_gold", 0}}));
    }

    /// Progress and claim date by mission id.
    std::map<int, std::pair<int, bool>> missions() {
        // The flag is true once the entry has a reward_date. Reading an id that was not listed
        // gives {0, false}, the same as a mission without progress.
        std::map<int, std::pair<int, bool>> listed;
        const Json::Value reply = send(Command::MissionList);
        for (const Json::Value& entry : reply["data"]["missions"]) {
            listed[entry["mission_id"].asInt()] = {entry["count"].asInt(), entry.isMember("reward_date")};
        }
        return listed;
    }

    /// Grade, progress and claim date by group.
    std::map<int, std::tuple<int, int, bool>> achievements() {
        // Keyed by group, so a group shows the one grade it stands at. A group that is not listed
        // reads as (0, 0, false).
        std::map<int, std::tuple<int, int, bool>> listed;
        const Json::Value reply = send(Command::AchievementList);
        for (const Json::Value& entry : reply["data"]["achievements"]) {
            listed[entry["group_id"].asInt()] = {entry["grade"].asInt(), entry["count"].asInt(),
                                                 entry.isMember("reward_date")};
        }
        return listed;
    }

    // Gives just the error; a test that looks at the reward sends the command itself.
    Error claimMission(int id) { return errorOf(send(Command::MissionReward, object({{"mission_id", id}}))); }
    // The three numbers have to agree with one row of the table, or the claim is Malformed.
    Json::Value claimAchievement(int id, int group, int grade) {
        return send(Command::AchievementReward,
                    object({{"achievement_id", id}, {"group_id", group}, {"grade", grade}}));
    }
};

TEST_F(MissionsTest, DeedsCountTodayForMissionsAndForEverForAchievements) {
    send(Command::EnterGameInfo);
    winStage();
    // A lost stage counts for nothing: after one win and this loss the counts below are 1.
    winStage(false);
    EXPECT_EQ(missions()[kEnterToday].first, 1);
    EXPECT_EQ(missions()[kWinTwice].first, 1);
    EXPECT_EQ(std::get<1>(achievements()[0]), 1);

    // The game is not entered on the new day, so that mission reads 0. The new win makes 1 for
    // today's mission but 1 + 1 = 2 for the achievement.
    m_now += kDay;
    winStage();
    EXPECT_EQ(missions()[kEnterToday].first, 0);
    EXPECT_EQ(missions()[kWinTwice].first, 1);
    EXPECT_EQ(std::get<1>(achievements()[0]), 2);
    // Measured, not counted: the player's level.
    int level = 0;
    withAccount([&](World&, Account& account) { level = account.level; });
    EXPECT_EQ(std::get<1>(achievements()[1]), level);
}

TEST_F(MissionsTest, AMissionPaysOnceADayAndOnlyWhenItIsDone) {
    // The deed has not been done yet, so the count stands at 0 of 1.
    EXPECT_EQ(claimMission(kEnterToday), Error::NotAllowed);
    send(Command::EnterGameInfo);
    const int gold = amountOf(Resource::Gold);
    const Json::Value reply = send(Command::MissionReward, object({{"mission_id", kEnterToday}}));
    ASSERT_EQ(errorOf(reply), Error::None);
    EXPECT_EQ(reply["data"]["resources"][0]["template_id"], kGold);
    EXPECT_EQ(amountOf(Resource::Gold), gold + 100);
    EXPECT_TRUE(missions()[kEnterToday].second);
    EXPECT_EQ(claimMission(kEnterToday), Error::AlreadyClaimed);
    EXPECT_EQ(amountOf(Resource::Gold), gold + 100);

    // The next day clears both the claim and the deed, so the game must be entered again before
    // the second payment.
    m_now += kDay;
    EXPECT_FALSE(missions()[kEnterToday].second);
    send(Command::EnterGameInfo);
    EXPECT_EQ(claimMission(kEnterToday), Error::None);
}

TEST_F(MissionsTest, AMissionThatIsLockedOrWhoseRewardDoesNotFitPaysNothing) {
    send(Command::EnterGameInfo);
    // This mission asks for the same deed as kEnterToday, which is done, so what holds it back is
    // its required stage.
    EXPECT_EQ(claimMission(kLockedMission), Error::NotAllowed);
    EXPECT_EQ(claimMission(999), Error::NotFound);

    // Fills the item room with the very chest that kChestMission pays, so its reward cannot fit.
    withAccount([](World& world, Account& account) {
        Inventory inventory(world, account);
        while (inventory.itemRoom() > 0) inventory.grant(kFirstChest);
    });
    const int chests = countOf(kFirstChest);
    EXPECT_EQ(claimMission(kChestMission), Error::InventoryFull);
    EXPECT_EQ(countOf(kFirstChest), chests);
    // A refused reward must leave the mission unclaimed, or the player would lose it for want of
    // room.
    EXPECT_FALSE(missions()[kChestMission].second);
}

TEST_F(MissionsTest, AnAchievementsGradesAreClaimedInTurnEachOnce) {
    EXPECT_EQ(achievements()[0], std::make_tuple(0, 0, false));
    EXPECT_EQ(errorOf(claimAchievement(kFirstWins, 0, 0)), Error::NotAllowed);
    winStage();
    winStage();
    // Two wins are also short of this grade's 3. That the answer is AlreadyClaimed and not
    // NotAllowed shows that the turn is checked before the count.
    EXPECT_EQ(errorOf(claimAchievement(kMoreWins, 0, 1)), Error::AlreadyClaimed);  // Not its turn yet.
    // The id belongs to grade 0 but the request says 1.
    EXPECT_EQ(errorOf(claimAchievement(kFirstWins, 0, 1)), Error::Malformed);

    const int gold = amountOf(Resource::Gold);
    EXPECT_EQ(errorOf(claimAchievement(kFirstWins, 0, 0)), Error::None);
    // The group has moved on to grade 1, so grade 0 is out of turn from now on.
    EXPECT_EQ(errorOf(claimAchievement(kFirstWins, 0, 0)), Error::AlreadyClaimed);
    EXPECT_EQ(amountOf(Resource::Gold), gold + 10);
    EXPECT_EQ(achievements()[0], std::make_tuple(1, 2, false));  // The next grade counts on from the same wins.

    // Its turn has come, but the count is 2 of 3.
    EXPECT_EQ(errorOf(claimAchievement(kMoreWins, 0, 1)), Error::NotAllowed);
    winStage();
    // Read again after the stage, so that nothing the stage did to the gold is taken for the
    // reward.
    const int goldBefore = amountOf(Resource::Gold);
    EXPECT_EQ(errorOf(claimAchievement(kMoreWins, 0, 1)), Error::None);
    EXPECT_EQ(achievements()[0], std::make_tuple(1, 3, true));  // The top grade stays, claimed.
    EXPECT_EQ(errorOf(claimAchievement(kMoreWins, 0, 1)), Error::AlreadyClaimed);
    EXPECT_EQ(amountOf(Resource::Gold), goldBefore + 30);
}

TEST_F(MissionsTest, TheBadgesCountWhatIsReadyToClaim) {
    const auto badges = [this] {
        const Json::Value data = send(Command::BadgeInfo)["data"];
        return std::make_pair(data["cnt_mission"].asInt(), data["cnt_achievement"].asInt());
    };
    EXPECT_EQ(badges(), std::make_pair(0, 0));
    send(Command::EnterGameInfo);
    // One win leaves kWinTwice at 1 of 2, so it is not ready, but completes grade 0 of the
    // achievement.
    winStage();
    EXPECT_EQ(badges(), std::make_pair(2, 1));  // Entering today and the chest; the locked one is not counted.
    claimMission(kEnterToday);
    claimAchievement(kFirstWins, 0, 0);
    // The chest mission is still ready. The achievement now stands at grade 1 with 1 of 3 wins, so
    // it no longer counts.
    EXPECT_EQ(badges(), std::make_pair(1, 0));
}

}  // namespace
}  // namespace server
