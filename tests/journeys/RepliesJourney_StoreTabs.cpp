// The resource store's tabs when the information that a tab is drawn from is refused: the tab whose contents stand is
// the one marked, and the tab that was tapped takes a tap again that asks once more.
#include <optional>
#include <string>
#include <string_view>

#include "server/core/Refusal.h"
#include "shop/PopupResourceWindow.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kEnergyTab{7639};
constexpr TextId kDiamondTab{509};
const Picture kHearts{"resourceshop_hearts.png"};

PopupResourceWindow* store() {
    return dynamic_cast<PopupResourceWindow*>(PopupManager::sharedPopupManager()->getPopupResourceWindow());
}

struct Refused {
    std::string_view name;
    std::optional<server::Error> error;  // Refused with this code, or else answered with this data.
    std::string data;
};

const Refused kRefusals[] = {
    {"WithACode", server::Error::NotAllowed, ""},
    {"WithoutItsData", std::nullopt, "null"},
    {"WithACountOfAnotherKind", std::nullopt,
     R"({"reset_time": 9999, "heart_count": "many", "battlepoint_count": 3, "arenapoint_count": 3,
         "first_purchase_history": []})"},
};

void refuse(Backstage& server, const Refused& row) {
    if (row.error) return server.arrange(Command::ShopRechargeShopInfo, {.error = row.error});
    server.answerWith(Command::ShopRechargeShopInfo, row.data);
}

void PrintTo(const Refused& row, std::ostream* out) {
    *out << row.name;
}

class RepliesJourneyStoreTabs : public Journey, public testing::WithParamInterface<Refused> {};

INSTANTIATE_TEST_SUITE_P(Refused, RepliesJourneyStoreTabs, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(RepliesJourneyStoreTabs, ARefusedTabLeavesTheShownTabMarkedAndAsksAgainOnTheNextTap) {
    const Player player = logIn({.level = 10});
    player.open(PopupType::StoreGold);
    player.settle();
    ASSERT_NE(store(), nullptr);
    ASSERT_EQ(store()->getTopMenuTapIndex(), PopupResourceWindow::kGold);

    refuse(server(), GetParam());
    player.tap(kEnergyTab);
    player.waitFor(kOk);
    saveScreenshot("store-tab-refused-box");
    player.tap(kOk);
    player.settle();
    saveScreenshot("store-tab-refused");
    EXPECT_EQ(store()->getTopMenuTapIndex(), PopupResourceWindow::kGold);
    EXPECT_FALSE(player.sees(kHearts)) << "no hearts are drawn from a refused reply";
    EXPECT_TRUE(store()->isEnable());

    const auto asked = server().requests(Command::ShopRechargeShopInfo).size();
    player.tap(kEnergyTab);
    player.waitFor(kHearts);
    EXPECT_EQ(server().requests(Command::ShopRechargeShopInfo).size(), asked + 1);
    EXPECT_EQ(store()->getTopMenuTapIndex(), PopupResourceWindow::kActingPower);
}

// Opened on the diamonds' tab and refused before anything was drawn: no tab is marked, so each one asks again.
TEST_F(RepliesJourneyStoreTabs, RefusedAtOpeningNoTabIsMarkedAndTheDiamondsAskAgain) {
    const Player player = logIn({.level = 10});
    server().answerWith(Command::ShopRechargeShopInfo, "null");
    player.open(PopupType::StoreDiamonds);
    player.waitFor(kOk);
    player.tap(kOk);
    player.settle();
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    ASSERT_NE(store(), nullptr);
    saveScreenshot("store-opening-refused");
    EXPECT_EQ(store()->getTopMenuTapIndex(), -1);
    const auto asked = server().requests(Command::ShopRechargeShopInfo).size();
    player.tap(kDiamondTab);
    player.settle();
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    EXPECT_EQ(server().requests(Command::ShopRechargeShopInfo).size(), asked + 1);
    EXPECT_EQ(store()->getTopMenuTapIndex(), PopupResourceWindow::kDiamonds);
}
