// Everything that can be claimed: the integrated rewards with their attendance board and level-up cards.
#include "data/rewards/AdventureDataManager.h"
#include "data/rewards/IntegratedRewardDataManager.h"
#include "engine/core/Director.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "popups/rewards/PopupIntegratedRewardWindow.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

// Plays a player's visit to the integrated reward popup and compares three places afterwards: what
// the screen shows, what the server's account holds and which requests the server recorded. A Seed
// sets the level, the stage and the waiting gifts, and openOn logs in with it and opens the popup
// on a numbered tab. A refusal has to be arranged on the server before the tap that sends the
// request, or the ordinary answer comes back. Many tests end by checking that the network flag is
// down and the popup still closes, since a claim that forgets either would leave the player stuck.
constexpr TextId kClaim{720000326};
constexpr TextId kLevelUpTitle{720000320};
constexpr TextId kJewellerLocked{611040202};
constexpr TextId kRichKingLocked{611040302};
constexpr TextId kAttendanceTitle{9600};
constexpr TextId kPick{720000328};
constexpr TextId kPicked{720000329};
constexpr TextId kMissed{720000330};
constexpr TextId kOk{610};
constexpr TextId kNothingRipe{720000356};

const Picture kStamp{"common_rewardcomplete_icon_b.png"};
const Picture kClose{"b_menu_header_close_normal.png"};
const Picture kNext{"spin_right_normal.png"};
const Picture kPrevious{"spin_left_normal.png"};
const Picture kLevelTab{"totalreward_menu_02_normal.png"};
const Picture kJewellerTab{"totalreward_menu_04_locked.png"};
const Picture kRichKingTab{"totalreward_menu_05_locked.png"};
const Picture kDial{"iduntree_timetable.png"};
const Picture kHand{"iduntree_time_cursor.png"};

constexpr int kGold = 160601001;
// Used in two ways: chests() counts things with this template id, and the full inventory is filled
// with it.
constexpr int kFirstChest = 160701001;
constexpr int kStageWithThreeTabs = 10;
// The tests that open tabs 4 and 5 need this stage; at stage 10 both tabs still answer a tap with
// their locked message.
constexpr int kStageWithAllTabs = 20;
constexpr TextId kOpenBoxes{720000338};
constexpr TextId kOpened{720000345};
constexpr TextId kSpin{720000340};
constexpr TextId kNextSpin{720000343};
const Picture kWonSlot{
    "richking_itemslot_select.png"};  // Attendance, level-up rewards and the tree are open; the stalls are not.

class RewardsJourney : public Journey {
protected:
    /// Levels whose gifts the server keeps waiting for the player.
    static Seed withWaitingGifts(std::vector<int> levels, int level = 20) {
        // The lambda takes a copy of levels because it runs after this function has returned, when
        // a reference to the parameter would dangle.
        return {
            .level = level, .stage = kStageWithThreeTabs, .more = [levels](server::World&, server::Account& account) {
                // One entry goes in for each level, so {5, 20} leaves two gifts waiting, and a
                // claim has to take its own entry out again.
                for (const int waiting : levels)
                    account.sections["level_rewards"].append(server::object({{"level", waiting}}));
            }};
    }

    // Tabs are numbered from 1: attendance, level gifts, the tree, the jeweller, the rich king.
    // Settling before the return means that the requests sent by the opening are over when a test
    // begins to arrange refusals.
    Player openOn(int tab, const Seed& seed) {
        const Player player = logIn(seed);
        // The tab is chosen through the manager, and before the opening, because the popup is
        // opened by its type alone and cannot be told a tab there.
        PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(tab);
        player.open(PopupType::IntegratedReward);
        player.settle();
        return player;
    }

    // Looked up again on each call rather than kept, and dereferenced at once by its callers, so
    // it is only for moments when the popup is open.
    static PopupIntegratedRewardWindow* popup() {
        return PopupManager::sharedPopupManager()->findPopupAs<PopupIntegratedRewardWindow>(
            PopupType::IntegratedReward);
    }

    int chests() {
        int count = 0;
        // The comparison is worked out before the addition and adds 1 or 0, so an account with one
        // chest among three things gives 1.
        for (const server::Thing& thing : server().account().things) count += thing.templateId == kFirstChest;
        return count;
    }
};

TEST_F(RewardsJourney, TodaysAttendanceIsStampedAndItsGiftMailedOnce) {
    // In the village, whose own update keeps the rewards' day.
    const Player player = logIn({.stage = kStageWithThreeTabs, .scene = SceneType::MainLobbyVillage});
    // Everything below depends on the village's update, so a login that ended in another scene
    // stops the test here instead of failing later for an unclear reason.
    ASSERT_EQ(player.scene(), SceneType::MainLobbyVillage);
    AdventureDataManager::sharedAdventureDataManager()->setFirstEnterScene(false);  // Not greeted by the guide.
    PopupManager::sharedPopupManager()->setIntegratedRewardWindowTap(1);
    player.open(PopupType::IntegratedReward);
    player.settle();

    EXPECT_TRUE(player.sees(kAttendanceTitle));
    player.wait(1);  // The stamp comes down on today.
    EXPECT_EQ(player.count(kStamp), 1);
    EXPECT_EQ(server().account().sections["attendance"]["days"], 1);
    // A copy of the mail as it stands now. The check after the second request reads the account
    // again, because this copy would not show a further letter.
    const Json::Value mail = server().account().sections["mail"];
    // An assertion that stops the test, as the next line reads the first letter.
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0]["template_id"], kGold);
    EXPECT_EQ(IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->getDays(), 1);
    saveScreenshot("rewards-attendance");

    // Asked again the same day: nothing more is given, and the board still shows today.
    NetworkManager::sharedNetworkManager()->requestAttendanceReward();
    // The request above went straight to the network manager, with the popup still open, so the
    // board also has to take a second reply without stamping another day.
    player.settle();
    EXPECT_EQ(server().account().sections["mail"].size(), 1u);
    EXPECT_EQ(player.count(kStamp), 1);

    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
    // Read only after the close: the client's attendance value has to be 0 once the popup is gone.
    EXPECT_EQ(IntegratedRewardDataManager::sharedIntegratedRewardDataManager()->getAttendance(), 0);
}

TEST_F(RewardsJourney, TheTabsSkipWhatIsClosedAndTheStallsSayWhenTheyOpen) {
    const Player player = openOn(1, {.stage = kStageWithThreeTabs});
    player.tap(kPrevious);  // From the first to the last open tab, past the closed stalls.
    EXPECT_EQ(popup()->getCurrentTab(), 3);
    player.tap(kNext);
    EXPECT_EQ(popup()->getCurrentTab(), 1);

    // A locked tab is tapped by its locked picture. Its message has to be dismissed before the
    // next tap, and the current tab must still be 1 after both.
    player.tap(kJewellerTab);
    EXPECT_TRUE(player.sees(kJewellerLocked));
    player.tap(kOk);
    player.tap(kRichKingTab);
    EXPECT_TRUE(player.sees(kRichKingLocked));
    player.tap(kOk);
    EXPECT_EQ(popup()->getCurrentTab(), 1);

    player.tap(kLevelTab);
    EXPECT_EQ(popup()->getCurrentTab(), 2);
    EXPECT_TRUE(player.sees(kLevelUpTitle));
}

TEST_F(RewardsJourney, AWaitingLevelGiftIsClaimedOnceAndStampedAsReceived) {
    const Player player = openOn(2, withWaitingGifts({10}));
    ASSERT_EQ(player.count(kClaim), 1);
    // Older levels carry stamps of their own, so the claim is judged by the difference: with three
    // stamps before, four are expected after.
    const int stampsBefore = player.count(kStamp);  // The levels passed before these gifts existed.
    saveScreenshot("rewards-level-up");

    player.tap(kClaim);
    // The popup is disabled while the effect plays. Checking the card or pressing back before it
    // is enabled again would test a half-finished claim.
    player.waitUntil([&] { return popup()->isEnable(); }, "the receive effect");
    player.settle();

    EXPECT_EQ(server().requests(Command::LevelUpReward).size(), 1u);
    // The reward id travels as a string, so it is compared with text and not with a number.
    EXPECT_EQ(server().requests(Command::LevelUpReward)[0]["data"]["reward_id"], "191500010");
    EXPECT_EQ(chests(), 1);
    EXPECT_TRUE(server().account().sections["level_rewards"].empty());
    EXPECT_EQ(player.count(kClaim), 0);
    EXPECT_EQ(player.count(kStamp), stampsBefore + 1);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    saveScreenshot("rewards-level-up-claimed");

    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(RewardsJourney, TheLevelListFocusesOnALaterWaitingGiftAndKeepsItsPlaceAfterAClaim) {
    // The first card and the fourth wait: the list opens on the fourth, in the middle of the screen, and the first
    // is out of sight to the left.
    const Player player = openOn(2, withWaitingGifts({5, 20}));
    const float middle = engine::Director::get().getWinSize().width / 2;
    // Gathers the horizontal middles of the nodes that the target finds. An empty result therefore
    // means that nothing of the kind is in sight.
    const auto inSight = [](const Target& target) {
        std::vector<float> xs;
        for (const engine::Node* node : target.findAll()) xs.push_back(sight::middleOf(*node).x);
        return xs;
    };
    // One match is enough, because several stamps can be in sight together. The limit is strict: a
    // card 0.4 off the middle passes, one 0.5 off does not.
    const auto standsInTheMiddle = [&](const Target& target) {
        return std::ranges::any_of(inSight(target), [&](float x) { return std::abs(x - middle) < 0.5f; });
    };
    // Two gifts wait but one button is found, which shows that the card scrolled away is not
    // counted.
    ASSERT_EQ(inSight(kClaim).size(), 1u);
    EXPECT_TRUE(standsInTheMiddle(kClaim));

    player.tap(kClaim);
    player.waitUntil([&] { return popup()->isEnable(); }, "the receive effect");
    player.settle();
    EXPECT_EQ(server().requests(Command::LevelUpReward).size(), 1u);
    // Drawn again where it stood, its stamp in the middle, and not moved on to the first card that still waits.
    EXPECT_TRUE(inSight(kClaim).empty());
    // The claimed card has to be the one in the middle. With the list moved to the level 5 card, a
    // claim button would be in sight again and the check above would fail.
    EXPECT_TRUE(standsInTheMiddle(kStamp));
}

TEST_F(RewardsJourney, ARefusedClaimShowsItsErrorAndLeavesTheCardClaimableAndThePopupClosable) {
    const Player player = openOn(2, withWaitingGifts({10}));
    // Arranged after the popup has opened, so the refusal meets the claim and the list has already
    // been drawn with its button.
    server().arrange(Command::LevelUpReward, {.error = server::Error::AlreadyClaimed});
    player.tap(kClaim);
    player.waitFor(PopupType::Message);
    player.tap(kOk);

    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    EXPECT_TRUE(popup()->isEnable());
    // The button has to survive the refusal, as the gift is still waiting on the server and no
    // chest was given.
    EXPECT_EQ(player.count(kClaim), 1);
    EXPECT_EQ(chests(), 0);
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(RewardsJourney, ARefusedListAfterAClaimStillFreesThePopup) {
    const Player player = openOn(2, withWaitingGifts({10}));
    // A claim is followed by a new request for the list. Arranging the refusal only now spares a
    // list asked for by the opening, so the claim succeeds and its follow-up fails.
    server().arrange(Command::LevelUpRewardList, {.error = server::Error{1}});
    player.tap(kClaim);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    player.settle();

    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    // The chest counts although an error was shown: the refusal concerned the list and not the
    // gift.
    EXPECT_EQ(chests(), 1);
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(RewardsJourney, ALevelGiftThatDoesNotFitTheInventoryIsNotAskedFor) {
    Seed seed = withWaitingGifts({10});
    // The capture copies the earlier function before the assignment replaces it. The new one calls
    // that copy first, so the waiting gift is kept and the inventory is filled on top of it.
    seed.more = [more = seed.more](server::World& world, server::Account& account) {
        more(world, account);
        server::Inventory inventory(world, account);
        while (inventory.itemRoom() > 0) inventory.grant(kFirstChest);
    };
    const Player player = openOn(2, seed);
    // Counted after the login because the seed has already filled the inventory with these chests;
    // a claim that slipped through would change the number.
    const int before = chests();
    player.tap(kClaim);

    // Either answer will do here. What matters is that the client checks the room itself and sends
    // no request.
    EXPECT_TRUE(player.sees(PopupType::AskExtendItemInventory) || player.sees(PopupType::Message));
    EXPECT_TRUE(server().requests(Command::LevelUpReward).empty());
    EXPECT_EQ(chests(), before);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
}

TEST_F(RewardsJourney, TheTreeTabOnlyAsksAndItsPickButtonPicksTheMiddayFruitOnce) {
    // The journeys start at noon by the server's calendar: the morning is missed, midday is ripe.
    const Player player = openOn(3, {.stage = kStageWithThreeTabs});
    // Opening the tab may ask what is ripe but must not pick: a reward request at this point would
    // take the fruit without a tap.
    EXPECT_TRUE(server().requests(Command::IdunReward).empty());
    EXPECT_FALSE(server().requests(Command::IdunInfo).empty());
    EXPECT_EQ(player.count(kPick), 1);
    EXPECT_EQ(player.count(kMissed), 1);

    // At noon the hand stands at the bottom of the dial.
    const engine::Node* dial = Target(kDial).findAll().front();
    // The hand's position is compared with the dial's own size, not with the window. In a dial of
    // 300 by 300 the noon position would be (150, 50), which is 100 below its centre.
    const engine::Node* hand = Target(kHand).findAll().front();
    EXPECT_NEAR(hand->getPositionX(), dial->getContentSize().width / 2, 0.01);
    EXPECT_NEAR(hand->getPositionY(), dial->getContentSize().height / 2 - 100, 0.01);
    saveScreenshot("rewards-tree");

    // Taken just before the pick, so the 4000 expected below is the fruit's gold alone.
    const int gold = server().amount(server::Resource::Gold);
    player.tap(kPick);
    player.waitFor(PopupType::Acquire);
    while (player.sees(PopupType::Acquire)) player.tap(kOk);  // The gold, then the hearts.
    player.settle();
    EXPECT_EQ(server().requests(Command::IdunReward).size(), 1u);
    EXPECT_EQ(server().amount(server::Resource::Gold), gold + 4000);
    EXPECT_EQ(player.count(kPick), 0);
    EXPECT_EQ(player.count(kPicked), 1);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    saveScreenshot("rewards-tree-picked");
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(RewardsJourney, ARefusedOrFruitlessPickFreesThePopup) {
    const Player player = openOn(3, {.stage = kStageWithThreeTabs});
    server().arrange(Command::IdunReward, {.error = server::Error{1}});
    player.tap(kPick);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    // The refused pick must leave its button, which the second half of the test needs for its next
    // tap.
    EXPECT_EQ(player.count(kPick), 1);

    // This reply is no error, but it says that nothing was given. The client has to tell the two
    // apart and show its own text, while freeing the popup in both cases.
    server().answerWith(Command::IdunReward, R"({"idun_reward": false})");
    player.tap(kPick);
    player.waitFor(PopupType::Message);
    EXPECT_TRUE(player.sees(kNothingRipe));
    player.tap(kOk);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(RewardsJourney, TheJewellersBoxesOpenOnceWithTheirDiamonds) {
    const Player player = openOn(4, {.stage = kStageWithAllTabs});
    saveScreenshot("rewards-jeweller");
    const int diamonds = server().amount(server::Resource::Diamond);
    player.tap(kOpenBoxes);
    player.waitFor(PopupType::Acquire);
    saveScreenshot("rewards-jeweller-opened");
    player.tap(kOk);
    player.settle();

    EXPECT_GT(server().amount(server::Resource::Diamond), diamonds);
    // The open button and the opened caption exclude each other, so both counts are checked: a
    // redraw that only added the caption would leave the button tappable.
    EXPECT_EQ(player.count(kOpenBoxes), 0);
    EXPECT_EQ(player.count(kOpened), 1);
    // Drawn again as taken, the box tells its diamonds once.
    const int amount = server().account().sections["jeweller"]["rewards"][0]["item_count"].asInt();
    // The amount is searched for as text, so 30 diamonds would be looked for as "30". A redraw
    // over the old box would make it two.
    EXPECT_EQ(player.count(Target(std::to_string(amount))), 1);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    saveScreenshot("rewards-jeweller-taken");
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(RewardsJourney, ARefusedJewellerClaimLeavesItsButtonUsable) {
    const Player player = openOn(4, {.stage = kStageWithAllTabs});
    server().arrange(Command::JewellerReward, {.error = server::Error{1}});
    player.tap(kOpenBoxes);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    // The button must still be in sight, so that the player can try again after the error.
    EXPECT_TRUE(player.sees(kOpenBoxes));
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(RewardsJourney, TheRichKingsWheelStopsWithTheServersSlotAtTheTop) {
    const Player player = openOn(5, {.stage = kStageWithAllTabs});
    saveScreenshot("rewards-rich-king");
    // The server picks the prize, so the three resources are added up and whichever was won raises
    // the sum. From 100, 5 and 3 the purse is 108, and a win of 2 diamonds makes it 110.
    const auto purse = [this] {
        return server().amount(server::Resource::Gold) + server().amount(server::Resource::Diamond) +
               server().amount(server::Resource::Heart);
    };
    const int before = purse();
    player.tap(kSpin);
    // Given a longer limit than the other waits, since the wheel has to run down before the prize
    // is shown.
    player.waitFor(PopupType::Acquire, 30);
    EXPECT_EQ(server().requests(Command::RichKingReward).size(), 1u);

    const engine::Size window = engine::Director::get().getWinSize();
    // Measured while the prize is still on show. The marked slot has to stand in the middle of the
    // window's width and 55 above the middle of its height, whichever slot the server named.
    const engine::Vec2 top = sight::middleOf(*Target(kWonSlot).findAll().front());
    EXPECT_NEAR(top.x, window.width / 2, 0.5);
    EXPECT_NEAR(top.y, window.height / 2 + 55, 0.5);
    saveScreenshot("rewards-rich-king-won");
    player.tap(kOk);
    player.settle();
    EXPECT_GT(purse(), before);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    // He rests before the next spin, and says for how long.
    EXPECT_FALSE(player.sees(kSpin));
    EXPECT_TRUE(player.reads(formatText(kNextSpin)));
    saveScreenshot("rewards-rich-king-resting");
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(RewardsJourney, ARefusedSpinStopsTheWheelEmptyHanded) {
    const Player player = openOn(5, {.stage = kStageWithAllTabs});
    server().arrange(Command::RichKingReward, {.error = server::Error{1}});
    player.tap(kSpin);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    // The wheel is already turning when the refusal arrives, so the test lets it come to rest
    // before it looks for a prize or for the spin button.
    player.settle();
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
    EXPECT_FALSE(player.sees(PopupType::Acquire));
    EXPECT_TRUE(player.sees(kSpin));
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

}  // namespace
