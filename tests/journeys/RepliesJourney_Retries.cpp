// A request of a hero's, a war machine's or the forge's growth, of the mailbox or of the friends that is lost on the
// way: the box's OK sends it again and its reply lands on the screen or popup that waited; its Cancel leads to the
// title, nothing is left waiting when the player comes back to the lobby, and the screen, reached again, takes the
// same request.
#include <algorithm>

#include "data/social/ChatManager.h"
#include "scenes/units/TeamUIManager.h"
#include "server/model/Populace.h"
#include "support/Forge.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

constexpr int kAle = 161004001;
constexpr int kBallista = 120101001;

constexpr TextId kLevelUpAction{6976};
constexpr TextId kFeed{6958};
constexpr TextId kUpgrade{8713};
constexpr TextId kMake{9307};

constexpr int kGold = 160601001;
constexpr int kPastTheArena = 30;
constexpr TextId kReceive{81102};
constexpr TextId kMailboxEmpty{81103};
const Picture kGift{"friends_func_icon_gift.png"};

void postMail(server::World& world, server::Account& account) {
    Json::Value mail(Json::objectValue);
    mail["template_id"] = kGold;
    mail["count"] = 500;
    mail["ment"] = "A gift from the jarl";
    mail["sent_at"] = world.now();
    account.sections["mail"].append(mail);
}

void befriending(server::World& world, server::Account& account) {
    for (server::Account* other : server::seedPopulace(world)) {
        if (other->name != "Dagny") continue;
        account.sections["friends"].append(other->uuid);
        other->sections["friends"].append(account.uuid);
    }
}

const Picture kWarriorTab{"team_unitlist_tab_warrior.png"};
const Picture kAleIcon{"item_mead_1.png"};
const Picture kLevelUpBadge{"tank_levelup.png"};

using Steps = std::function<void(const Player&)>;

struct Lost {
    const char* name;
    Seed seed;
    Command command;
    Steps reach;  // To the screen, with everything chosen.
    Steps send;
    Steps landed;  // Waits for what the screen shows of the reply.
};

const Lost kLost[] = {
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
    {"MailList",
     {.more = postMail},
     Command::MailList,
     [](const Player&) {},
     [](const Player& player) { player.open(PopupType::Mailbox); },
     [](const Player& player) { player.waitFor(Target("A gift from the jarl")); }},
    {"MailClaim",
     {.more = postMail},
     Command::MailReward,
     [](const Player& player) {
         player.open(PopupType::Mailbox);
         player.waitFor(Target("A gift from the jarl"));
     },
     [](const Player& player) { player.tap(kReceive); },
     [](const Player& player) { player.waitFor(kMailboxEmpty); }},
    {"Gift",
     {.level = 20, .stage = kPastTheArena, .more = befriending},
     Command::FriendPresentSend,
     [](const Player& player) {
         PopupManager::sharedPopupManager()->setFriendWindowTap(0);
         player.open(PopupType::Friend);
         player.waitFor(Target("Dagny"));
     },
     [](const Player& player) { player.tap(kGift); },
     [](const Player& player) { player.waitFor(Target("29/30")); }},
};

class RetriesJourney : public Journey, public testing::WithParamInterface<Lost> {
protected:
    /// Sends the request of the row with the server losing it, and waits for the box that offers to send it again.
    Player loseTheRequest() {
        const Lost& row = GetParam();
        const Player player = logIn(row.seed);
        row.reach(player);
        server().arrange(row.command, {.loseRequest = true});
        row.send(player);
        player.waitFor("Cancel");
        return player;
    }
};

INSTANTIATE_TEST_SUITE_P(Lost, RetriesJourney, testing::ValuesIn(kLost),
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
