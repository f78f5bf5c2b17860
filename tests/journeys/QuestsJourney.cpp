// The quests: the list and the saga of the chosen one, starting, giving up and cashing in, and a popup that never
// closes while one of its requests is out.
#include "data/player/GameDataManager.h"
#include "engine/input/Input.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/CookieManager.h"
#include "popups/stages/PopupQuestWindow.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kQuestsTitle{300};
constexpr TextId kNoQuests{720000062};
constexpr TextId kNextQuestStage{720000061};
constexpr TextId kStart{304};
constexpr TextId kGiveUp{305};
constexpr TextId kReceive{313};
constexpr TextId kOk{610};
constexpr TextId kLostHerd{5630001};
constexpr TextId kElvenLights{5630002};
constexpr TextId kLostHerdBefore{5632001};
constexpr TextId kLostHerdAfter{5633001};
constexpr TextId kJarlsErrand{5630101};

const Picture kClose{"b_menu_header_close_normal.png"};
const Picture kWonMark{"common_rewardcomplete_icon_b.png"};
const Picture kStoryPage{"quest_desc_bg.png"};

constexpr int kLostHerdQuest = 470000001;  // May not be given up.
constexpr int kElvenQuest = 470000002;
constexpr int kJarlsQuest = 470000101;

// The numbers are written into the server's quest entries and compared with them afterwards, so
// they must agree with the server's own.
enum class Status { New = 0, UnderWay = 1, Won = 2 };

// Quests are placed in the account on the server before the login, and the tests then look at both
// sides: what the popup shows and what the account holds. The network flag belongs to the shared
// TeamUIManager, and the popup will not close while it is set.
class QuestsJourney : public Journey {
protected:
    /// A player of the twenty-first stage who holds these quests.
    static Seed holding(std::vector<std::pair<int, Status>> quests) {
        // The quests are captured by value, because the lambda is called only after this function
        // has returned and its parameter is gone.
        return {.level = 15, .stage = 21, .more = [quests](server::World&, server::Account& account) {
                    for (const auto& [quest, status] : quests) {
                        account.sections["quests"].append(
                            server::object({{"quest_id", quest}, {"status", static_cast<int>(status)}}));
                    }
                }};
    }

    Player openQuests(const Seed& seed) {
        const Player player = logIn(seed);
        player.open(PopupType::Quest);
        // Settling lets the reply with the quest list arrive, so tests can look at the selected
        // quest straight away.
        player.settle();
        return player;
    }

    // Looked up anew on each call, so no test holds a pointer to a popup that has closed in the
    // meantime.
    static PopupQuestWindow* popup() {
        return PopupManager::sharedPopupManager()->findPopupAs<PopupQuestWindow>(PopupType::Quest);
    }

    static bool networkInUse() { return TeamUIManager::sharedTeamUIManager()->isNetworkUse(); }

    std::vector<int> heldOnServer() {
        std::vector<int> held;
        // The account is kept in a local so that it outlives the loop over one of its sections.
        const server::Account account = server().account();
        for (const Json::Value& quest : account.sections["quests"]) held.push_back(quest["quest_id"].asInt());
        return held;
    }
};

TEST_F(QuestsJourney, WithoutQuestsThePopupTellsWhereTheNextOneComesFrom) {
    const Player player = openQuests({.level = 8, .stage = 9});
    EXPECT_EQ(server().requests(Command::QuestList).size(), 1u);
    EXPECT_TRUE(player.sees(kQuestsTitle));
    EXPECT_TRUE(player.sees(kNoQuests));
    // The seed stands at stage 9, and the hint names the one after it, 10.
    EXPECT_TRUE(player.reads("stage 1-10"));  // Midgard's castle.
    EXPECT_TRUE(player.sees(kNextQuestStage));
    EXPECT_FALSE(player.sees(kStart));
    EXPECT_FALSE(player.sees(kGiveUp));
    EXPECT_FALSE(player.sees(kReceive));
    EXPECT_TRUE(player.sees(kStoryPage));  // Blank beside the hint.
    EXPECT_FALSE(player.sees(kWonMark));
    saveScreenshot("quests-none");
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->getQuestCount(), 0);
}

TEST_F(QuestsJourney, AChosenQuestShowsItsSagaAndOnlyTheButtonsThatApply) {
    // The won quest is given last, so its being selected first comes from the popup's own sorting
    // and not from the order in which the server holds the quests.
    const Player player = openQuests(
        holding({{kLostHerdQuest, Status::New}, {kElvenQuest, Status::UnderWay}, {kJarlsQuest, Status::Won}}));
    // A won quest comes first, with its reward to receive and no other button.
    ASSERT_NE(popup()->getSelectedQuest(), nullptr);
    EXPECT_EQ(popup()->getSelectedQuest()->id, kJarlsQuest);
    EXPECT_TRUE(player.sees(kStoryPage));
    EXPECT_TRUE(player.sees(kReceive));
    EXPECT_FALSE(player.sees(kStart));
    EXPECT_FALSE(player.sees(kGiveUp));
    EXPECT_TRUE(player.reads("(3)"));
    saveScreenshot("quests-won");

    player.tap(kLostHerd);
    EXPECT_EQ(popup()->getSelectedQuest()->id, kLostHerdQuest);
    EXPECT_TRUE(player.sees(kLostHerdBefore));
    EXPECT_FALSE(player.sees(kLostHerdAfter));
    EXPECT_TRUE(player.sees(kStart));
    EXPECT_FALSE(player.sees(kGiveUp));  // The farmer's herd may not be left behind.
    EXPECT_FALSE(player.sees(kReceive));
    saveScreenshot("quests-chosen");

    // A quest under way can be given up, but choosing it only changes what is shown: no discard
    // goes out without a tap on the button.
    player.tap(kElvenLights);
    EXPECT_TRUE(player.sees(kGiveUp));
    EXPECT_TRUE(server().requests(Command::QuestDiscard).empty());
}

TEST_F(QuestsJourney, OnlyTheFirstRewardTellsWhatItIsWhileHeld) {
    const Player player = openQuests(holding({{kLostHerdQuest, Status::New}}));
    // The checks run inside the hold, while the finger is still down, as that is when the name of
    // a reward is shown. The first reward tells its name, the next one does not.
    player.hold(Picture{"item_gold.png"}, 0.3f, [&] { EXPECT_TRUE(player.reads("Gold")); });
    player.hold(Picture{"item_diamond.png"}, 0.3f, [&] { EXPECT_FALSE(player.reads("Diamonds")); });
    EXPECT_TRUE(server().requests(Command::QuestStart).empty());
}

TEST_F(QuestsJourney, AWonQuestIsCashedInOnceAndLeavesTheList) {
    const Player player = openQuests(holding({{kJarlsQuest, Status::Won}, {kLostHerdQuest, Status::New}}));
    // Read before the reward, so that the check below measures the gain of 1500 whatever the
    // player started with.
    const int gold = server().amount(server::Resource::Gold);
    player.tap(kReceive);
    player.waitFor(PopupType::Acquire);
    while (player.sees(PopupType::Acquire)) player.tap(kOk);  // Gold, mead and diamonds.
    player.settle();

    // Several boxes are tapped away, one for each kind of reward, yet the server was asked only
    // once.
    EXPECT_EQ(server().requests(Command::QuestReward).size(), 1u);
    EXPECT_EQ(server().requests(Command::QuestReward)[0]["data"]["quest_id"], kJarlsQuest);
    EXPECT_EQ(server().amount(server::Resource::Gold), gold + 1500);
    EXPECT_EQ(heldOnServer(), std::vector<int>{kLostHerdQuest});
    EXPECT_FALSE(player.sees(kJarlsErrand));
    // The cashed-in quest was the selected one, so the selection has to move on to a quest that is
    // still held.
    EXPECT_EQ(popup()->getSelectedQuest()->id, kLostHerdQuest);
    EXPECT_FALSE(networkInUse());
    player.tap(kClose);
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(QuestsJourney, GivingUpAsksNothingAndTheListIsAskedForAgain) {
    const Player player = openQuests(holding({{kElvenQuest, Status::New}, {kLostHerdQuest, Status::New}}));
    ASSERT_EQ(popup()->getSelectedQuest()->id, kLostHerdQuest);  // By group within those not won.
    player.tap(kElvenLights);
    // One tap is enough: the discard goes out without a box that asks for confirmation.
    player.tap(kGiveUp);
    player.settle();
    EXPECT_EQ(server().requests(Command::QuestDiscard).size(), 1u);
    // One list on opening the popup and one after the discard.
    EXPECT_EQ(server().requests(Command::QuestList).size(), 2u);
    EXPECT_EQ(heldOnServer(), std::vector<int>{kLostHerdQuest});
    EXPECT_FALSE(player.sees(kElvenLights));
    EXPECT_FALSE(networkInUse());
}

TEST_F(QuestsJourney, ARefusedListAfterGivingUpFreesTheNetworkAndTheBackKeyCloses) {
    const Player player = openQuests(holding({{kElvenQuest, Status::New}}));
    // Arranged only after the popup has opened, so the refusal meets the list that follows the
    // discard and not the first one.
    server().arrange(Command::QuestList, {.error = server::Error{1}});
    player.tap(kGiveUp);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    // A refusal has to clear the flag just as a good reply does. Left set, it would make the popup
    // refuse the back key for good.
    EXPECT_FALSE(networkInUse());
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(QuestsJourney, TheBackKeyIsRefusedWhileARequestIsOut) {
    const Player player = openQuests(holding({{kElvenQuest, Status::New}}));
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(true);  // As while another screen's claim is out.
    player.pressBack();
    player.tap(kClose);
    EXPECT_TRUE(player.sees(PopupType::Quest));
    // Nothing but the flag changes here, and the same key now closes the popup, so it was the flag
    // that held it open.
    TeamUIManager::sharedTeamUIManager()->setNetworkUse(false);
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(QuestsJourney, TheBackKeyWaitsForTheListThatFreesTheNetwork) {
    const Player player = openQuests(holding({{kElvenQuest, Status::New}, {kLostHerdQuest, Status::New}}));
    player.tap(kElvenLights);
    // The back key comes in the same frame as the tap, so that the give-up is surely still out.
    const engine::Vec2 giveUp = player.reach(kGiveUp);
    engine::Input::get().touchBegan(giveUp);
    engine::Input::get().touchEnded(giveUp);
    engine::Input::get().keyPressed(engine::KeyCode::Back);
    engine::Input::get().keyReleased(engine::KeyCode::Back);
    player.settle();
    EXPECT_EQ(server().requests(Command::QuestDiscard).size(), 1u);
    // The early key press is dropped, not kept for later: the network is free again and the popup
    // is still open, so it takes another press to close it.
    EXPECT_TRUE(player.sees(PopupType::Quest));
    EXPECT_FALSE(networkInUse());
    player.pressBack();
    EXPECT_TRUE(player.popups().empty());
}

TEST_F(QuestsJourney, StartingAQuestPaysItsHeartsAndGoesToBattle) {
    const Player player = openQuests(holding({{kLostHerdQuest, Status::New}}));
    // The request must carry the hearts held before the payment, and the server then takes 4. With
    // 20 hearts, the request would say 20 and 16 would be left.
    const int hearts = server().amount(server::Resource::Heart);
    player.tap(kStart);
    player.waitFor(SceneType::Game, 60);
    const std::vector<Json::Value> starts = server().requests(Command::QuestStart);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["data"]["quest_id"], kLostHerdQuest);
    EXPECT_EQ(starts[0]["data"]["heart"], hearts);
    EXPECT_EQ(starts[0]["data"]["friend_uuid"], "");
    EXPECT_EQ(server().amount(server::Resource::Heart), hearts - 4);
    EXPECT_EQ(server().account().sections["quests"][0]["status"], static_cast<int>(Status::UnderWay));
    // The quest is remembered as the played one, so that the popup can find it again when it is
    // next opened.
    EXPECT_EQ(CookieManager::sharedCookieManager()->GetPlayedQuestId(), kLostHerdQuest);
}

TEST_F(QuestsJourney, WithSixQuestsThePlayedOneIsScrolledIntoSight) {
    Seed seed = holding({{470000001, Status::New},
                         {470000002, Status::New},
                         {470000003, Status::New},
                         {470000004, Status::New},
                         {470000005, Status::New},
                         {470000006, Status::New}});
    const Player player = logIn(seed);
    // Stands for a return from battle. The last of the six is chosen, so neither the first place
    // in the list nor an unscrolled view could pass for the right result.
    CookieManager::sharedCookieManager()->SetQuestId(470000006);
    player.open(PopupType::Quest);
    player.settle();
    EXPECT_EQ(popup()->getSelectedQuest()->id, 470000006);
    const engine::Node* item = Target(Picture{"quest_list_bg_normal.png"}).findAll().front();
    const engine::ScrollView* list = nullptr;
    // Climbs from a row of the list through its parents and stops at the nearest scroll view,
    // which is the list that holds it.
    for (const engine::Node* above = item; above && !list; above = above->getParent()) {
        list = dynamic_cast<const engine::ScrollView*>(above);
    }
    ASSERT_NE(list, nullptr);
    EXPECT_FLOAT_EQ(list->getContentOffset().y, 0);  // At its bottom.
    // Opening the popup uses up the remembered quest, so it does not decide the selection a second
    // time.
    EXPECT_EQ(CookieManager::sharedCookieManager()->GetPlayedQuestId(), 0);
    saveScreenshot("quests-six");
}

}  // namespace
