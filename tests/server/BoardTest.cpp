// The heroes' discussion board: seats by cookie, comments per hero in two orders, one like each, deletes by the writer.
#include <gmock/gmock.h>

#include "support/ServerTest.h"

namespace server {
namespace {

// Talks to the board as a web client, calling answer with a method, path and cookie instead of
// sending game commands, so these tests need no game login. A test takes a seat for each writer
// with sitDown and passes that cookie to the other helpers; it is what tells the server who is
// asking.
class BoardTest : public ServerTest {
protected:
    /// The cookie of a new seat.
    std::string sitDown(const std::string& name, int level = 10) {
        const WebReply reply = m_service->answer("GET", {.path = "/login",
                                                         .query = {{"heroId", "110101000"},
                                                                   {"serverId", "Midgard"},
                                                                   {"userName", name},
                                                                   {"userLevel", std::to_string(level)}}});
        EXPECT_EQ(reply.status, 200);
        // Only the part before the first semicolon goes back to the server, as the attributes
        // after it are meant for the client. A missing header makes at throw, which fails the
        // test.
        const std::string header = reply.headers.at("Set-Cookie");
        return header.substr(0, header.find(';'));
    }
    WebReply list(const std::string& cookie, const std::string& order, int offset = 0, int limit = 10,
                  const std::string& hero = "110101000") {
        return m_service->answer("GET", {.path = "/articles",
                                         .query = {{"heroId", hero},
                                                   {"order", order},
                                                   {"offset", std::to_string(offset)},
                                                   {"limit", std::to_string(limit)}},
                                         .cookie = cookie});
    }
    // Meant for lists that succeed, as the status is not looked at here.
    Json::Value rows(const std::string& cookie, const std::string& order, int offset = 0, int limit = 10) {
        return parseJson(list(cookie, order, offset, limit).body)["rows"];
    }
    int post(const std::string& cookie, const std::string& body) {
        return m_service->answer("POST", {.path = "/articles", .cookie = cookie, .body = body}).status;
    }
    WebReply put(const std::string& cookie, const std::string& path) {
        return m_service->answer("PUT", {.path = path, .cookie = cookie});
    }
    int remove(const std::string& cookie, int id) {
        return m_service->answer("DELETE", {.path = "/articles/" + std::to_string(id), .cookie = cookie}).status;
    }
};

TEST_F(BoardTest, CommentsComeNewestOrMostLikedFirstInPages) {
    const std::string astrid = sitDown("Astrid");
    const std::string bjorn = sitDown("Bjorn");
    EXPECT_EQ(post(astrid, "heroId=110101000&content=First%20words"), 200);
    // A plus sign and %20 both have to come out as a space.
    EXPECT_EQ(post(astrid, "heroId=110101000&content=Second+words"), 200);
    EXPECT_EQ(post(bjorn, "heroId=110102000&content=Another%20hero"), 200);
    // Bjorn's comment is about another hero, so two rows remain. The test does not move the clock
    // between the posts, so the later one must come first without a gap in time to go by.
    const Json::Value newest = rows(bjorn, "insert_time");
    ASSERT_EQ(newest.size(), 2u);
    EXPECT_EQ(newest[0]["content"], "Second words");
    EXPECT_EQ(newest[1]["content"], "First words");
    EXPECT_FALSE(newest[0]["is_owner"].asBool());
    EXPECT_EQ(newest[0]["name"], "Astrid");
    EXPECT_EQ(newest[0]["server_id"], "Midgard");

    const int first = newest[1]["id"].asInt();
    // A single like is enough to put the older comment ahead when the order is by score.
    EXPECT_EQ(parseJson(put(bjorn, "/articles/" + std::to_string(first) + "/vote").body)["score"].asInt(), 1);
    const Json::Value liked = rows(astrid, "score");
    EXPECT_EQ(liked[0]["content"], "First words");
    // The same row looks different to each seat: Astrid sees it as her own, Bjorn sees it as
    // voted.
    EXPECT_TRUE(liked[0]["is_owner"].asBool());
    EXPECT_EQ(rows(bjorn, "score")[0]["voted"], true);
    // The offset skips rows, so one of the two is left at 1 and none at 5.
    EXPECT_EQ(rows(astrid, "insert_time", 1, 10).size(), 1u);
    EXPECT_EQ(rows(astrid, "insert_time", 5, 10).size(), 0u);
}

TEST_F(BoardTest, EachLikesOnceAndOnlyTheWriterDeletes) {
    const std::string astrid = sitDown("Astrid");
    const std::string bjorn = sitDown("Bjorn");
    post(astrid, "heroId=110101000&content=Mine");
    const int id = rows(astrid, "score")[0]["id"].asInt();
    const std::string vote = "/articles/" + std::to_string(id) + "/vote";
    const std::string unvote = "/articles/" + std::to_string(id) + "/unvote";

    // Taking back a like that was not given is a conflict, just as giving it twice is.
    EXPECT_EQ(put(bjorn, unvote).status, 409);
    EXPECT_EQ(put(bjorn, vote).status, 200);
    EXPECT_EQ(put(bjorn, vote).status, 409);
    EXPECT_EQ(put(astrid, vote).status, 409) << "not one's own";
    EXPECT_EQ(parseJson(put(bjorn, unvote).body)["score"].asInt(), 0);

    // Another seat's attempt answers 409 and leaves the comment in place. Once the writer has
    // deleted it, deleting and voting both answer 404.
    EXPECT_EQ(remove(bjorn, id), 409);
    EXPECT_EQ(remove(astrid, id), 200);
    EXPECT_EQ(remove(astrid, id), 404);
    EXPECT_EQ(put(bjorn, vote).status, 404);
}

TEST_F(BoardTest, AnUnknownOrMissingCookieHasLostItsSeat) {
    EXPECT_EQ(list("", "score").status, 410);
    EXPECT_EQ(list("board=guessed", "score").status, 410);
    EXPECT_EQ(post("board=guessed", "heroId=1&content=x"), 410);
    const std::string astrid = sitDown("Astrid");
    // With a valid seat the request is judged by its contents, so an unknown order or an empty
    // text answers 400 instead of 410.
    EXPECT_EQ(list(astrid, "loudest").status, 400);
    EXPECT_EQ(post(astrid, "heroId=110101000&content="), 400);
    // Two days are 172,800,000 milliseconds. The cookie is unchanged, but its seat has run out by
    // then.
    m_now += 2LL * 24 * 60 * 60 * 1000;
    EXPECT_EQ(list(astrid, "score").status, 410);
}

}  // namespace
}  // namespace server
