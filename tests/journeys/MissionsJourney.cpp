// The daily missions and the feats: progress counted by the server from what the player did, claims with and without
// room for the reward, and a popup that always lets itself be closed once the replies are in.
#include <algorithm>

#include "data/rewards/AchievementManager.h"
#include "popups/stages/PopupAchievementWindow.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kMissionsTitle{61006};
constexpr TextId kFeatsTitle{61005};
constexpr TextId kDailyHint{52213};
constexpr TextId kClaim{56015};
constexpr TextId kOk{610};
constexpr TextId kThroughTheGate{5610001};
constexpr TextId kTenVictories{5610007};
constexpr TextId kWanderer{5620000};
constexpr TextId kKonung{5620023};

const Picture kClose{"b_menu_header_close_normal.png"};
const Picture kReceived{"common_rewardcomplete_icon.png"};

// Mission ids, unlike the text ids above: a claim carries one as mission_id, and GetMissionState
// looks a mission up by it.
constexpr int kEnterToday = 560000001;
constexpr int kTenWins = 560000007;
// The chest that fills the inventory is also the reward for ten wins, so a count of this one
// template tells whether a claim has granted anything.
constexpr int kFirstChest = 160701001;
constexpr int kLevelFeats = 2;  // A group of feats.

// The deeds that goals count, as the server numbers them.
constexpr int kEntered = 1;
constexpr int kStagesWon = 2;

// Seeds set the deeds on the server's account before the list is opened. The tests then check both
// ends: the requests and goods the server has recorded, and the labels, popups and mission states
// the client shows.
class MissionsJourney : public Journey {
protected:
    /// A player of the twentieth stage who has done these deeds today.
    static Seed withDeeds(std::map<int, int> deeds) {
        // The deeds are captured by value, because the seed keeps this function and runs it after
        // withDeeds has returned and its parameter is gone.
        return {.level = 12, .stage = 20, .more = [deeds](server::World& world, server::Account& account) {
                    Json::Value& today = account.sections["deeds_today"];
                    // The counts are stamped with the start of the world's own current day, which
                    // makes them today's deeds by the server's clock.
                    today["day"] = server::startOfDay(world.now());
                    for (const auto& [deed, times] : deeds) {
                        today[std::to_string(deed)] = times;
                        // The same count also goes into the section that has no day. With
                        // {kStagesWon, 10}, both sections hold 10 under the key "2".
                        account.sections["deeds"][std::to_string(deed)] = times;
                    }
                }};
    }

    // Grants chests until no item room is left. The loop ends only because a granted chest takes
    // up room.
    static void fillItemRoom(server::World& world, server::Account& account) {
        server::Inventory inventory(world, account);
        while (inventory.itemRoom() > 0) inventory.grant(kFirstChest);
    }

    // Settles before returning, so the first list request has been sent and answered when a test
    // begins to count requests or labels.
    Player openList(PopupType type, const Seed& seed) {
        const Player player = logIn(seed);
        player.open(type);
        player.settle();
        return player;
    }

    // The client's flag for a request under way. The tests expect it to be down again after
    // replies, refusals and claims that were never sent.
    static bool networkInUse() { return TeamUIManager::sharedTeamUIManager()->isNetworkUse(); }
};

TEST_F(MissionsJourney, TodaysMissionsAreListedWithTheirProgressAndAFinishedOnePaysOnce) {
    const Player player = openList(PopupType::Mission, withDeeds({{kEntered, 1}, {kStagesWon, 2}}));
    EXPECT_TRUE(player.sees(kMissionsTitle));
    EXPECT_TRUE(player.sees(kDailyHint));
    EXPECT_EQ(server().requests(Command::MissionList).size(), 1u);
    // Two stages won, out of the three that the next mission asks for.
    EXPECT_TRUE(player.reads("2/3"));
    ASSERT_EQ(player.count(kClaim), 1);  // Entering today, the only one done.
    saveScreenshot("missions-daily");

    // Read before the claim, so that the check below measures the reward of 1000 alone, whatever
    // gold the seed gave.
    const int gold = server().amount(server::Resource::Gold);
    player.tap(kClaim);
    player.waitFor(PopupType::Acquire);
    player.tap(kOk);
    player.settle();

    const std::vector<Json::Value> claims = server().requests(Command::MissionReward);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["data"]["mission_id"], kEnterToday);
    EXPECT_EQ(server().amount(server::Resource::Gold), gold + 1000);
    EXPECT_EQ(server().requests(Command::MissionList).size(), 2u);  // Asked again when the gold was shown.
    EXPECT_EQ(player.count(kClaim), 0);
    // The client's own record must agree with the server: the second list has to mark the mission
    // as rewarded, not merely hide its button.
    EXPECT_EQ(AchievementManager::sharedAchievementManager()->GetMissionState(EMissionType::Daily, kEnterToday),
              EMissionState::Rewarded);
    EXPECT_FALSE(networkInUse());
    saveScreenshot("missions-daily-claimed");

    // Received, it goes to the end of the list, where a tap on it does nothing.
    player.drag({240, 100}, {240, 300});
    player.tap(kReceived);
    // Still the one request from the first claim, so the tap on the received mission sent nothing.
    EXPECT_EQ(server().requests(Command::MissionReward).size(), 1u);
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(MissionsJourney, ATouchFromAboveTheListClaimsNothingWhileTheNextTapOnTheRewardDoes) {
    const Player player = openList(PopupType::Mission, withDeeds({{kEntered, 1}}));
    // The touch starts on the hint above the list and ends on the claim button. A release there
    // must not count as a tap, since the press began elsewhere.
    player.drag(player.reach(kDailyHint), player.reach(kClaim));
    player.settle();
    EXPECT_TRUE(server().requests(Command::MissionReward).empty());
    player.tap(kMissionsTitle);
    player.tap(kClaim);
    player.waitFor(PopupType::Acquire);
    // Exactly one request in all: neither the drag nor the tap on the title added to it.
    EXPECT_EQ(server().requests(Command::MissionReward).size(), 1u);
}

TEST_F(MissionsJourney, HoldingARewardUnderWayShowsWhatItIsAndClaimsNothing) {
    const Player player = openList(PopupType::Mission, withDeeds({{kStagesWon, 2}}));
    // Ten victories, two of them won: its chest.
    player.hold(Picture{"item_chest_1.png"}, 0.3f, [&] { EXPECT_TRUE(player.reads("Ragged Chest")); });
    EXPECT_FALSE(player.reads("Ragged Chest"));
    EXPECT_TRUE(server().requests(Command::MissionReward).empty());
}

TEST_F(MissionsJourney, AnItemRewardWithAFullInventoryOffersRoomAndSendsNothing) {
    Seed seed = withDeeds({{kStagesWon, 10}});
    // The old function is copied into the capture before seed.more is replaced. Calling seed.more
    // from inside instead would make the function call itself. The deeds are set first, then the
    // room is filled.
    seed.more = [more = seed.more](server::World& world, server::Account& account) {
        more(world, account);
        fillItemRoom(world, account);
    };
    const Player player = openList(PopupType::Mission, seed);
    ASSERT_TRUE(player.sees(kTenVictories));
    ASSERT_EQ(player.count(kClaim), 3);  // Entering today, three wins and ten: in the missions' order.
    const int chests =
        static_cast<int>(std::ranges::count(server().account().things, kFirstChest, &server::Thing::templateId));
    // nth counts from zero, so 2 is the third button, that of the ten wins.
    player.tap(Target(kClaim).nth(2));
    EXPECT_TRUE(player.sees(PopupType::AskExtendItemInventory));
    EXPECT_TRUE(server().requests(Command::MissionReward).empty());
    EXPECT_FALSE(networkInUse());
    saveScreenshot("missions-no-room");
    // The full inventory already holds chests of this kind, so the count is compared with the
    // earlier one and not with zero.
    EXPECT_EQ(std::ranges::count(server().account().things, kFirstChest, &server::Thing::templateId), chests);
}

TEST_F(MissionsJourney, AnItemRewardWithRoomIsShownAndThenRelistedAsReceived) {
    const Player player = openList(PopupType::Mission, withDeeds({{kStagesWon, 10}}));
    player.tap(Target(kClaim).nth(2));
    player.waitFor(PopupType::Acquire);
    ASSERT_EQ(server().requests(Command::MissionReward).size(), 1u);
    EXPECT_EQ(server().requests(Command::MissionReward)[0]["data"]["mission_id"], kTenWins);
    player.tap(kOk);
    player.settle();
    EXPECT_EQ(server().requests(Command::MissionList).size(), 2u);
    // Three missions could be claimed and one has been, which leaves two.
    EXPECT_EQ(player.count(kClaim), 2);
    EXPECT_EQ(AchievementManager::sharedAchievementManager()->GetMissionState(EMissionType::Daily, kTenWins),
              EMissionState::Rewarded);
    EXPECT_FALSE(networkInUse());
    // The seed gave no chest of this kind, so this one is the reward, granted once.
    EXPECT_EQ(std::ranges::count(server().account().things, kFirstChest, &server::Thing::templateId), 1);
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(MissionsJourney, AWarMachineRewardShowsNoGoodsSoTheFeatsAreRelistedAtOnce) {
    Seed seed = withDeeds({});
    // Raises the level from the 12 of withDeeds to 30, for the feats that depend on it.
    seed.level = 30;
    seed.more = [more = seed.more](server::World& world, server::Account& account) {
        more(world, account);
        // Writes the group's progress straight into the account, at grade 2 and rewarded just now,
        // so that the test need not claim the lower grades first.
        account.sections["achievements"][std::to_string(kLevelFeats)] =
            server::object({{"grade", 2}, {"reward_date", world.now()}});
    };
    const Player player = openList(PopupType::Achievement, seed);
    ASSERT_TRUE(player.sees(kKonung));
    player.tap(Target(kClaim).nth(1));  // After the march's first grade.
    player.waitFor(PopupType::TankAcquire);
    saveScreenshot("missions-feat-war-machine");
    EXPECT_EQ(server().requests(Command::AchievementReward).size(), 1u);
    player.settle();
    // The second list came without a tap on an OK button, unlike after a reward of gold or items.
    EXPECT_EQ(server().requests(Command::AchievementList).size(), 2u);
    EXPECT_FALSE(networkInUse());
    while (player.popups().back() != PopupType::Achievement) player.pressBack();
    // The loop above has pressed back until the list was on top. It relies on the list still being
    // open, as back() needs a popup to look at.
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(MissionsJourney, ARefusedListAfterAClaimStillLetsThePopupClose) {
    const Player player = openList(PopupType::Mission, withDeeds({{kEntered, 1}}));
    // Arranged only after the list has opened, so the refusal meets the second request, the one
    // that follows the claim.
    server().arrange(Command::MissionList, {.error = server::Error{1}});
    player.tap(kClaim);
    player.waitFor(PopupType::Acquire);
    player.tap(kOk);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    player.settle();
    // A refusal must lower the flag just as a good reply does.
    EXPECT_FALSE(networkInUse());
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(MissionsJourney, FeatsShowTheirCurrentGradeAndARefusedClaimKeepsTheList) {
    const Player player = openList(PopupType::Achievement, withDeeds({{kStagesWon, 3}}));
    EXPECT_TRUE(player.sees(kFeatsTitle));
    EXPECT_FALSE(player.sees(kDailyHint));
    EXPECT_EQ(server().requests(Command::AchievementList).size(), 1u);
    EXPECT_TRUE(player.sees(kWanderer));  // The first grade of the march: 19 of 5 stages.
    saveScreenshot("missions-feats");

    server().arrange(Command::AchievementReward, {.error = server::Error::AlreadyClaimed});
    const int claims = player.count(kClaim);
    // Without a button to tap, the rest of the test would prove nothing, so it stops here.
    ASSERT_GT(claims, 0);
    player.tap(Target(kClaim).nth(0));
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    EXPECT_FALSE(networkInUse());
    // The refused claim must neither take a button away nor empty the list.
    EXPECT_EQ(player.count(kClaim), claims);
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

}  // namespace
