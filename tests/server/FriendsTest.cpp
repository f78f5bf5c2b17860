/*
 * Drives the friend commands through the test service and checks replies, error codes and the
 * friend data stored in the accounts. The fixture keeps two real players, Astrid and Rurik, and a
 * login decides for whom the next commands speak. Seeded players accept a request at once, while a
 * request between real players waits until the other logs in and answers. Tests reach behind the
 * commands with edit or withAccount to read or prepare stored state, and move m_now to start a new
 * day.
 */
#include <algorithm>

#include "server/model/Populace.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// Codes compared with errorOf below. A repeated request gives 11203 once the friendship exists,
// but 11204 while the first request is still unanswered.
constexpr Error kAlreadyFriends{11203};
constexpr Error kAlreadyAsked{11204};
constexpr Error kNoGiftsLeft{11205};
constexpr Error kAlreadyGifted{11206};
constexpr Error kTooManyFriends{11202};

class FriendsTest : public ServerTest {
protected:
    // Rurik logs in first so that his account exists when his id is looked up. The plain login
    // comes last, so each test begins speaking for Astrid.
    FriendsTest() {
        logIn("rival", "Rurik");
        rurik = uuidOf("Rurik");
        logIn();
        astrid = uuidOf("Astrid");
    }

    // Gives an empty string when no account bears the name.
    std::string uuidOf(const std::string& name) {
        std::string uuid;
        m_service->edit([&](World& world) {
            if (Account* account = world.findAccountByName(name)) uuid = account->uuid;
        });
        return uuid;
    }

    // Reads the stored section instead of asking by command, so either side of a friendship can be
    // checked whoever is logged in. The account must exist. A player without stored friends gives
    // a null value, whose size is 0.
    Json::Value friendsOf(const std::string& name) {
        Json::Value friends;
        m_service->edit([&](World& world) { friends = world.findAccountByName(name)->sections["friends"]; });
        return friends;
    }

    // The answer depends on who logged in last.
    Json::Value list() { return send(Command::FriendList)["data"]; }

    // The name must match exactly, case included. Empty rows give false.
    static bool names(const Json::Value& rows, const std::string& name) {
        return std::ranges::any_of(rows, [&](const Json::Value& row) { return row["name"].asString() == name; });
    }

    std::string astrid;
    std::string rurik;
};

TEST_F(FriendsTest, TheSeededPlayersAreMadeOnceWithAPartyAndALastLogin) {
    std::vector<std::string> first;
    m_service->edit([&](World& world) {
        for (Account* account : seedPopulace(world)) first.push_back(account->uuid);
    });
    // Stops the test on a wrong count, because the loop below indexes the collected ids.
    ASSERT_EQ(first.size(), populace().size());
    m_service->edit([&](World& world) {
        // A second seeding must hand back the same accounts in the same order. An equal id at each
        // index shows that none was made anew.
        const std::vector<Account*> again = seedPopulace(world);
        for (std::size_t index = 0; index < again.size(); ++index) EXPECT_EQ(again[index]->uuid, first[index]);
        Account& yngvar = *world.findAccountByName("Yngvar");
        EXPECT_TRUE(isSeeded(yngvar));
        EXPECT_EQ(yngvar.level, 45);
        EXPECT_LT(yngvar.lastLogin, m_now);
        EXPECT_EQ(yngvar.sections["arena_deck"].size(), 7u);
        EXPECT_EQ(Inventory(world, yngvar).bucket(yngvar.party()).size(), 8u);  // The war machine and seven heroes.
        // An account made by logging in must not pass for a seeded one, though both live in the
        // same world.
        EXPECT_FALSE(isSeeded(*world.findAccountByName("Astrid")));
    });
}

TEST_F(FriendsTest, ANewcomerIsGreetedWithRequestsOnceAndSeededPlayersAcceptAtOnce) {
    const Json::Value first = list();
    EXPECT_EQ(first["invite_friends"].size(), 3u);
    EXPECT_EQ(first["friends"].size(), 0u);
    // The badge counts the requests that wait for an answer, here the same three as in the list.
    EXPECT_EQ(send(Command::BadgeInfo)["data"]["cnt_friend"], 3);

    const std::string asker = first["invite_friends"][0]["uuid"].asString();
    EXPECT_EQ(send(Command::FriendResponse, object({{"friend_uuid", asker}, {"response", "Y"}}))["data"]["response"],
              "Y");
    // The id comes from the list fetched before any answer, so index 1 still means the second
    // asker. Of three requests one is accepted and one refused, which leaves one.
    const std::string refused = first["invite_friends"][1]["uuid"].asString();
    send(Command::FriendResponse, object({{"friend_uuid", refused}, {"response", "N"}}));
    const Json::Value after = list();
    EXPECT_EQ(after["invite_friends"].size(), 1u);
    ASSERT_EQ(after["friends"].size(), 1u);
    EXPECT_EQ(after["friends"][0]["uuid"], asker);
    EXPECT_GT(after["friends"][0]["lastLoginTime"].asDouble(), 0);
    // An answer uses the request up. A second answer finds nothing, even though the asker is now a
    // friend.
    EXPECT_EQ(errorOf(send(Command::FriendResponse, object({{"friend_uuid", asker}, {"response", "Y"}}))),
              Error::NotFound);

    const std::string saga = uuidOf("Saga");
    // Saga is seeded, so the request alone makes her a friend and no FriendResponse follows.
    EXPECT_EQ(send(Command::FriendRequest, object({{"friend_uuid", saga}}))["data"]["friend_request"], "success");
    EXPECT_TRUE(names(list()["friends"], "Saga"));
    EXPECT_EQ(errorOf(send(Command::FriendRequest, object({{"friend_uuid", saga}}))), kAlreadyFriends);
    // The accepted greeter and Saga make two; the refused greeter does not count.
    EXPECT_EQ(send(Command::GetData)["data"]["friends"].size(), 2u);
}

TEST_F(FriendsTest, ARequestBetweenPlayersWaitsForTheAnswerAndTheFriendshipHasTwoSides) {
    send(Command::FriendRequest, object({{"friend_uuid", rurik}}));
    EXPECT_EQ(errorOf(send(Command::FriendRequest, object({{"friend_uuid", rurik}}))), kAlreadyAsked);
    // An open request must not show up as a friendship on the asker's side.
    EXPECT_EQ(friendsOf("Astrid").size(), 0u);

    // The request can only be answered by the player it was sent to, so the session changes to
    // Rurik. His answer names Astrid, the asker.
    logIn("rival", "Rurik");
    EXPECT_TRUE(names(list()["invite_friends"], "Astrid"));
    send(Command::FriendResponse, object({{"friend_uuid", astrid}, {"response", "Y"}}));
    EXPECT_EQ(friendsOf("Astrid").size(), 1u);
    EXPECT_EQ(friendsOf("Rurik").size(), 1u);

    // Rurik deletes, yet Astrid's entry must go too, or she would keep a friend who no longer has
    // her.
    send(Command::FriendDelete, object({{"friend_uuid", astrid}}));
    EXPECT_EQ(friendsOf("Astrid").size(), 0u);
    EXPECT_EQ(friendsOf("Rurik").size(), 0u);
}

TEST_F(FriendsTest, GiftsGoOncePerFriendAndDayUpToTheLimit) {
    // A gift needs an accepted friendship, so Astrid asks, Rurik accepts, and Astrid logs in again
    // to be the giver.
    send(Command::FriendRequest, object({{"friend_uuid", rurik}}));
    logIn("rival", "Rurik");
    send(Command::FriendResponse, object({{"friend_uuid", astrid}, {"response", "Y"}}));
    logIn();

    const int before = amountOf(Resource::FriendPoint);
    const Json::Value gift = send(Command::FriendPresentSend, object({{"friend_uuid", rurik}}));
    ASSERT_EQ(errorOf(gift), Error::None);
    EXPECT_EQ(gift["data"]["resources"].size(), 1u);
    EXPECT_GT(amountOf(Resource::FriendPoint), before);
    EXPECT_EQ(list()["present_friends"][0]["friend_uuid"], rurik);
    EXPECT_EQ(errorOf(send(Command::FriendPresentSend, object({{"friend_uuid", rurik}}))), kAlreadyGifted);
    // Saga is not a friend yet, which is refused with another code than a second gift to the same
    // friend.
    EXPECT_EQ(errorOf(send(Command::FriendPresentSend, object({{"friend_uuid", uuidOf("Saga")}}))), Error::NotAllowed);

    send(Command::FriendRequest, object({{"friend_uuid", uuidOf("Saga")}}));
    // The gift to Rurik is the first entry, and the loop adds 29 more, numbered 1 to 29, to make
    // 30. None of them is Saga's id, so the next refusal comes from the count and not from an
    // earlier gift to her.
    withAccount([](World&, Account& account) {
        for (int gift = 1; gift < 30; ++gift) account.sections["friend_gifts"]["sent"].append(std::to_string(gift));
    });
    EXPECT_EQ(errorOf(send(Command::FriendPresentSend, object({{"friend_uuid", uuidOf("Saga")}}))), kNoGiftsLeft);

    // A day later both limits have lifted: Rurik was gifted yesterday, and yesterday's list was
    // full.
    m_now += kDay;
    EXPECT_EQ(errorOf(send(Command::FriendPresentSend, object({{"friend_uuid", rurik}}))), Error::None);
}

TEST_F(FriendsTest, NoOneBeyondTheFriendLimitIsAdded) {
    list();
    withAccount([](World&, Account& account) {
        // Fills the list with 30 made-up ids, f0 to f29. Saga would accept at once, so her request
        // would make the thirty-first friend.
        for (int friendship = 0; friendship < 30; ++friendship)
            account.sections["friends"].append("f" + std::to_string(friendship));
    });
    EXPECT_EQ(errorOf(send(Command::FriendRequest, object({{"friend_uuid", uuidOf("Saga")}}))), kTooManyFriends);
}

TEST_F(FriendsTest, SearchFindsByNameWhateverTheCaseAndRecommendationsLeaveOutFriendsAndRequests) {
    EXPECT_EQ(send(Command::FriendSearch, object({{"friend_name", "rURIK"}}))["data"]["search"]["uuid"], rurik);
    EXPECT_TRUE(send(Command::FriendSearch, object({{"friend_name", "Nobody"}}))["data"]["search"].isNull());
    // Players do not find themselves: the own name gives null, just like an unknown one.
    EXPECT_TRUE(send(Command::FriendSearch, object({{"friend_name", "Astrid"}}))["data"]["search"].isNull());

    // Keeps a copy of the rows, since the reply they come from is gone after this statement.
    const Json::Value greeters = list()["invite_friends"];
    send(Command::FriendRequest, object({{"friend_uuid", uuidOf("Njal")}}));
    const Json::Value recommended = send(Command::FriendRecommend)["data"]["recommend"];
    EXPECT_EQ(recommended.size(), 8u);
    EXPECT_FALSE(names(recommended, "Njal"));
    EXPECT_FALSE(names(recommended, "Astrid"));
    // Those whose requests still wait for Astrid's answer are left out as well.
    for (const Json::Value& greeter : greeters) EXPECT_FALSE(names(recommended, greeter["name"].asString()));
}

}  // namespace
}  // namespace server
