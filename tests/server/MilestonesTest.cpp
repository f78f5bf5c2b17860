/*
 * Checks that a milestone's alarm comes in the reply to the command that passes it, using a
 * command enrolled here that adds six levels a call.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr Command kGainSixLevels{9990110};
const Enrolment kTraining({.rules = {{kGainSixLevels, [](Call& call) { call.account().level += 6; }}}});

using ServerMilestones = ServerTest;

TEST_F(ServerMilestones, AreRaisedByTheCommandThatPassesThem) {
    logIn();
    EXPECT_EQ(send(kGainSixLevels)["data"]["alarms"], array({620100001}));
    EXPECT_EQ(send(kGainSixLevels)["data"]["alarms"], array({620100002}));
    // These six levels pass no milestone, and the member is then left out rather than sent empty.
    EXPECT_FALSE(send(kGainSixLevels)["data"].isMember("alarms"));
}

}  // namespace
}  // namespace server
