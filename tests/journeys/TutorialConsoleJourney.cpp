/*
 * Drives the typed cheat console of a logged-in client against the test server and checks what
 * gets through. The right to cheat lies with the account on the server, while the client has
 * switches of its own, so the tests set the two apart to see what each one blocks. Text goes in
 * through the game manager, and the outcome is read from the server's log of requests or from the
 * client's state, usually after the traffic has settled. The last test applies the same pattern to
 * a replay request.
 */
#include "battle/session/GameManager.h"
#include "battle/session/ReplayManager.h"
#include "engine/net/NetworkActivity.h"
#include "net/NetworkManager.h"
#include "server/model/Developers.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"

namespace {

GameManager& game() {
    return *GameManager::sharedGameManager();
}

class TutorialConsoleJourney : public Journey {
protected:
    Player logInAsDeveloper() {
        // Both balances start at zero, so a later reading is exactly what the commands added.
        const Player player = logIn(
            {.gold = 0, .diamonds = 0, .more = [](server::World&, server::Account& account) { allowCheats(account); }});
        game().setCheatVersion(true);
        return player;
    }
};

TEST_F(TutorialConsoleJourney, EachCommandWaitsForTheReplyBeforeIt) {
    const Player player = logInAsDeveloper();
    game().setCheatText("GOLD 500;dia 5;super");
    EXPECT_TRUE(game().isCheatInput());
    EXPECT_FALSE(game().isSuper());
    // Until its reply has been handled, the gold is all that the server has heard of.
    ASSERT_TRUE(engine::waitForNetwork());
    EXPECT_EQ(server().requests(Command::CheatGold).size(), 1u);
    EXPECT_TRUE(server().requests(Command::CheatDiamond).empty());
    // "super" stands last in the line, so once it holds, the gold and diamond commands before it
    // have had their replies.
    player.waitUntil([] { return game().isSuper(); });
    EXPECT_EQ(server().amount(server::Resource::Gold), 500);
    EXPECT_EQ(server().amount(server::Resource::Diamond), 5);
}

TEST_F(TutorialConsoleJourney, WordsAreCountedAndReadInLowerCase) {
    const Player player = logInAsDeveloper();
    // "gold" lacks its amount and "gold 1 2" has a word too many, so neither may count as "gold
    // 1".
    for (const char* ignored : {"gold", "gold 1 2", "", " ; ", "nonsense 1", "ul 5 3", "start 1"}) {
        game().setCheatText(ignored);
    }
    player.settle();
    EXPECT_TRUE(server().requests(Command::CheatGold).empty());
    EXPECT_TRUE(server().requests(Command::CheatUnitLevelUp).empty());

    game().setCheatText("floor 4 2");
    player.settle();
    EXPECT_EQ(server().requests(Command::CheatTemple).at(0)["data"]["floor"], 4);
    game().setCheatText("RE 0A1B2C");
    EXPECT_EQ(NetworkManager::sharedNetworkManager()->getUUID(), "0a1b2c");
}

TEST_F(TutorialConsoleJourney, ACountFollowsAnIdAloneAndAStageIsCappedAtTheLast) {
    const Player player = logInAsDeveloper();
    game().setCheatText("au 110101011 3;au 110101011;ai 110101011 2 9;stage 99999");
    player.settle();
    const auto sent = [this](Command command) {
        std::vector<int> counts;
        for (const Json::Value& request : server().requests(command))
            counts.push_back(request["data"]["count"].asInt());
        return counts;
    };
    // The first "au" carries its count of 3, and the second, with the id alone, falls back to 1.
    EXPECT_EQ(sent(Command::CheatUnitGet), (std::vector{3, 1}));
    // Two numbers follow the id here, so neither the 2 nor the 9 is taken as the count.
    EXPECT_EQ(sent(Command::CheatGetItem), (std::vector{1}));
    ASSERT_EQ(server().requests(Command::CheatSetStage).size(), 1u);
    EXPECT_EQ(server().requests(Command::CheatSetStage)[0]["data"]["stage"], templates().globals().m_maxStage);
}

TEST_F(TutorialConsoleJourney, WithoutTheRightNothingIsSent) {
    const Player player = logIn();
    game().setCheatVersion(true);
    game().setCheatText("gold 500");
    player.settle();
    EXPECT_TRUE(server().requests(Command::CheatGold).empty());
}

TEST_F(TutorialConsoleJourney, EnteringWithoutTheRightSwitchesTheConsoleOff) {
    const Player player = logInAsDeveloper();
    server().edit([](server::World&, server::Account& account) { allowCheats(account, false); });
    // The client learns that the right is gone only by entering again.
    NetworkManager::sharedNetworkManager()->requestEnterGameInfo("", "");
    player.settle();
    EXPECT_FALSE(game().isEnableCheat());
    EXPECT_FALSE(game().isCheatVersion());

    // Only one switch goes back on, which must not be enough for "re" to change the id.
    game().setEnableCheat(true);
    game().setCheatText("re someone");
    EXPECT_NE(NetworkManager::sharedNetworkManager()->getUUID(), "someone");
}

TEST_F(TutorialConsoleJourney, AReplyWithoutAReplayStartsNothing) {
    const Player player = logIn();
    // The seed is a marker: a replay that started would not leave it at 7.
    ReplayManager::sharedInstance()->setRandomSeed(7);
    server().answerWith(Command::WarfareReplayData, R"({"replay": null, "is_win": true})");
    NetworkManager::sharedNetworkManager()->requestReplayData("key");
    player.settle();
    EXPECT_EQ(player.scene(), kBlankScene);
    EXPECT_EQ(ReplayManager::sharedInstance()->getRandomSeed(), 7);
}

}  // namespace
