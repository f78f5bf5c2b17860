// Screens around the lobbies that wait on a reply asked for in the background, which shows no box of its own: when
// the reply is refused, comes without its data or is lost, the player is told, and the screen can ask again.
#include <string>

#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "support/Journey.h"

namespace {

using LobbiesRepliesJourney = Journey;

constexpr int kWarrior = 110101011;
constexpr TextId kHeroesTab{56002};

int stateOfTheWarrior() {
    return GameDataManager::sharedGameDataManager()->getCollectionState(kWarrior);
}

}  // namespace

// The book's heroes tab, chosen as it opened, was disabled for good when its states did not come: its sets all read
// as unfinished, nothing said why, and only the other tab could ask again.
TEST_F(LobbiesRepliesJourney, TheCollectionBookWhoseStatesDidNotComeSaysSoAndItsTabAsksAgain) {
    struct Case {
        const char* what;
        server::Mishap mishap;
    };
    const int reply = replyNumber(Command::CollectionUnitInfo);
    const Case cases[] = {
        {"without-data", {.text = fmt::format(R"({{"cmd": {}, "error": 0}})", reply)}},
        {"without-the-sets",
         {.text = fmt::format(R"({{"cmd": {}, "error": 0, "data": {{"collection_list": []}}}})", reply)}},
        {"refused", {.error = server::Error::Internal}},
        {"lost", {.loseRequest = true}},
    };
    const Player player = logIn({.level = 20});
    expectInLog("lacks");
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.what);
        GameDataManager::sharedGameDataManager()->AddCollectionInfo(kWarrior, 0);
        const std::size_t sent = server().countRequests(Command::CollectionUnitInfo);
        server().arrange(Command::CollectionUnitInfo, refusal.mishap);
        player.open(PopupType::Collection);
        player.waitUntil([&] { return server().countRequests(Command::CollectionUnitInfo) > sent; }, "the states");
        player.waitFor(PopupType::Message);
        player.settle();
        EXPECT_EQ(stateOfTheWarrior(), 0);
        EXPECT_FALSE(player.sees(Target(Picture{"hero_warrior_1.png"}))) << "no set drawn from states never told";
        saveScreenshot(std::string("collection-states-") + refusal.what);
        player.pressBack();
        player.skipDialogues();
        player.settle();
        ASSERT_TRUE(player.sees(PopupType::Collection));

        player.tap(kHeroesTab);
        player.waitUntil([] { return stateOfTheWarrior() > 0; }, "the states asked for again");
        player.settle();
        EXPECT_EQ(server().countRequests(Command::CollectionUnitInfo), sent + 2);
        EXPECT_TRUE(player.sees(Target(Picture{"hero_warrior_1.png"})));
        EXPECT_FALSE(player.sees(PopupType::Message));
        player.pressBack();
        player.settle();
        ASSERT_FALSE(player.sees(PopupType::Collection));
    }
}
