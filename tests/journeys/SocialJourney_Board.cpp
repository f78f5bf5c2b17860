// The heroes' discussion board, from a hero's information: logging in, posting, liking, deleting, paging and a board
// that cannot be reached.
#include <fmt/format.h>

#include "data/social/ServerGroupDataInfo.h"
#include "data/social/ServerInfoDataManager.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "foundation/CookieManager.h"
#include "social/debate/PopupDebateWindow.h"
#include "support/Journey.h"
#include "templates/CharacterTemplate.h"
#include "ui/PopupManager.h"

namespace {

using SocialJourney = Journey;

// Heroes of one line differ in the last digit. The player owns 110101011, the board shows the
// line's 110101016, and comments are kept under 110101010; the rogues' line lies 1000 higher with
// the same endings.
constexpr int kWarrior = 110101011;
constexpr int kTopWarrior = 110101016;
constexpr int kTopRogue = 110102016;
/// The board of every warrior of that line.
constexpr int kWarriorBoard = kTopWarrior - 6;

constexpr TextId kConnectFailed{720003075};
constexpr TextId kNoSuchComment{720003109};
constexpr TextId kPlaceholder{720005200};
constexpr TextId kNewest{720000858};

const Picture kDiscussionButton{"common_btn_unitdiscussion_normal.png"};
const Picture kLikeButton{"unitdiscussion_textitem_btn_likeit_normal.png"};
const Picture kLiked{"unitdiscussion_textitem_btn_likeit_active.png"};
const Picture kRemoveButton{"b_samll_close_normal.png"};
const Picture kRogueClass{"unitdiscussion_setclass_normal_rogue.png"};
const Picture kBestMark{"unitdiscussion_icon_bestmark.png"};

// Looks the window up anew at each call and gives null while none is open, so a test must wait for
// the board before it uses the result.
PopupDebateWindow* board() {
    return PopupManager::sharedPopupManager()->findPopupAs<PopupDebateWindow>(PopupType::Debate);
}

/// What others said on the warriors' board before the player came, oldest first.
void seedComments(Backstage& server, const std::vector<std::string>& texts, int hero = kWarriorBoard) {
    // Logs Bjorn in and posts for him by asking the service directly, without the game's client.
    // The texts go into a form body as they stand, so callers must percent-encode them, as in
    // Strong%20in.
    const server::WebReply seat = server.service().answer(
        "GET",
        {.path = "/login",
         .query = {
             {"heroId", std::to_string(hero)}, {"serverId", "Midgard"}, {"userName", "Bjorn"}, {"userLevel", "14"}}});
    // The part before the first semicolon is the cookie itself and goes back with each post; the
    // attributes after it are not sent.
    const std::string header = seat.headers.at("Set-Cookie");
    for (const std::string& text : texts) {
        server.service().answer("POST", {.path = "/articles",
                                         .cookie = header.substr(0, header.find(';')),
                                         .body = fmt::format("heroId={}&content={}", hero, text)});
    }
}

void openBoard(const Player& player, int hero = kWarrior) {
    // The hero must be set before the popup opens, since that is how it learns whom to show. The
    // board's window then stands before its login is done, so waiting for the popup alone would be
    // too early.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, hero, 0);
    player.open(PopupType::UnitInfo);
    player.tap(kDiscussionButton);
    player.waitFor(PopupType::Debate);
    player.waitUntil([] { return board() && !board()->isLoading(); }, "the board's login");
    player.settle();
}

/// The caption stands beside its round button.
engine::Vec2 sortButton(const Player& player, TextId caption) {
    player.waitFor(Target(caption));
    const engine::Node* label = Target(caption).findReachable();
    EXPECT_NE(label, nullptr);
    // Measured from the label's own left edge, -13 lies left of the text, on the button. The
    // expectation above does not stop the test, so a lost label gives the point 0, 0 instead of a
    // null access.
    return label ? label->convertToWorldSpace({-13, label->getContentHeight() / 2}) : engine::Vec2{};
}

void tapSort(const Player& player, TextId caption) {
    player.tap(sortButton(player, caption));
}

/// Touches down and up within one frame, so that no reply comes in between.
void tapAtOnce(engine::Vec2 point) {
    engine::Input::get().touchBegan(point);
    engine::Input::get().touchEnded(point);
}

}  // namespace

TEST_F(SocialJourney, TheBoardPostsLikesUnlikesAndDeletesAComment) {
    seedComments(server(), {"Strong%20in%20the%20front%20line"});
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    openBoard(player);
    EXPECT_EQ(board()->getHero()->id, kTopWarrior);
    player.waitFor(Target("Strong in the front line"));
    EXPECT_TRUE(player.sees(Target("Bjorn")));

    player.tap(kLikeButton);
    player.waitFor(kLiked);
    // A second touch takes the like back, and a third gives it again.
    player.tap(kLiked);
    player.waitUntil([&] { return !player.sees(kLiked); }, "the like taken back");
    EXPECT_TRUE(player.sees(kLikeButton));
    player.tap(kLikeButton);
    player.waitFor(kLiked);

    player.tap(kPlaceholder);
    // This also sends the line. The four letters of the forbidden word come back as four stars,
    // and the comment is listed in that form.
    player.type("Best hero of the realm, fuck yes");
    player.waitFor(Target("Best hero of the realm, **** yes"));
    EXPECT_TRUE(player.sees(kRemoveButton));
    EXPECT_EQ(board()->getCommentCount(), 2);
    saveScreenshot("board-comments");

    player.tap(kRemoveButton);
    player.waitUntil([] { return board()->getCommentCount() == 1; }, "the comment gone");
    player.settle();
    EXPECT_FALSE(player.sees(Target("Best hero of the realm, **** yes")));
    EXPECT_TRUE(player.sees(Target("Strong in the front line")));
}

// Words left in the box by a tap elsewhere stay there unposted; the send key posts them.
TEST_F(SocialJourney, ACommentIsPostedByTheSendKeyAlone) {
    seedComments(server(), {"Strong%20in%20the%20front%20line"});
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    openBoard(player);
    player.waitFor(Target("Strong in the front line"));
    player.tap(kPlaceholder);
    // Writes into the field without the send key, which player.type would add; the tap on the
    // comment then takes the focus away.
    engine::Input::get().textTyped("Half a thought");
    player.tap(Target("Strong in the front line"));
    player.wait(1);
    EXPECT_EQ(board()->getCommentCount(), 1);
    EXPECT_TRUE(player.sees(Target("Half a thought")));

    player.tap(Target("Half a thought"));
    player.press(engine::KeyCode::Enter);
    player.waitUntil([] { return board()->getCommentCount() == 2; }, "the comment posted");
    EXPECT_TRUE(player.sees(kPlaceholder));
}

TEST_F(SocialJourney, TheBoardPagesBothWaysThroughAWindowOfTwentyAndMarksTheBest) {
    std::vector<std::string> texts;
    for (int n = 1; n <= 35; ++n) texts.push_back(fmt::format("Comment%20{}", n));
    seedComments(server(), texts);
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    openBoard(player);
    player.waitFor(Target("Comment 35"));
    EXPECT_TRUE(player.sees(kBestMark)) << "the most liked three";
    saveScreenshot("board-best-marks");
    tapSort(player, kNewest);
    // Comment 35 already stands in the first list, so its text alone would not show that the new
    // order has arrived; the stored sort of 1 is waited for first.
    player.waitUntil([] { return CookieManager::sharedCookieManager()->getDebateSortBy() == 1; }, "the newest first");
    player.waitFor(Target("Comment 35"));
    player.settle();
    EXPECT_EQ(board()->getCommentCount(), 10);
    EXPECT_FALSE(player.sees(kBestMark)) << "only the most liked are marked";

    // Each pull past the end of the list brings the next page, and the window keeps the last twenty.
    const engine::Vec2 from = engine::winSize().center() + engine::Vec2{0, -60};
    // The four tries are an upper bound, so the loop ends even when no page comes. Offsets count
    // from the newest: at an end of 30 the window holds 10 to 29, which is Comment 25 down to
    // Comment 6, and Comment 35 at offset 0 is gone.
    for (int pull = 0; pull < 4 && board()->getEndOffset() < 30; ++pull) {
        player.drag(from, from + engine::Vec2{0, 400});
        player.settle();
    }
    EXPECT_GE(board()->getEndOffset(), 30);
    // The stored offset has to follow the window in both directions; it is compared again after
    // the pulls back.
    EXPECT_EQ(CookieManager::sharedCookieManager()->getDebateCommentOffset(), board()->getEndOffset());
    EXPECT_FALSE(player.sees(Target("Comment 35"))) << "dropped from the top";
    EXPECT_EQ(board()->getCommentCount(), 20);

    // Pulls past the top bring back the pages before the window, and drop as many at its foot.
    const int deepest = board()->getEndOffset();
    for (int pull = 0; pull < 12 && !player.sees(Target("Comment 35")); ++pull) {
        player.drag(from + engine::Vec2{0, 100}, from + engine::Vec2{0, -300});
        player.settle();
    }
    EXPECT_TRUE(player.sees(Target("Comment 35")));
    // A window that grew instead of sliding would show Comment 35 too, but with more than 20 rows
    // and an end offset that had not gone down.
    EXPECT_EQ(board()->getCommentCount(), 20);
    EXPECT_LT(board()->getEndOffset(), deepest);
    EXPECT_EQ(CookieManager::sharedCookieManager()->getDebateCommentOffset(), board()->getEndOffset());
}

TEST_F(SocialJourney, AClassButtonTurnsToTheSameLineInAnotherClass) {
    // The rogues' board is 110102010, found from the top rogue as the warriors' is from theirs.
    // The warriors' board stays empty, so the words can appear only through the switch.
    seedComments(server(), {"Quick%20blades"}, kTopRogue - 6);
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    openBoard(player);
    EXPECT_EQ(board()->getCommentCount(), 0);
    player.tap(kRogueClass);
    player.waitFor(Target("Quick blades"));
    EXPECT_EQ(board()->getHero()->id, kTopRogue);
}

TEST_F(SocialJourney, ABoardThatCannotBeReachedClosesWithAMessage) {
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    // A port on which nothing listens.
    ServerInfoDataManager::sharedServerInfoDataManager()->getCurGroupInfoData()->m_forumPort = 1;
    // openBoard cannot serve here, because it waits for a finished login.
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, kWarrior, 0);
    player.open(PopupType::UnitInfo);
    player.tap(kDiscussionButton);
    player.waitFor(kConnectFailed, 60);
    EXPECT_TRUE(player.sees(PopupType::None)) << "the connection notice is the plain box of type 0";
    EXPECT_FALSE(player.sees(PopupType::Debate));
}

TEST(BoardProtocol, TheCookieEndsAtItsSemicolonOrItsLine) {
    // The header's name is found in lower case as well, and the value ends at the semicolon or,
    // without one, at the end of the line. Without a cookie the result is empty.
    EXPECT_EQ(PopupDebateWindow::findCookie("HTTP/1.1 200 OK\r\nset-cookie: board=abc; Path=/\r\n"), "board=abc");
    EXPECT_EQ(PopupDebateWindow::findCookie("Set-Cookie: board=abc\r\nContent-Length: 2\r\n"), "board=abc");
    EXPECT_EQ(PopupDebateWindow::findCookie("Content-Length: 2\r\n"), "");
    EXPECT_EQ(PopupDebateWindow::urlEncode("Ulf the Red ~.-_"), "Ulf%20the%20Red%20~.-_");
    // Encoding works on UTF-8 bytes: Å is the two bytes c3 and 85 and becomes two escapes, in
    // lower-case digits.
    EXPECT_EQ(PopupDebateWindow::urlEncode("Åsa"), "%c3%85sa");
}

TEST_F(SocialJourney, AReplyThatComesAfterTheBoardClosedIsDropped) {
    seedComments(server(), {"Late%20words"});
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    openBoard(player);
    // The request for the new order is made while the network hangs, and the board is closed
    // before it recovers. The reply then finds no window to fill and must not bring the board
    // back.
    player.whileNetworkHangs([&] {
        tapSort(player, kNewest);
        player.pressBack();
        player.wait(1);
    });
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::Debate));
    EXPECT_TRUE(player.sees(PopupType::UnitInfo));
}

TEST_F(SocialJourney, ALoginReplyWithoutItsCookieIsNoLogin) {
    // The status 200 says success, but the reply sets no cookie; the login has to be judged by the
    // cookie and not by the status.
    server().service().arrangeWeb("GET", "/login", 200);
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, kWarrior, 0);
    player.open(PopupType::UnitInfo);
    player.tap(kDiscussionButton);
    player.waitFor(kConnectFailed);
    EXPECT_FALSE(player.sees(PopupType::Debate));
}

TEST_F(SocialJourney, ABusyBoardIsAskedAgainAndARefusedDeleteKeepsItsRow) {
    seedComments(server(), {"Old%20words"});
    // The next four requests for the list are answered with 500, which the board takes as busy and
    // repeats.
    server().service().arrangeWeb("GET", "/articles", 500, 4);
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    openBoard(player);
    player.waitFor(Target("Old words"));
    EXPECT_FALSE(player.sees(PopupType::Message)) << "four refusals within the patience of the board";

    player.tap(kPlaceholder);
    player.type("Mine to take back");
    player.waitFor(kRemoveButton);
    // The two answers are used in order: 500 makes the board ask again, and the 404 of the second
    // try is final and brings the message.
    server().service().arrangeWeb("DELETE", "/articles/", 500);
    server().service().arrangeWeb("DELETE", "/articles/", 404);
    player.tap(kRemoveButton);
    player.waitFor(kNoSuchComment);
    EXPECT_EQ(board()->getCommentCount(), 2) << "only a deletion that the board confirms takes the row away";
    EXPECT_TRUE(player.sees(Target("Mine to take back")));
}

// Each refusal is answered and asked again within a frame, so a count of them is a span of the board's patience.
TEST_F(SocialJourney, ALikeThatGotThroughLeavesTheNextRequestTheBoardsWholePatience) {
    // Counted at 60 frames a second: 240 refusals last 4 s and 120 last 2 s. Either is within the
    // five seconds for one request, but together they make 6 s, so a wait that went on counting
    // after the first like would run out 1 s into the second.
    constexpr int kFourSeconds = 240;
    constexpr int kTwoSeconds = 120;
    seedComments(server(), {"Patient%20words"});
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    openBoard(player);
    player.waitFor(Target("Patient words"));
    server().service().arrangeWeb("PUT", "/articles/", 500, kFourSeconds);
    player.tap(kLikeButton);
    player.waitFor(kLiked, 10);

    // Two more busy seconds are within the five that the board waits for one request.
    server().service().arrangeWeb("PUT", "/articles/", 500, kTwoSeconds);
    player.tap(kLiked);
    // Three seconds outlast the 2 s of refusals and also the moment at which a wait carried over
    // from the first like would have given up.
    player.wait(3);
    EXPECT_FALSE(player.sees(kConnectFailed));
    ASSERT_TRUE(player.sees(PopupType::Debate));
    EXPECT_TRUE(player.sees(kLikeButton)) << "the like taken back";
}

TEST_F(SocialJourney, OnlyTheListAskedForLastIsShown) {
    seedComments(server(), {"Shield%20wall"});
    seedComments(server(), {"Quick%20blades"}, kTopRogue - 6);
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    openBoard(player);
    player.waitFor(Target("Shield wall"));

    // The newest warriors are asked for, and the rogues before that answer comes.
    tapAtOnce(sortButton(player, kNewest));
    tapAtOnce(player.reach(kRogueClass));
    // Both requests are out before any reply is handled. If the warriors' answer were still
    // accepted, Shield wall would be listed, in place of the rogues' comment or beside it.
    player.settle();
    EXPECT_EQ(board()->getHero()->id, kTopRogue);
    EXPECT_TRUE(player.sees(Target("Quick blades")));
    EXPECT_FALSE(player.sees(Target("Shield wall"))) << "the warriors' answer came too late to be listed";
    EXPECT_EQ(board()->getCommentCount(), 1);
}
