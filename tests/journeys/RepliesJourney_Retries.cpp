// A request of a hero's, a war machine's or the forge's growth that is lost on the way: the box's OK sends it again
// and its reply lands on the screen that waited; its Cancel leads to the title, and nothing is left waiting when the
// player comes back to the lobby.
#include <algorithm>

#include "data/social/ChatManager.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Forge.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

constexpr int kAle = 161004001;
constexpr int kBallista = 120101001;

constexpr TextId kLevelUpAction{6976};
constexpr TextId kFeed{6958};
constexpr TextId kUpgrade{8713};
constexpr TextId kMake{9307};

const Picture kWarriorTab{"team_unitlist_tab_warrior.png"};
const Picture kAleIcon{"item_mead_1.png"};
const Picture kLevelUpBadge{"tank_levelup.png"};

using Steps = std::function<void(const Player&)>;

struct Workshop {
    const char* name;
    Seed seed;
    Command command;
    Steps reach;  // To the screen, with everything chosen.
    Steps send;
    Steps landed;  // Waits for what the screen shows of the reply.
};

const Workshop kWorkshops[] = {
    {"Feeding",
     {.gold = 1000, .things = {kAle}},
     Command::UseExpItem,
     [](const Player& player) {
         player.goTo(SceneType::Inventory);
         player.tap(kWarriorTab);
         player.tap(kLevelUpAction);
         player.tap(kAleIcon);
     },
     [](const Player& player) { player.tap(kFeed); },
     [](const Player& player) { player.waitFor(PopupType::ResultLevelUp); }},
    {"WarMachineLevelUp",
     {.level = 10,
      .gold = 1'000'000,
      .more =
          [](server::World&, server::Account& account) {
              std::ranges::find(account.things, kBallista, &server::Thing::templateId)->level = 4;
          }},
     Command::LevelUp,
     [](const Player& player) {
         TeamUIManager::sharedTeamUIManager()->selectTankTemplateID(kBallista);
         player.goTo(SceneType::TeamSettingTank);
     },
     [](const Player& player) {
         player.tap(kUpgrade);
         player.tap(kUpgrade);
     },
     [](const Player& player) { player.waitFor(kLevelUpBadge); }},
    {"Forge", forge::seedForTheSword(), Command::Manufacture,
     [](const Player& player) { player.goTo(SceneType::Forge); }, [](const Player& player) { player.tap(kMake); },
     [](const Player& player) { player.waitFor(PopupType::Acquire); }},
};

class RetriesJourney : public Journey, public testing::WithParamInterface<Workshop> {
protected:
    /// Sends the request of the row with the server losing it, and waits for the box that offers to send it again.
    Player loseTheRequest() {
        const Workshop& row = GetParam();
        const Player player = logIn(row.seed);
        row.reach(player);
        server().arrange(row.command, {.loseRequest = true});
        row.send(player);
        player.waitFor("Cancel");
        return player;
    }
};

INSTANTIATE_TEST_SUITE_P(Lost, RetriesJourney, testing::ValuesIn(kWorkshops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(RetriesJourney, ARequestSentAgainLandsOnTheScreenThatWaited) {
    const Player player = loseTheRequest();
    player.tap("OK");
    GetParam().landed(player);
    const std::vector<Json::Value> received = server().requests(GetParam().command);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_FALSE(received[0]["resend"].asBool());
    EXPECT_TRUE(received[1]["resend"].asBool());
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
}

TEST_P(RetriesJourney, ACancelledRetryLeavesNothingWaitingInTheLobby) {
    const Player player = loseTheRequest();
    player.tap("Cancel");
    player.waitFor(SceneType::Title);
    player.goTo(SceneType::MainLobby);
    player.settle();
    EXPECT_TRUE(SceneManager::sharedSceneManager()->getCurrentScene()->isEnable());
    EXPECT_FALSE(ChatManager::sharedChatManager()->IsChatPaused());
    EXPECT_FALSE(player.seesNetworkBox());
    EXPECT_EQ(server().requests(GetParam().command).size(), 1u) << "nothing sent again";
    // The screen, entered again, takes the same request and shows its reply.
    GetParam().reach(player);
    GetParam().send(player);
    GetParam().landed(player);
}
