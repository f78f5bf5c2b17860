// The chat's halls and guild chat, the word filter, the notices, and visits to another player's village.
#include "server/families/Chat.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// The refusal for writing to guild chat without belonging to a guild.
constexpr Error kNotAMember{76};

class ChatTest : public ServerTest {
protected:
    // Writes to the hall unless another command is passed, and speaks as the player who logged in
    // last.
    Json::Value say(const std::string& text, Command command = Command::ChatWriteGlobal) {
        return send(command, object({{"text", text}}));
    }
    // Keeps the order of the reply, so comparing with a plain list checks the order as well as the
    // texts.
    static std::vector<std::string> textsOf(const Json::Value& lines) {
        std::vector<std::string> texts;
        for (const Json::Value& line : lines) texts.push_back(line["text"].asString());
        return texts;
    }
    // Writes the membership straight into the stored account, without a guild command. The player
    // must have logged in before, since the lookup by name has to find the account.
    void joinGuild(const std::string& name, const std::string& guild) {
        m_service->edit([&](World& world) {
            world.findAccountByName(name)->sections["guild"] = object({{"guild_uuid", guild}});
        });
    }
};

// Rurik speaks and Astrid, the default login, reads; both are in hall 1 without having chosen it.
// The filter puts one star for each of the four letters and leaves the rest of the line as it was.
TEST_F(ChatTest, LinesReachThoseInTheSameHallWithForbiddenWordsStarred) {
    logIn("rival", "Rurik");
    say("Hail, what the FUCK is this");
    logIn();
    const Json::Value read = send(Command::ChatRead)["data"];
    EXPECT_EQ(read["global_chat_channel"].asInt(), 1);
    ASSERT_EQ(read["globalDatas"].size(), 1u);
    const Json::Value& line = read["globalDatas"][0];
    EXPECT_EQ(line["text"], "Hail, what the **** is this");
    EXPECT_EQ(line["user_name"], "Rurik");
    EXPECT_EQ(line["type"].asInt(), 1);

    // Each hall has its own lines, so what was said in hall 1 does not appear in hall 7.
    const Json::Value moved = send(Command::ChatChangeChannel, object({{"channel", 7}}))["data"];
    EXPECT_EQ(moved["global_chat_channel"].asInt(), 7);
    EXPECT_EQ(moved["globalDatas"].size(), 0u);
    // One number on either side of the allowed range. A refused change leaves the player in hall
    // 7, as the read after the loop shows.
    for (const int wrong : {0, 100}) {
        EXPECT_EQ(errorOf(send(Command::ChatChangeChannel, object({{"channel", wrong}}))), Error::Malformed) << wrong;
    }
    EXPECT_EQ(send(Command::ChatRead)["data"]["global_chat_channel"].asInt(), 7);
}

TEST_F(ChatTest, LinesOfOneMomentGetDistinctTimesAndTheOldestGoPastFifty) {
    logIn();
    for (int line = 1; line <= 52; ++line) say(std::to_string(line));
    const Json::Value lines = send(Command::ChatRead)["data"]["globalDatas"];
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0]["text"], "3");
    for (Json::ArrayIndex i = 1; i < lines.size(); ++i) {
        // Strictly rising, so a time both tells two lines apart and gives their order.
        EXPECT_LT(lines[i - 1]["time"].asInt64(), lines[i]["time"].asInt64());
    }
}

TEST_F(ChatTest, OnlyMembersTalkInAGuildAndHearIt) {
    logIn();
    EXPECT_EQ(errorOf(say("anyone?", Command::ChatWriteGuild)), kNotAMember);
    joinGuild("Astrid", "ravens");
    say("to the ravens", Command::ChatWriteGuild);
    EXPECT_EQ(textsOf(send(Command::ChatRead)["data"]["guildDatas"]), std::vector<std::string>{"to the ravens"});
    // A guild line stays out of the hall.
    EXPECT_EQ(send(Command::ChatRead)["data"]["globalDatas"].size(), 0u);

    logIn("rival", "Rurik");
    // Rurik has no guild at first and then a different one; in neither case does he hear the
    // ravens.
    EXPECT_EQ(send(Command::ChatRead)["data"]["guildDatas"].size(), 0u);
    joinGuild("Rurik", "wolves");
    EXPECT_EQ(send(Command::ChatRead)["data"]["guildDatas"].size(), 0u);
}

TEST_F(ChatTest, NoticesOfOneMomentDifferInTimeAndEndedOnesAreGone) {
    logIn();
    m_service->edit([&](World& world) {
        // All three are posted in one edit, so their times and idx values differ only if the
        // posting sets them apart. The third ended at 5, far in the past, and is left out of the
        // reply.
        postNotice(world, {.text = "The arena season ends tonight", .sender = "Herald"});
        postNotice(world, {.text = "Feast day", .repeating = true, .start = 1000, .interval = 600'000});
        postNotice(world, {.text = "Long over", .end = 5});
    });
    const Json::Value notices = send(Command::ChatRead)["data"]["noticeDatas"];
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0]["type"].asInt(), kNotice);
    EXPECT_EQ(notices[1]["type"].asInt(), kRepeatingNotice);
    EXPECT_EQ(notices[1]["notice_inverval"].asInt64(), 600'000);
    EXPECT_NE(notices[0]["time"].asInt64(), notices[1]["time"].asInt64());
    EXPECT_NE(notices[0]["idx"].asInt(), notices[1]["idx"].asInt());
}

TEST_F(ChatTest, AVisitToAPlayerWithoutDefendersShowsTheirPartyAtHome) {
    logIn();
    std::string astrid;
    m_service->edit([&](World& world) {
        Account& account = *world.findAccountByName("Astrid");
        astrid = account.uuid;
        // With a highest stage of 90 the visit reports the village as open.
        account.maxStage = 90;
    });
    logIn("rival", "Rurik");
    const Json::Value visit = send(Command::UserVisitInfo, object({{"user_uuid", astrid}}))["data"];
    EXPECT_EQ(visit["name"], "Astrid");
    EXPECT_TRUE(visit["open_village"].asBool());
    // Asserted first, since the loop below would pass on an empty bucket without checking
    // anything.
    ASSERT_FALSE(visit["bucket"].empty());
    // The bucket holds bare unique ids. Each must have its entry in inven, or the visitor would be
    // told of a hero without any data.
    for (const Json::Value& uniqueId : visit["bucket"]) {
        const auto listed = std::ranges::any_of(
            visit["inven"], [&](const Json::Value& entry) { return entry["unique_id"] == uniqueId; });
        EXPECT_TRUE(listed) << uniqueId.asString();
    }
}

}  // namespace
}  // namespace server
