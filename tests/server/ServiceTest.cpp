/*
 * Checks what the server does around every command: accounts and sessions, refusals, repeated
 * requests, hearts that grow back and inventory bookkeeping. Most tests call the service in
 * process with a small set of tables and a clock they move themselves. A command of the test's own
 * pays before it reads its input, which shows whether a late failure is undone. The last test
 * starts a real HTTPS server and connects to it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "server/Call.h"
#include "server/LocalServer.h"
#include "server/core/Secrets.h"
#include "support/ServerTest.h"

namespace server {
namespace {

constexpr int kSword = 160000010;
constexpr int kOre = 160000011;
constexpr int kRecruit = 110000001;

// A command of the test's own: it takes 500 gold and only then looks at the request.
constexpr Command kBuySword{9990010};
const Enrolment kSmithy({.rules = {{kBuySword, [](Call& call) {
                                        // Paying comes first on purpose: a count that cannot be
                                        // read then fails after the gold has been taken.
                                        call.pay(Resource::Gold, 500);
                                        call.reply["rewards"] =
                                            call.inventory().grant(kSword, call.request["count"].asInt());
                                    }}}});

const std::map<std::string, std::string> kTables{
    {"global", R"([{"id":1,"type":22,"value":5},{"id":990000081,"value":9999},{"id":990000082,"value":999},
                   {"id":990000084,"value":99},{"id":990000087,"value":99},{"id":990000090,"value":99}])"},
    {"user_level", R"([{"id":1,"type":1,"save_heart":10,"save_battlepoint":5,"save_arenapoint":5}])"},
    {"item", R"([{"id":160000001,"type":6,"class":1},{"id":160000002,"type":6,"class":2},
                 {"id":160000004,"type":6,"class":4},{"id":160000007,"type":6,"class":7},
                 {"id":160000009,"type":6,"class":10},{"id":160000010,"type":4,"class":1},
                 {"id":160000011,"type":8,"class":2,"stackable":true}])"},
    {"tank", R"([{"id":120000001,"class":1}])"},
    {"character", R"([{"id":110000001,"type":1,"class":1,"tier":1}])"},
};

class ServerFrame : public ServerTest {
protected:
    ServerFrame() : ServerTest(kTables) {}

    int gold() { return amountOf(Resource::Gold); }
};

TEST_F(ServerFrame, AnAccountNeedsAUniqueNameAndOutlivesTheServer) {
    // A new device needs a name, while a known one may leave it empty, as the login after the
    // restart does.
    EXPECT_EQ(errorOf(logIn("a", "")), Error::NoNickname);
    EXPECT_EQ(errorOf(logIn("a", "line\nfeed")), Error::NicknameInvalid);
    const Json::Value first = logIn("a", "Astrid");
    EXPECT_EQ(first["data"]["account_id"], first["uuid"]);
    EXPECT_EQ(first["data"]["bucket"].size(), 2u);
    EXPECT_EQ(first["curtime"].asInt64(), m_now);
    // Names that differ only in case count as the same name.
    EXPECT_EQ(errorOf(logIn("b", "ASTRID")), Error::NicknameTaken);

    restart();
    const Json::Value again = logIn("a", "");
    EXPECT_EQ(again["data"]["name"], "Astrid");
    EXPECT_EQ(again["data"]["inven"], first["data"]["inven"]);
    // The account survives the restart, but each login gets a new session key.
    EXPECT_NE(again["session_key"], first["session_key"]);
}

TEST(Secrets, ASeedMakesThemRepeatAndWithoutOneTheyAreUnguessableAgain) {
    // A braced list is evaluated from left to right, so the three secrets keep the order in which
    // they were made.
    const auto three = [] { return std::array{makeSecret(), makeSecret(), makeSecret()}; };
    setSecretSeed(7);
    const auto first = three();
    setSecretSeed(7);
    EXPECT_EQ(three(), first);
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(first[0].size(), 32u);
    // The seed applies to the whole process, so it is cleared here; otherwise later tests would go
    // on with repeatable secrets.
    setSecretSeed(std::nullopt);
    EXPECT_NE(three(), first);
}

TEST_F(ServerFrame, ARefusedCommandChangesNothing) {
    logIn("a", "Astrid");
    const int before = gold();
    const Json::Value one = object({{"count", 1}});
    // The third argument of send() replaces fields of the envelope around the request, here the
    // session key and then the account id.
    EXPECT_EQ(errorOf(send(kBuySword, one, object({{"session_key", "guess"}}))), Error::SessionInvalid);
    EXPECT_EQ(errorOf(send(kBuySword, one, object({{"uuid", "' OR 1=1 --"}}))), Error::SessionInvalid);
    // This one fails inside the rule, after 500 gold was paid. The gold check at the end shows
    // that the payment was undone.
    EXPECT_EQ(errorOf(send(kBuySword, object({{"count", "many"}}))), Error::Malformed);
    EXPECT_EQ(errorOf(send(Command{9990020}, one)), Error::UnknownCommand);
    // Raw text goes straight to the service: nothing at all, a list where an object is expected,
    // and a command that is not a number.
    for (const char* text : {"", "[1]", R"({"cmd":{}})"}) {
        EXPECT_EQ(errorOf(parseJson(*m_service->answer(text).text)), Error::Malformed) << text;
    }
    EXPECT_EQ(gold(), before);
}

TEST_F(ServerFrame, ARequestSentAgainIsCarriedOutOnce) {
    logIn("a", "Astrid");
    const int before = gold();
    const Json::Value one = object({{"count", 1}});
    // The command is carried out but its reply is dropped, so the client sees null. Sending the
    // same id again returns the result without a second payment.
    m_service->arrange(kBuySword, {.loseReply = true});
    EXPECT_TRUE(send(kBuySword, one, object({{"id", 7}})).isNull());
    EXPECT_EQ(send(kBuySword, one, object({{"id", 7}, {"resend", true}}))["data"]["rewards"].size(), 1u);
    EXPECT_EQ(gold(), before - 500);

    // This time the request itself is lost, so the repeat is the first to be carried out. Together
    // the two purchases cost 1000.
    m_service->arrange(kBuySword, {.loseRequest = true});
    send(kBuySword, one, object({{"id", 8}}));
    send(kBuySword, one, object({{"id", 8}, {"resend", true}}));
    EXPECT_EQ(gold(), before - 1000);
}

TEST_F(ServerFrame, HeartsRegenerateUpToTheirCap) {
    logIn("a", "Astrid");
    // A full day fills the hearts to their cap of 10, whatever the login gave, so paying 4 leaves
    // 6.
    m_now += kDay;
    withAccount([](World& world, Account& account) { Wallet(world, account).pay(Resource::Heart, 4); });
    // One heart returns every five minutes, and time left over is kept: after 4 minutes 6, after
    // 11 minutes 8, after 15 minutes 9. The last wait would bring far more but stops at 10.
    for (const auto& [wait, hearts] : {std::pair{4 * kMinute, 6}, {7 * kMinute, 8}, {4 * kMinute, 9}, {kDay, 10}}) {
        m_now += wait;
        EXPECT_EQ(send(Command::GetData, object())["data"]["heart"], hearts);
    }
}

TEST_F(ServerFrame, StacksAddUpAndARemovedUnitLeavesItsPartyAndItsEquipment) {
    logIn("a", "Astrid");
    withAccount([](World& world, Account& account) {
        Inventory inventory(world, account);
        inventory.grant(kOre, 3);
        // The reply counts the ore added by this grant, not the stack of 5.
        EXPECT_EQ(inventory.grant(kOre, 2)[0]["count"], 2);
        // Asking for 6 of 5 is refused and takes nothing, so the 4 taken next leave 1.
        EXPECT_THROW(inventory.consume(kOre, 6), Refusal);
        inventory.consume(kOre, 4);
        EXPECT_EQ(inventory.count(kOre), 1);

        const std::string recruit = account.party()[0];
        // A worn sword is listed under its wearer and no longer counted as loose; removing the
        // wearer makes it loose again.
        inventory.find(inventory.grant(kSword)[0]["unique_id"].asString())->wornBy = recruit;
        EXPECT_EQ(inventory.entry(*inventory.find(recruit))["item"][0]["template_id"], kSword);
        EXPECT_EQ(inventory.count(kSword), 0);
        inventory.remove(recruit);
        EXPECT_EQ(inventory.count(kSword), 1);
        EXPECT_EQ(account.party()[0], "");
        // The removed unit left the first party slot empty, and a newly granted recruit fills it.
        EXPECT_EQ(inventory.grant(kRecruit)[0]["unique_id"], account.party()[0]);
    });
}

TEST_F(ServerFrame, ItServesVerifiedHttpsOnLoopbackAndSharesItsPortsWithNobody) {
    // The loopback address is derived from the process id, so test runs side by side do not
    // compete for the same ports. For process 70000 the last three parts are 2, 17 and 112; the
    // added 1 keeps the first of them above zero.
    const int pid = getpid();
    Options options{.dataFolder = m_folder / "served", .tablesFolder = m_folder};
    options.endpoints.address = fmt::format("127.{}.{}.{}", 1 + (pid >> 16), (pid >> 8) & 255, pid & 255);
    const LocalServer server(options);

    httplib::SSLClient client(options.endpoints.address, options.endpoints.gatewayPort);
    // The client trusts the server's own certificate file, so the connection succeeds with
    // verification on.
    client.set_ca_cert_path(server.certificateFile().string());
    const auto reply = client.Post("/", R"({"cmd":700})", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(parseJson(reply->body)["data"]["local"]["serverList"]["1"]["HOST"], options.endpoints.address);

    // The first server is still running on these ports, so a second with the same options must
    // fail to start.
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
    options.endpoints.address = "0.0.0.0";
    // An address that would listen on every network interface is refused as well.
    EXPECT_THROW(LocalServer{options}, std::runtime_error);
}

}  // namespace
}  // namespace server
