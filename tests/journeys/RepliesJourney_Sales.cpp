// The waits of the shops when a reply goes wrong: a sale's purchase refused at any of its steps gives the sale back,
// the magic shop's countdown runs again after a refused refresh, and the resource store takes taps again after a
// purchase that the server did not confirm.
#include <fmt/format.h>

#include <functional>

#include "data/shop/MagicShopDataManager.h"
#include "data/shop/PackageManager.h"
#include "engine/core/Settings.h"
#include "net/platform/PurchaseManager.h"
#include "server/core/Clock.h"
#include "shop/PopupResourceWindow.h"
#include "support/Journey.h"
#include "support/Sight.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"

namespace {

// Drives the shops through the screen as a player would, upsets one exchange with the test server,
// and checks that the shop can be used again afterwards. The sale tests take their rows from a
// table that pairs a way to open and buy with a way to spoil one step of the purchase. The magic
// shop tests start from an account whose refresh is 90 seconds away and read the countdown as time
// passes. Order matters: the popup is opened first, then the server is told what to spoil, and
// only then comes the tap or the wait that sends the request.
constexpr TextId kOk{610};
constexpr TextId kPurchase{608};
constexpr TextId kRecommendedTab{7664};
constexpr TextId kPremiumTab{7663};
constexpr TextId kHerosCallBuy{7660};

// One number serves both as the text to tap on the special sale's page and as the product_id in
// the spoilt verification reply.
constexpr int kWarbandBundle = 681900001;
constexpr int kRareHeroGained = 206;

const Picture kBuyForDiamonds{"b_big_256px_dia_normal.png"};

PopupManager& popups() {
    return *PopupManager::sharedPopupManager();
}

PurchaseProcType purchaseStep() {
    return PurchaseManager::sharedPurchaseManager()->getPurchaseProcType();
}

// The three sales, each opened and its purchase begun as a player does.
struct Sale {
    PopupType type;
    int level;
    // Must end with the sale ready to be bought, because the test spoils the server between open
    // and buy.
    std::function<void(const Player&)> open;
    // Only starts the purchase and waits for no outcome, so that the same steps serve both the
    // spoilt attempt and the good one after it.
    std::function<void(const Player&)> buy;
};

// The login popup may or may not come up over a sale. Back is pressed only when it is there, since
// otherwise it would go to the sale itself.
void passTheLinkOffer(const Player& player) {
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
}

void agreeAsGuest(const Player& player) {
    if (player.sees(PopupType::AskGuestPurchase)) player.tap(kPurchase);
}

const Sale kSpecialSale{.type = PopupType::SpecialSaleShop,
                        .level = 10,
                        .open =
                            [](const Player& player) {
                                player.open(PopupType::SpecialSaleShop);
                                passTheLinkOffer(player);
                                player.tap(kRecommendedTab);
                                // The bundle must be on the page before buy taps it, as buy does
                                // not wait for it.
                                player.waitFor(TextId{kWarbandBundle});
                            },
                        .buy =
                            [](const Player& player) {
                                player.tap(TextId{kWarbandBundle});
                                agreeAsGuest(player);
                            }};

const Sale kLimitedSale{.type = PopupType::LimitedSaleShop,
                        .level = 10,
                        .open =
                            [](const Player& player) {
                                player.open(PopupType::LimitedSaleShop);
                                passTheLinkOffer(player);
                            },
                        .buy =
                            [](const Player& player) {
                                player.tap(kBuyForDiamonds);
                                agreeAsGuest(player);
                            }};

const Sale kPackageSale{.type = PopupType::PackageShop,
                        .level = 30,
                        .open =
                            [](const Player& player) {
                                // This sale is not opened by its popup type: the package info is
                                // requested, and the popup is awaited as the result.
                                PackageManager::sharedPackageManager()->requestPackageInfo(kRareHeroGained);
                                player.waitFor(PopupType::PackageShop);
                                passTheLinkOffer(player);
                            },
                        .buy =
                            [](const Player& player) {
                                player.tap(kHerosCallBuy);
                                agreeAsGuest(player);
                            }};

// How the server spoils one step of the purchase.
struct SpoiltStep {
    const char* name;
    std::function<void(Backstage&)> spoil;
};

const SpoiltStep kReadyWithoutData{"TheReadyWithoutData",
                                   [](Backstage& server) { server.answerWith(Command::InappPurchaseReady, "null"); }};
// The product without the transaction: nothing says which purchase the server took.
const SpoiltStep kVerificationWithoutItsTransaction{
    "TheVerificationWithoutItsTransaction", [](Backstage& server) {
        // The doubled braces are fmt's escape for single ones, so the data sent is {"product_id":
        // 681900001}, with no transaction member.
        server.answerWith(Command::InappPurchaseVerifier, fmt::format(R"({{"product_id": {}}})", kWarbandBundle));
    }};
const SpoiltStep kBoughtListWithoutData{
    "TheBoughtListWithoutData", [](Backstage& server) { server.answerWith(Command::PackagePurchaseInfo, "null"); }};
// Here the command itself fails with an error, whereas the row above gets an answer whose data is
// null. The two take different ways to the same message box.
const SpoiltStep kBoughtListRefused{
    "TheBoughtListRefused",
    [](Backstage& server) { server.arrange(Command::PackagePurchaseInfo, {.error = server::Error::Internal}); }};

struct SpoiltPurchase {
    const char* sale;
    // The references point at constants of this file that live as long as the program, so they
    // stay valid in the copies of the rows that GoogleTest keeps.
    const Sale& how;
    const SpoiltStep& step;
    bool soldOnce = false;  // The server took the purchase, and the sale sells only once.
};

// GoogleTest finds this by the type of its argument and prints the row by name in its messages,
// instead of as raw bytes.
void PrintTo(const SpoiltPurchase& row, std::ostream* out) {
    *out << row.sale << row.step.name;
}

// The sale and step names are joined into the test's name, such as SpecialTheReadyWithoutData, so
// a pair may appear only once. Only the limited sale with the bought list spoilt is marked as
// sold, and its test ends before the second purchase.
const SpoiltPurchase kSpoiltPurchases[]{
    {"Special", kSpecialSale, kReadyWithoutData},
    {"Special", kSpecialSale, kVerificationWithoutItsTransaction},
    {"Special", kSpecialSale, kBoughtListWithoutData},
    {"Special", kSpecialSale, kBoughtListRefused},
    {"Limited", kLimitedSale, kVerificationWithoutItsTransaction},
    {"Limited", kLimitedSale, kBoughtListWithoutData, true},
    {"Package", kPackageSale, kReadyWithoutData},
    {"Package", kPackageSale, kBoughtListWithoutData},
};

// Plain TEST_F tests share this fixture. They must not call GetParam, which has a value only in
// the TEST_P tests.
class RepliesJourneySales : public Journey, public testing::WithParamInterface<SpoiltPurchase> {};

INSTANTIATE_TEST_SUITE_P(Sales, RepliesJourneySales, testing::ValuesIn(kSpoiltPurchases),
                         [](const auto& info) { return std::string(info.param.sale) + info.param.step.name; });

TEST_P(RepliesJourneySales, APurchaseSpoiltAtAnyStepSaysSoAndGivesTheSaleBack) {
    const SpoiltPurchase& row = GetParam();
    const Player player = logIn({.level = row.how.level});
    engine::settings::set("store", "accept");
    row.how.open(player);
    // Spoilt only after the sale is open, so that the requests made while opening it are answered
    // as usual.
    row.step.spoil(server());
    row.how.buy(player);

    player.waitFor(PopupType::Message);
    // Taken while the message is still up, before OK closes it.
    saveScreenshot(std::string("spoilt-sale-") + row.sale + "-" + row.step.name);
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::PackageBought)) << "nothing was confirmed bought";
    EXPECT_EQ(purchaseStep(), PurchaseProcType::Idle);
    PopupBaseWindow* sale = popups().findPopup(row.how.type);
    // Stops the test here if the sale was closed, because the next line would otherwise use a null
    // pointer.
    ASSERT_NE(sale, nullptr);
    EXPECT_TRUE(sale->isEnable());

    // It takes the next purchase, which goes through.
    if (row.soldOnce) return;
    // Nothing resets the server first: the test counts on the spoilt answer having been used up by
    // the first purchase.
    row.how.buy(player);
    player.waitFor(PopupType::PackageBought);
    player.tap(kOk);
    EXPECT_TRUE(popups().findPopup(row.how.type)->isEnable());
}

// The bought packages asked for once more after a lost request: the sale celebrates and takes taps.
TEST_F(RepliesJourneySales, TheBoughtListSentAgainAfterALostRequestEndsThePurchase) {
    const Player player = logIn({.level = 10});
    engine::settings::set("store", "accept");
    kSpecialSale.open(player);
    server().arrange(Command::PackagePurchaseInfo, {.loseRequest = true});
    kSpecialSale.buy(player);
    // A lost request brings up a box with a Cancel button, which tells it from the plain message
    // of the spoilt replies. Its OK sends the request again.
    player.waitFor("Cancel");
    player.tap(kOk);
    player.waitFor(PopupType::PackageBought);
    player.tap(kOk);
    EXPECT_TRUE(popups().findPopup(PopupType::SpecialSaleShop)->isEnable());
}

// The magic shop whose wares refresh in a minute and a half.
void stockTheShop(server::World& world, server::Account& account) {
    Json::Value display{Json::arrayValue};
    for (const int place : {691900001, 691900011, 691900014, 691900016}) {
        display.append(server::object({{"magic_id", place}, {"buy_date", ""}}));
    }
    Json::Value& shop = account.sections["magic_shops"]["1000"];
    shop["display"] = display;
    // The server's clock counts in milliseconds, so 90'000 is 90 seconds: the countdown first
    // reads "1m " and some seconds, and falls below a minute after 30 seconds.
    shop["refresh_time"] = static_cast<Json::Int64>(world.now() + 90'000);
    Json::Value& refreshes = account.sections["magic_shop_refreshes"];
    refreshes["day"] = static_cast<Json::Int64>(server::startOfDay(world.now()));
    refreshes["1000"] = 0;
}

const Picture kRefresh{"b_small_124px_dia_normal.png"};

struct SpoiltRefresh {
    const char* name;
    std::function<void(Backstage&)> spoil;
};

void PrintTo(const SpoiltRefresh& row, std::ostream* out) {
    *out << row.name;
}

const SpoiltRefresh kSpoiltRefreshes[]{
    {"WithoutData", [](Backstage& server) { server.answerWith(Command::ShopMagicRefresh, "null"); }},
    {"WithoutItsWares",
     [](Backstage& server) {
         // Names the shop and its refresh count but brings no wares, so the reply parses well and
         // is still incomplete.
         server.answerWith(Command::ShopMagicRefresh, R"({"shop_type": 1000, "refresh_count": 1})");
     }},
    {"Refused",
     [](Backstage& server) { server.arrange(Command::ShopMagicRefresh, {.error = server::Error::Internal}); }},
};

class RepliesJourneyMagicShop : public Journey, public testing::WithParamInterface<SpoiltRefresh> {};

INSTANTIATE_TEST_SUITE_P(Refreshes, RepliesJourneyMagicShop, testing::ValuesIn(kSpoiltRefreshes),
                         [](const auto& info) { return std::string(info.param.name); });

// The countdown stands while the refresh is out; refused, it runs on towards the time the shop last set, and the
// shop still asks for its wares by itself when that comes.
TEST_P(RepliesJourneyMagicShop, ARefusedRefreshLeavesTheCountdownRunning) {
    // Diamonds are given here because this test taps the refresh button; the other magic shop test
    // only waits.
    const Player player = logIn({.level = 10, .diamonds = 100, .more = stockTheShop});
    player.open(PopupType::MagicShop);
    player.waitFor(TextId{160401121});
    EXPECT_TRUE(player.reads("1m "));
    GetParam().spoil(server());
    player.tap(kRefresh);
    player.waitFor(PopupType::AskMagicShopRefresh);
    player.tap(kOk);
    player.waitFor(PopupType::Message);
    player.tap(kOk);
    player.settle();

    // Opening the shop has already asked for the wares, so the count is noted here and only the
    // growth after it is checked.
    const std::size_t asked = server().requests(Command::ShopMagicInfo).size();
    // About 50 of the 90 seconds are then left, so the text must have lost its minutes. A
    // countdown still held by the refused refresh would go on reading "1m ".
    player.wait(40);
    EXPECT_FALSE(player.reads("1m ")) << "the countdown ran on: " << player.describeScreen();
    EXPECT_TRUE(player.reads("s left"));
    // This makes 100 seconds in all, past the 90 at which the shop is due. Exactly one more
    // request is expected, so a shop that asks again and again fails too.
    player.wait(60);
    player.settle();
    EXPECT_EQ(server().requests(Command::ShopMagicInfo).size(), asked + 1) << "the shop asked for its wares when due";
}

// The refresh that comes by itself, answered without data: the countdown starts on the next interval.
TEST_F(RepliesJourneyMagicShop, AnInfoWithoutDataWhenDueLeavesTheCountdownOnTheNextInterval) {
    const Player player = logIn({.level = 10, .more = stockTheShop});
    player.open(PopupType::MagicShop);
    player.waitFor(TextId{160401121});
    // Set after the shop is open, so the first info request brings the wares and the one sent when
    // the countdown ends gets null.
    server().answerWith(Command::ShopMagicInfo, "null");
    // Five seconds more than the 90 of the countdown, enough for the shop to ask by itself. The
    // two requests expected are that one and the one from the opening.
    player.wait(95);
    player.settle();
    ASSERT_EQ(server().requests(Command::ShopMagicInfo).size(), 2u);
    player.wait(60);
    // A countdown stuck at its end would still read "0s left" a minute later.
    EXPECT_FALSE(player.reads("0s left")) << player.describeScreen();
    EXPECT_TRUE(player.reads("h ")) << "hours to the next refresh: " << player.describeScreen();
}

// The store's diamonds bought for money: a confirmation that names no transaction is no purchase.
TEST_F(RepliesJourneySales, TheStoreTakesTapsAgainAfterAConfirmationWithoutItsTransaction) {
    constexpr int kSecondPackRow = 200030002;
    constexpr TextId kDiamondsReceived{720000132};
    constexpr TextId kGoldTab{510};
    const Picture kSecondPack{"resourceshop_diamonds_02.png"};
    const Player player = logIn({.level = 10});
    engine::settings::set("store", "accept");
    player.open(PopupType::StoreDiamonds);
    passTheLinkOffer(player);
    server().answerWith(Command::InappPurchaseVerifier, fmt::format(R"({{"product_id": {}}})", kSecondPackRow));
    player.tap(kSecondPack);
    player.waitFor(PopupType::AskBuyDiamonds);
    // This OK agrees to the purchase; the one after the wait for the message closes the failure
    // box.
    player.tap(kOk);
    player.waitFor(PopupType::Message);
    EXPECT_FALSE(player.sees(kDiamondsReceived));
    player.tap(kOk);
    player.settle();
    EXPECT_EQ(purchaseStep(), PurchaseProcType::Idle);
    // The cast gives null for a missing popup as well as for one of another type, and the
    // assertion after it stops the test in both cases.
    auto* store = dynamic_cast<PopupResourceWindow*>(popups().getPopupResourceWindow());
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isEnable());
    // Switching the tab shows that a tap really reaches the store, which the enabled flag alone
    // does not prove.
    player.tap(kGoldTab);
    EXPECT_EQ(store->getTopMenuTapIndex(), PopupResourceWindow::kGold);
}

}  // namespace
