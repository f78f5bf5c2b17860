// Waits that a refused or spoilt reply left standing outside the command families' own screens: the heroes' board,
// whose paging stopped for good after one refused page.
#include <fmt/format.h>

#include "engine/core/Director.h"
#include "foundation/CookieManager.h"
#include "social/debate/PopupDebateWindow.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

using LeftoversJourney = Journey;

constexpr int kWarrior = 110101011;
constexpr int kWarriorBoard = 110101016 - 6;

constexpr TextId kNoSuchComment{720003109};
constexpr TextId kConnectFailed{720003075};
constexpr TextId kNewest{720000858};

const Picture kDiscussionButton{"common_btn_unitdiscussion_normal.png"};

PopupDebateWindow* board() {
    return PopupManager::sharedPopupManager()->findPopupAs<PopupDebateWindow>(PopupType::Debate);
}

/// Comments 1 to `count` on the warriors' board, newest last.
void seedComments(Backstage& server, int count) {
    const server::WebReply seat = server.service().answer("GET", {.path = "/login",
                                                                  .query = {{"heroId", std::to_string(kWarriorBoard)},
                                                                            {"serverId", "Midgard"},
                                                                            {"userName", "Bjorn"},
                                                                            {"userLevel", "14"}}});
    const std::string header = seat.headers.at("Set-Cookie");
    for (int n = 1; n <= count; ++n) {
        server.service().answer("POST", {.path = "/articles",
                                         .cookie = header.substr(0, header.find(';')),
                                         .body = fmt::format("heroId={}&content=Comment%20{}", kWarriorBoard, n)});
    }
}

/// The board of the warriors, newest first, with its first page of ten.
void openNewestFirst(const Player& player) {
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, kWarrior, 0);
    player.open(PopupType::UnitInfo);
    player.tap(kDiscussionButton);
    player.waitFor(PopupType::Debate);
    player.waitUntil([] { return board() && !board()->isLoading(); }, "the board's login");
    player.waitFor(Target(kNewest));
    const engine::Node* caption = Target(kNewest).findReachable();
    ASSERT_NE(caption, nullptr);
    player.tap(caption->convertToWorldSpace({-13, caption->getContentHeight() / 2}));
    player.waitUntil([] { return CookieManager::sharedCookieManager()->getDebateSortBy() == 1; }, "the newest first");
    player.waitFor(Target("Comment 35"));
    player.settle();
}

/// A pull past the foot of the list, which asks for the next page.
void pullPastTheFoot(const Player& player) {
    const engine::Vec2 from = engine::winSize().center() + engine::Vec2{0, -60};
    player.drag(from, from + engine::Vec2{0, 400});
    player.settle();
}

}  // namespace

// The board once kept its page "loading" after a refused page, so that no pull ever asked again; a page without its
// rows drew nothing and said nothing.
TEST_F(LeftoversJourney, ABoardPageRefusedOrWithoutItsRowsIsToldOfAndThePullAsksAgain) {
    struct Case {
        int status;
        TextId told;
    };
    const Case cases[] = {
        {404, kNoSuchComment},
        // Only a status, so the body is no JSON at all.
        {200, kConnectFailed},
    };
    seedComments(server(), 35);
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    expectInLog("읽기 실패");
    openNewestFirst(player);
    int rows = board()->getEndOffset();
    EXPECT_EQ(rows, 10);
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.status);
        server().service().arrangeWeb("GET", "/articles", refused.status);
        pullPastTheFoot(player);
        player.waitFor(PopupType::Message);
        EXPECT_TRUE(player.sees(refused.told));
        EXPECT_EQ(board()->getEndOffset(), rows) << "nothing added from the refused page";
        player.settle();
        saveScreenshot(fmt::format("board-refused-page-{}", refused.status));
        player.pressBack();
        player.settle();
        EXPECT_TRUE(player.sees(PopupType::Debate));

        pullPastTheFoot(player);
        player.waitUntil([&] { return board()->getEndOffset() > rows; }, "the page asked for again");
        rows = board()->getEndOffset();
    }
}
