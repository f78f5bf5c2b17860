/*
 * Plays the arena through server commands: a search picks an opponent and takes a point, a start
 * hands out the play key, and a result reports the outcome under that key and moves score and
 * streak. The fixture logs in one player with a team of seven and known amounts of each currency,
 * so that prices can be checked exactly. Standings live in the account's arena section, the team
 * in arena_deck. Further tests cover the ranking, challenges outside the standings, and the
 * season's close, which is reached by moving the shared clock m_now.
 */
#include "server/model/Seasons.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kHeroes = 7;
constexpr int kRematchPrice = 200;

class ServerArena : public ServerTest {
protected:
    ServerArena() {
        logIn();
        withAccount([](World&, Account& account) {
            account.resources[Resource::ArenaPoint] = 10;
            account.resources[Resource::Gold] = 1000;
            account.resources[Resource::Diamond] = 100;
        });
        Json::Value deck = array();
        // Builds the ids 110101011 to 110107011, one hero for each class from 1 to 7; what give
        // answers for each goes into the team.
        for (int heroClass = 1; heroClass <= kHeroes; ++heroClass) deck.append(give(110100011 + heroClass * 1000));
        withAccount([&](World&, Account& account) { account.sections["arena_deck"] = deck; });
    }

    Json::Value arena() {
        Json::Value section;
        // Copies the section out, so changing the answer does not reach the account.
        withAccount([&](World&, Account& account) { section = account.sections["arena"]; });
        return section;
    }

    Json::Value match() { return send(Command::ArenaMatch); }

    /// A match fought to its end; answers the result's reply.
    Json::Value fight(const std::string& result, bool keep = false) {
        // The search's own reply is dropped, because the key that the result needs comes from the
        // start. A search takes a point, so the fixture's ten points bound how often a test can
        // call this.
        match();
        const Json::Value started = send(Command::ArenaStart);
        return send(Command::ArenaResult,
                    object({{"play_key", started["data"]["play_key"]}, {"result", result}, {"keep_relay_win", keep}}));
    }
};

TEST_F(ServerArena, ASearchFacesAChampionOfSevenHeroesAndCostsAnArenaPoint) {
    const Json::Value reply = match();
    ASSERT_EQ(errorOf(reply), Error::None);
    const Json::Value& data = reply["data"];
    EXPECT_TRUE(data["is_first_arena"].asBool());
    EXPECT_EQ(data["unit"].size(), 7u);
    EXPECT_FALSE(data["play_key"].asString().empty());
    EXPECT_GT(data["enemyscore"].asInt(), 0);
    EXPECT_EQ(amountOf(Resource::ArenaPoint), 9);

    // With no point left the search itself is refused, before there is an opponent.
    setAmount(Resource::ArenaPoint, 0);
    EXPECT_EQ(errorOf(match()), Error{141});
}

TEST_F(ServerArena, AnotherOpponentCostsGoldAndIsSomeoneElse) {
    const std::string first = match()["data"]["uuid"].asString();
    const Json::Value again = send(Command::ArenaRematch);
    ASSERT_EQ(errorOf(again), Error::None);
    EXPECT_NE(again["data"]["uuid"].asString(), first);
    EXPECT_EQ(amountOf(Resource::Gold), 1000 - kRematchPrice);
}

TEST_F(ServerArena, WinsBuildAStreakThatALossEndsUnlessItIsKeptForDiamonds) {
    const Json::Value won = fight("win")["data"];
    EXPECT_EQ(won["score"], 1020);
    EXPECT_EQ(won["relay_win_count"], 1);
    fight("win");
    EXPECT_EQ(arena()["relay"], 2);
    // This search is not fought to a result, so play_count below ends at 4: two wins and two
    // losses.
    EXPECT_FALSE(match()["data"]["is_first_arena"].asBool());

    // Ten diamonds for each win of the streak.
    const Json::Value kept = fight("lose", true)["data"];
    EXPECT_EQ(kept["relay_win_count"], 2);
    EXPECT_EQ(kept["max_relay_win_count"], 2);
    // A streak of two at ten each takes 20 and leaves 80. The next loss is not kept, so it takes
    // nothing and the streak falls to 0, while the best streak stays 2.
    EXPECT_EQ(amountOf(Resource::Diamond), 100 - 20);

    const Json::Value lost = fight("lose")["data"];
    EXPECT_EQ(lost["relay_win_count"], 0);
    EXPECT_EQ(lost["max_relay_win_count"], 2);
    EXPECT_EQ(lost["play_count"], 4);
    EXPECT_EQ(amountOf(Resource::Diamond), 80);
}

TEST_F(ServerArena, ADoubleKnockOutKeepsThePlayKeyForTheResultThatFollows) {
    match();
    const std::string key = send(Command::ArenaStart)["data"]["play_key"].asString();
    const Json::Value twice = object({{"play_key", key}, {"result", "double"}});
    EXPECT_EQ(send(Command::ArenaResult, twice)["data"]["result"], "double");
    // A double knock-out can be reported again under the same key. The win below uses the key up,
    // and reporting that win once more is refused.
    EXPECT_EQ(errorOf(send(Command::ArenaResult, twice)), Error::None);
    const Json::Value result = send(Command::ArenaResult, object({{"play_key", key}, {"result", "win"}}));
    EXPECT_EQ(errorOf(result), Error::None);
    EXPECT_NE(errorOf(send(Command::ArenaResult, object({{"play_key", key}, {"result", "win"}}))), Error::None);
}

TEST_F(ServerArena, TheRankingListsEveryoneWithPointsOrOnlyFriends) {
    fight("win");
    const Json::Value all = send(Command::ArenaList, object({{"list_type", "ALL"}}))["data"];
    EXPECT_EQ(all["total"], 7) << "six champions and the player";
    EXPECT_EQ(all["list"][0]["name"], "Sigrun");
    EXPECT_EQ(all["myinfo"]["score"], 1020);
    // With 1020 points the player ranks behind four of the six champions.
    EXPECT_EQ(all["myinfo"]["rank"], 5);

    const Json::Value friends = send(Command::ArenaList, object({{"list_type", "FRIEND"}}))["data"];
    // The fixture gives the player no friends, so this list holds just the player.
    ASSERT_EQ(friends["list"].size(), 1u);
    EXPECT_EQ(friends["list"][0]["name"], "Astrid");
}

TEST_F(ServerArena, AChallengeNeedsSomeoneElseWithAnArenaTeam) {
    std::string champion;
    std::string me;
    match();
    withAccount([&](World& world, Account& account) {
        // Hakon has to be in the world by now, because the lookup's result is dereferenced at
        // once.
        champion = world.findAccountByName("Hakon")->uuid;
        me = account.uuid;
    });
    EXPECT_EQ(send(Command::ArenaChallengeMatch, object({{"enemy_uuid", champion}}))["data"]["name"], "Hakon");
    // An unknown uuid and the player's own get the same error.
    for (const std::string& nobody : {std::string{"nobody"}, me}) {
        EXPECT_EQ(errorOf(send(Command::ArenaChallengeMatch, object({{"enemy_uuid", nobody}}))), Error{138});
    }
}

TEST_F(ServerArena, AChallengeAfterAStageIsWonForTheArenaStagesPrize) {
    send(Command::ArenaEncounterMatch);
    const std::string key = send(Command::ArenaEncounterStart)["data"]["play_key"].asString();
    const int gold = amountOf(Resource::Gold);
    const Json::Value reply =
        send(Command::ArenaEncounterResult, object({{"play_key", key}, {"result", "win"}}))["data"];
    EXPECT_EQ(reply["encount"], 2);
    EXPECT_EQ(reply["stage_reward"]["template_id"], 160601001);
    EXPECT_EQ(amountOf(Resource::Gold), gold + 500);
    EXPECT_FALSE(arena().isMember("score")) << "a challenge changes no standing";
}

TEST_F(ServerArena, EveryFifthWonStageOfAnArenaFighterBringsAChallenger) {
    // Wins stage 1 once and tells whether the reply carries encount, the sign that a challenger
    // has come.
    const auto winStage = [this] {
        const Json::Value started = send(Command::SingleStart, object({{"stage", 1}}));
        const Json::Value reply = send(
            Command::SingleResult, object({{"play_key", started["data"]["play_key"]}, {"stage", 1}, {"is_win", true}}));
        EXPECT_EQ(errorOf(reply), Error::None);
        return reply["data"].isMember("encount");
    };
    // Answers which wins brought a challenger, numbered from 1 within this call.
    const auto challengesIn = [&](int wins) {
        std::vector<int> challenged;
        for (int win = 1; win <= wins; ++win) {
            if (winStage()) challenged.push_back(win);
        }
        return challenged;
    };
    EXPECT_TRUE(challengesIn(5).empty()) << "not before the first arena match";

    // Marks the player as an arena fighter directly, without spending a point or earning a score.
    withAccount([](World&, Account& account) { account.sections["arena"]["fought"] = true; });
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(challengesIn(10), (std::vector{5, 10}));
    EXPECT_EQ(errorOf(send(Command::ArenaEncounterMatch)), Error::None);

    withAccount([](World&, Account& account) { account.sections["arena_deck"] = array(); });
    EXPECT_TRUE(challengesIn(5).empty()) << "nor without an arena team";
}

TEST_F(ServerArena, TheArenaClosesWhileItsSeasonIsSettledAndTheNextLoginBringsTheRewardsOnce) {
    fight("win");
    // One minute into the tally the arena is shut. Adding the tally's length afterwards lands one
    // minute past its end.
    m_now = startOfTally(m_now) + kMinute;
    EXPECT_EQ(errorOf(match()), Error{140});

    m_now += kTallyLength;
    const Json::Value reward = logIn()["data"]["arena_reward"];
    EXPECT_EQ(reward["info"]["score"], 1020);
    EXPECT_EQ(reward["info"]["play_count"], 1);
    EXPECT_EQ(reward["info"]["total"], 7);
    EXPECT_EQ(reward["info"]["rank"], 5);
    ASSERT_EQ(reward["rewards"].size(), 1u) << "a rank only: too few matches and no streak of three";
    EXPECT_EQ(reward["rewards"][0], 410100004);
    // The first login after the tally handed the reward out, so a second one has none to bring.
    EXPECT_FALSE(logIn()["data"].isMember("arena_reward"));
    // A missing score would read as 0 here too, since jsoncpp turns null into 0.
    EXPECT_EQ(arena()["score"].asInt(), 0);
}

}  // namespace
}  // namespace server
