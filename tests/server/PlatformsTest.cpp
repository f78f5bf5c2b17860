/*
 * Checks how platform ids are linked to accounts: the answer to each kind of link, who owns an id
 * afterwards and the reward for a first link. link() sends the uuid of the current session, so
 * logging in as someone else changes whose account is meant. owner() asks who holds an id, and an
 * empty account_id means that nobody does.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kLinkRewardTank = 120114001;

struct PlatformsTest : ServerTest {
    PlatformsTest() { logIn(); }

    /// To the account of the session.
    Json::Value link(const std::string& platform, const std::string& id) {
        return send(Command::AddPlatform,
                    object({{"platform", platform}, {"platform_id", id}, {"accountUUID", m_session["uuid"]}}));
    }

    Json::Value owner(const std::string& platform, const std::string& id) {
        return send(Command::CheckPlatformUser, object({{"platform", platform}, {"platform_id", id}}))["data"];
    }
};

TEST_F(PlatformsTest, ALinkIsAddedChangedKeptOrRefusedByWhoseIdItIs) {
    // Another account takes an id first, so that one case below meets a foreign owner. The plain
    // logIn() then returns to the fixture's account.
    logIn("other-device", "Sigrun");
    ASSERT_EQ(link("GP", "gp-of-Sigrun")["data"]["result"], "ADD");
    logIn();

    struct Case {
        const char* platform;
        const char* id;
        const char* result;
    };
    // The order matters, as each case builds on the links before it. A first id is added, the same
    // id again overlaps, an id held by another account fails, and a new id replaces the old one.
    // The last case is added because FB has no link yet, whatever GP has.
    for (const Case& entry :
         {Case{"GP", "gp-of-Astrid", "ADD"}, Case{"GP", "gp-of-Astrid", "OVERLAP_PLATFORM"},
          Case{"GP", "gp-of-Sigrun", "FAIL"}, Case{"GP", "gp-second", "CHANGE"}, Case{"FB", "fb-of-Astrid", "ADD"}}) {
        EXPECT_EQ(link(entry.platform, entry.id)["data"]["result"], entry.result) << entry.id;
    }

    const Json::Value astrid = owner("GP", "gp-second");
    EXPECT_FALSE(astrid["account_id"].asString().empty());
    std::map<std::string, std::string> links;
    for (const Json::Value& entry : astrid["platforms"])
        links[entry["platform_type"].asString()] = entry["platform_id"].asString();
    EXPECT_EQ(links["GP"], "gp-second");
    EXPECT_EQ(links["FB"], "fb-of-Astrid");
    EXPECT_EQ(owner("GP", "gp-of-Astrid")["account_id"], "") << "the changed id is free again";
    // The failed attempt must not have moved the id away from its first owner.
    EXPECT_NE(owner("GP", "gp-of-Sigrun")["account_id"], astrid["account_id"]);
}

TEST_F(PlatformsTest, TheLinkRewardComesOnceAndOnlyAfterALink) {
    // Before a link the reply lacks the rewards member, so that is what is checked rather than an
    // error.
    EXPECT_FALSE(send(Command::SocialLoginTankReward)["data"].isMember("rewards"));
    link("GP", "gp-of-Astrid");
    EXPECT_TRUE(send(Command::SocialLoginTankReward)["data"].isMember("rewards"));
    EXPECT_EQ(countOf(kLinkRewardTank), 1);
    // Asking again gives nothing, and the tank count stays at 1.
    EXPECT_FALSE(send(Command::SocialLoginTankReward)["data"].isMember("rewards"));
    EXPECT_EQ(countOf(kLinkRewardTank), 1);
}

TEST_F(PlatformsTest, AnotherAccountsUuidCannotLinkAnId) {
    const Json::Value refused =
        send(Command::AddPlatform, object({{"platform", "GP"}, {"platform_id", "x"}, {"accountUUID", "someone-else"}}));
    EXPECT_EQ(errorOf(refused), Error::NotAllowed);
    // The refusal must also leave the id without an owner.
    EXPECT_EQ(owner("GP", "x")["account_id"], "");
}

}  // namespace
}  // namespace server
