/*
 * Checks the siege ranking lists and the end of a season, with four players whose scores are
 * written straight into their accounts. The ranking is asked for by command, while the season's
 * result comes with the GetData reply. Moving m_now past the end of the tally makes the season
 * end, and the next GetData then tells the result and mails the reward.
 */
#include "server/families/Siege.h"
#include "server/model/Seasons.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kHonour = 160609001;

class ServerSiegeStandings : public ServerTest {
protected:
    ServerSiegeStandings() {
        // The scores give Bjorn 1900, the player 1200, Ulf 300 and Halla none.
        for (const auto& [device, name, score] :
             {std::tuple{"b", "Bjorn", 1900}, std::tuple{"c", "Ulf", 300}, std::tuple{"d", "Halla", 0}}) {
            logIn(device, name);
            m_service->edit([&](World& world) {
                Account& account = *world.findAccountByName(name);
                siegeOf(account)["score"] = score;
                // Friends are stored by account id, so the ids are kept for the friend list below.
                m_uuids[name] = account.uuid;
            });
        }
        // The player logs in last, so that the tests' requests come from this account and not from
        // one of the others.
        logIn();
        withAccount([this](World&, Account& account) {
            siegeOf(account)["score"] = 1200;
            account.sections["friends"].append(m_uuids["Ulf"]);
            account.sections["friends"].append(m_uuids["Halla"]);
        });
    }

    Json::Value ranking(const char* type) { return send(Command::WarfareGetRankInfo, object({{"list_type", type}})); }

    Json::Value seasonOnLogin() { return send(Command::GetData)["data"]["warfare_reward"]; }

    std::map<std::string, std::string> m_uuids;
};

TEST_F(ServerSiegeStandings, BothListsComeWithEitherRequestAndFriendsIncludeThePlayer) {
    const Json::Value reply = ranking("FRIEND")["data"];
    ASSERT_EQ(reply["list"].size(), 3u);  // Without points there is no place.
    EXPECT_EQ(reply["list"][0]["name"], "Bjorn");
    EXPECT_EQ(reply["list"][1]["name"], "Astrid");
    EXPECT_EQ(reply["list"][1]["rank"], 2);
    EXPECT_EQ(reply["list"][2]["score"], 300);
    // Halla is a friend but has no points, and Bjorn has points but is no friend, so neither is
    // listed here.
    ASSERT_EQ(reply["friends_info"].size(), 2u);
    EXPECT_EQ(reply["friends_info"][0]["name"], "Astrid");
    EXPECT_EQ(reply["friends_info"][1]["name"], "Ulf");
    // Friends keep their place in the whole field: Ulf is second in this list but still ranked 3.
    EXPECT_EQ(reply["friends_info"][1]["rank"], 3);
    EXPECT_EQ(reply["myinfo"]["score"], 1200);
    EXPECT_EQ(reply["myinfo"]["rank"], 2);
    // The type does not change the reply, yet an unknown one is refused.
    EXPECT_EQ(ranking("ALL")["data"], reply);
    EXPECT_EQ(errorOf(ranking("GUILD")), Error::Malformed);
}

TEST_F(ServerSiegeStandings, AnEndedSeasonIsToldOnceAndItsRewardMailed) {
    const Json::Value first = seasonOnLogin();
    EXPECT_FALSE(first.isMember("info"));
    const Millis tally = first["reward_reset_time"]["WARFARE"]["start_time"].asInt64();
    EXPECT_EQ(tally, startOfTally(m_now));
    // The last moment of the tally still belongs to the season; it ends exactly at tally +
    // kTallyLength.
    m_now = tally + kTallyLength - 1;
    EXPECT_FALSE(seasonOnLogin().isMember("info"));

    m_now = tally + kTallyLength;
    const Json::Value ended = seasonOnLogin();
    ASSERT_TRUE(ended.isMember("info"));
    EXPECT_EQ(ended["info"]["score"], 1200);
    EXPECT_EQ(ended["info"]["rank"], 2);
    // Only players with points are counted, so Halla is left out of the total.
    EXPECT_EQ(ended["info"]["total"], 3);
    EXPECT_GT(ended["info"]["warfare_id"].asInt(), 0);
    // The reply already names the next tally, one week after the start of the last.
    EXPECT_EQ(ended["reward_reset_time"]["WARFARE"]["start_time"].asInt64(), tally + kWeek);
    withAccount([](World&, Account& account) {
        const Json::Value& mail = account.sections["mail"];
        ASSERT_EQ(mail.size(), 1u);
        EXPECT_EQ(mail[0]["template_id"], kHonour);
        EXPECT_GT(mail[0]["count"].asInt(), 0);
    });
    // Asking again at the same time brings no second result.
    EXPECT_FALSE(seasonOnLogin().isMember("info"));
}

TEST_F(ServerSiegeStandings, APlayerWithoutPointsHasNoSeasonToEnd) {
    withAccount([](World&, Account& account) { siegeOf(account)["score"] = 0; });
    const Millis tally = seasonOnLogin()["reward_reset_time"]["WARFARE"]["start_time"].asInt64();
    m_now = tally + kTallyLength;
    EXPECT_FALSE(seasonOnLogin().isMember("info"));
    // Without points the season's end sends no reward either, so the mail stays empty.
    withAccount([](World&, Account& account) { EXPECT_TRUE(account.sections["mail"].empty()); });
}

}  // namespace
}  // namespace server
