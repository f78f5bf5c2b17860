/*
 * Sends commands to a server and checks its answers on account deletion, the push option, the
 * saved party, blocks and events. Time is the fixture's m_now, which the tests move by hand.
 * Commands go through send, while withAccount and edit change the stored world directly. Whether
 * something was really stored is mostly seen from the data of the next login.
 */
#include "server/model/Events.h"
#include "server/model/Sanctions.h"
#include "support/ServerTest.h"

namespace server {
namespace {

class AccountCareTest : public ServerTest {
protected:
    // The tables hold one character and one tank, and the tests start with a logged-in account.
    AccountCareTest()
        : ServerTest({{"character", R"([{"id": 110101011, "type": 1, "class": 1, "tier": 1}])"},
                      {"tank", R"([{"id": 120101001, "class": 1}])"}}) {
        logIn();
    }

    Json::Value confirmDeletion(const Json::Value& key) {
        return send(Command::UnregLast, object({{"action_key", key}}));
    }
};

TEST_F(AccountCareTest, DeletionNeedsTheFreshKeyOfItsFirstStep) {
    EXPECT_EQ(errorOf(confirmDeletion("")), Error::NotAllowed);
    // The first step hands out the key that the second must bring back. After a wrong guess and an
    // hour's wait this one is no longer accepted.
    const Json::Value stale = send(Command::UnregAttention)["data"]["action_key"];
    EXPECT_EQ(errorOf(confirmDeletion("guess")), Error::NotAllowed);
    m_now += kHour;
    EXPECT_EQ(errorOf(confirmDeletion(stale)), Error::NotAllowed);

    // A new key used at once succeeds. It also ends the session, so the next command is refused
    // until a new login.
    EXPECT_EQ(errorOf(confirmDeletion(send(Command::UnregAttention)["data"]["action_key"])), Error::None);
    EXPECT_EQ(errorOf(send(Command::EventInfo)), Error::SessionInvalid);
    EXPECT_EQ(errorOf(logIn("another device", "Astrid")), Error::None);
}

TEST_F(AccountCareTest, ThePushOptionComesBackWithTheGameData) {
    // The field is missing until an option has been set, so a client cannot count on it. A value
    // of 9 is refused and 3 is kept.
    EXPECT_FALSE(logIn()["data"].isMember("option_push"));
    EXPECT_EQ(errorOf(send(Command::SetPushNotification, object({{"option", 9}}))), Error::Malformed);
    send(Command::SetPushNotification, object({{"option", 3}}));
    EXPECT_EQ(logIn()["data"]["option_push"], 3);
}

TEST_F(AccountCareTest, OnlyOwnedThingsCanBeSavedAsTheParty) {
    Json::Value recruit;
    // Grants the hero directly in the stored account and notes the unique id it received.
    withAccount(
        [&](World& world, Account& account) { recruit = Inventory(world, account).grant(110101011)[0]["unique_id"]; });
    const Json::Value tank = logIn()["data"]["bucket"][0];
    // One foreign id makes the whole list fail. An empty string is no error: it marks an empty
    // place and is left out of what is stored.
    EXPECT_EQ(errorOf(send(Command::SaveBucket, array({tank, "a stranger"}))), Error::NotFound);
    send(Command::SaveBucket, array({tank, recruit, ""}));
    EXPECT_EQ(logIn()["data"]["bucket"], array({tank, recruit}));
}

TEST_F(AccountCareTest, ABlockStopsCommandsAndLoginsUntilItEnds) {
    withAccount([&](World&, Account& account) { impose(account, Block::Game, m_now, m_now + kDay, "rude"); });
    // A blocked command reports no error. Instead its data names a block code, and under that code
    // stands the reason. The option is not saved, as the login after the block shows.
    const Json::Value blocked = send(Command::SetPushNotification, object({{"option", 3}}));
    EXPECT_EQ(errorOf(blocked), Error::None);
    EXPECT_EQ(blocked["data"][blocked["data"]["block_code"].asString()]["reason"], "rude");

    const Json::Value refused = logIn();
    EXPECT_EQ(errorOf(refused), Error{110});
    EXPECT_EQ(refused["errorData"]["name"], "Astrid");

    // The end is exclusive: at exactly one day the block is over.
    m_now += kDay;
    const Json::Value welcome = logIn();
    EXPECT_EQ(errorOf(welcome), Error::None);
    EXPECT_FALSE(welcome["data"].isMember("option_push"));

    withAccount([](World&, Account& account) { setStanding(account, Standing::Restricted); });
    EXPECT_EQ(errorOf(logIn()), Error{139});
}

TEST_F(AccountCareTest, AnEventIsListedOnlyWhileItRuns) {
    m_service->edit([&](World& world) {
        // The event runs from its start, inclusive, to its end, exclusive, so it is listed at
        // exactly one hour and gone at exactly two.
        scheduleEvent(world, EventType::BonusGold, m_now + kHour, m_now + 2 * kHour, object({{"bonus_rate", 50}}));
    });
    EXPECT_TRUE(send(Command::EventInfo)["data"]["event"].empty());
    m_now += kHour;
    // Events are keyed by the number of their type as text, "5" for bonus gold. This command lists
    // them under "event_info", the other under "event".
    EXPECT_EQ(send(Command::EnterGameInfo)["data"]["event_info"]["5"]["bonus_rate"], 50);
    m_now += kHour;
    EXPECT_TRUE(send(Command::EventInfo)["data"]["event"].empty());
}

TEST_F(AccountCareTest, EachEveningHasAHotTimeThatAScheduledEventOfItsKindReplaces) {
    // 20:00 by the server's calendar on a Monday, which has more gold.
    m_now = startOfWeek(m_now) + 20 * kHour;
    const Json::Value monday = send(Command::EventInfo)["data"]["event"];
    ASSERT_EQ(monday.size(), 1u);
    EXPECT_EQ(monday["5"]["bonus_rate"], 50);
    EXPECT_EQ(monday["5"]["edate"].asInt64(), m_now + 2 * kHour);
    EXPECT_FALSE(monday["5"]["hottime_title"].asString().empty());

    // Overlaps the evening's event of the same type. The scheduled rate of 100 replaces the 50
    // instead of adding to it or appearing beside it.
    m_service->edit([&](World& world) {
        scheduleEvent(world, EventType::BonusGold, m_now, m_now + kHour, object({{"bonus_rate", 100}}));
    });
    EXPECT_EQ(send(Command::EventInfo)["data"]["event"]["5"]["bonus_rate"], 100);
    // 22:00, when both have ended: the scheduled one at 21:00, the hot time now.
    m_now += 2 * kHour;
    EXPECT_TRUE(send(Command::EventInfo)["data"]["event"].empty());
    // From 22:00 another 22 hours lead to 20:00 on Tuesday.
    m_now += kDay - 2 * kHour;  // Tuesday evening: more experience for heroes.
    EXPECT_EQ(send(Command::EventInfo)["data"]["event"].getMemberNames(), std::vector<std::string>{"4"});
}

}  // namespace
}  // namespace server
