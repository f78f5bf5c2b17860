// Small readers of a reply's members: the monthly ticket of the game data and the count of a like on the hero board.
// A member missing, of another kind or below zero is read as missing: the ticket held stays rather than ending at 0,
// and a count that cannot be told is not shown as no likes.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "data/player/BuffData.h"
#include "data/shop/ShopItemDataManager.h"
#include "foundation/CookieManager.h"
#include "social/debate/PopupDebateWindow.h"
#include "support/CommandsJourney.h"
#include "ui/PopupManager.h"

namespace {

using SmallsBoardMembersJourney = Journey;

class SmallsMembersJourney : public CommandsJourney {};

constexpr double kDay = 86'400'000;

/// A game data of Astrid's with the monthly tickets given, and what every game data carries.
std::string gameData(std::string_view tickets) {
    return fmt::format(R"({{"name": "Astrid", "level": 1, "exp": 0, "gold": 2000, "diamond": 100, "heart": 30,
        "heart_stime": 0, "stage": 5, "cur_stage": 5, "inven_size": 60, "inven_unlock_count": 0,
        "inven_unit_size": 60, "inven_unit_unlock_count": 0{}}})",
                       tickets);
}

// A ticket of the game data without its end, with one below zero or of another kind, or a list of tickets that is
// none, would end the ticket at 0 (or drop it) while the server still pays it: the ticket held stays, in the shop too.
TEST_F(SmallsMembersJourney, AGameDataWhoseMonthlyTicketCannotBeReadKeepsTheOneHeld) {
    ShopItemDataManager& shop = *ShopItemDataManager::sharedShopItemDataManager();
    const auto ends = [] { return model().GetBuffData(BuffData::kMonthlyTicket).endTime; };
    const double held = static_cast<double>(static_cast<long long>(model().getServerTime() + 20 * kDay));
    for (const char* tickets : {R"([{}])", R"([{"end_date": -5}])", R"([{"end_date": {}}])", R"(["soon"])",
                                R"([{"end_date": "next month"}])", R"({})", R"("none")", ""}) {
        SCOPED_TRACE(tickets);
        exchange(Command::GetData, gameData(fmt::format(R"(, "fixed_monthly_info": [{{"end_date": {}}}])", held)),
                 [] { network().requestGameData("Astrid"); });
        ASSERT_EQ(ends(), held);
        ASSERT_EQ(shop.getMonthlyDiamondEndTime(), held);

        const std::string spoilt = *tickets ? fmt::format(R"(, "fixed_monthly_info": {})", tickets) : std::string{};
        exchange(Command::GetData, gameData(spoilt), [] { network().requestGameData("Astrid"); });
        EXPECT_EQ(ends(), held);
        EXPECT_TRUE(model().hasBuffData(BuffData::kMonthlyTicket));
        EXPECT_EQ(shop.getMonthlyDiamondEndTime(), held);
    }
    // A list that holds no ticket says there is none.
    exchange(Command::GetData, gameData(R"(, "fixed_monthly_info": [])"), [] { network().requestGameData("Astrid"); });
    EXPECT_FALSE(model().hasBuffData(BuffData::kMonthlyTicket));
    // A ticket whose end comes as a number in a text is a ticket.
    exchange(Command::GetData, gameData(fmt::format(R"(, "fixed_monthly_info": [{{"end_date": "{}"}}])", held + kDay)),
             [] { network().requestGameData("Astrid"); });
    EXPECT_EQ(ends(), held + kDay);
}

// A like is taken whatever its count says; a count of another kind or below zero was shown as "0" (or as the count
// below zero) beside the like, and is shown as none. A count told is shown.
TEST_F(SmallsBoardMembersJourney, ALikeWhoseCountCannotBeToldShowsNone) {
    constexpr int kWarrior = 110101011;
    constexpr int kWarriorBoard = 110101016 - 6;
    const Picture kDiscussionButton{"common_btn_unitdiscussion_normal.png"};
    const Picture kLikeButton{"unitdiscussion_textitem_btn_likeit_normal.png"};
    const Picture kLiked{"unitdiscussion_textitem_btn_likeit_active.png"};
    const server::WebReply seat = server().service().answer("GET", {.path = "/login",
                                                                    .query = {{"heroId", std::to_string(kWarriorBoard)},
                                                                              {"serverId", "Midgard"},
                                                                              {"userName", "Bjorn"},
                                                                              {"userLevel", "14"}}});
    const std::string header = seat.headers.at("Set-Cookie");
    server().service().answer("POST", {.path = "/articles",
                                       .cookie = header.substr(0, header.find(';')),
                                       .body = fmt::format("heroId={}&content=Shield%20wall", kWarriorBoard)});
    const Player player = logIn({.level = 20, .things = {kWarrior}});
    CookieManager::sharedCookieManager()->setItemInfo("", 0, 0, kWarrior, 0);
    player.open(PopupType::UnitInfo);
    player.tap(kDiscussionButton);
    player.waitFor(Target("Shield wall"));
    player.settle();
    const std::size_t zeros = Target("0").findAll().size();
    ASSERT_GE(zeros, 1U) << "the comment's count of likes";
    const std::size_t ones = Target("1").findAll().size();

    for (const char* score : {R"("many")", "{}", "[]", "true", "-3"}) {
        SCOPED_TRACE(score);
        server().service().arrangeWeb("PUT", "/articles/", 200, 1, fmt::format(R"({{"score": {}}})", score));
        player.tap(kLikeButton);
        player.waitFor(kLiked);
        player.settle();
        EXPECT_EQ(Target("0").findAll().size(), zeros - 1);
        EXPECT_EQ(Target("1").findAll().size(), ones);
        EXPECT_FALSE(player.sees(Target("-3")));
        // Taken back, the count told again.
        server().service().arrangeWeb("PUT", "/articles/", 200, 1, R"({"score": 0})");
        player.tap(kLiked);
        player.waitFor(kLikeButton);
        player.settle();
        ASSERT_EQ(Target("0").findAll().size(), zeros);
    }
    player.tap(kLikeButton);
    player.waitFor(kLiked);
    player.settle();
    EXPECT_EQ(Target("1").findAll().size(), ones + 1);
}

}  // namespace
