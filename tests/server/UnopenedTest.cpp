/*
 * Logs in and checks, through the server's replies, what the temple lobby is told before and after
 * a cheat command clears a floor.
 */
#include "server/model/Developers.h"
#include "support/ServerTest.h"

namespace server {
namespace {

struct UnopenedTest : ServerTest {
    UnopenedTest() { logIn(); }
};

TEST_F(UnopenedTest, TheLobbiesQuestionsAboutUnopenedModesAreAnsweredEmpty) {
    const Json::Value temple = send(Command::TempleInfo);
    EXPECT_EQ(errorOf(temple), Error::None);
    EXPECT_TRUE(temple["data"]["sanctuary_info"].empty());
}

TEST_F(UnopenedTest, TheTempleKnowsTheFloorsThatTheConsoleCleared) {
    withAccount([](World&, Account& account) { allowCheats(account); });
    send(Command::CheatTemple, object({{"floor", 3}, {"class", 2}}));
    const Json::Value floors = send(Command::TempleInfo)["data"]["sanctuary_info"];
    // The command named class 2, yet floor 3 counts as cleared for class 1 too.
    EXPECT_EQ(floors["1"]["3"]["star"].asInt(), 1);
    EXPECT_EQ(floors["2"]["3"]["star"].asInt(), 1);
}

}  // namespace
}  // namespace server
