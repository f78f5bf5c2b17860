// The summon hall and the resource store: free and paid summons, diamonds bought with real money, hearts that cost more
// with every purchase of the day, and the sale that each offers on its first visit.
#include <fmt/format.h>
#include <json/value.h>

#include <algorithm>
#include <functional>

#include "data/player/GameDataManager.h"
#include "data/shop/VipDataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/CookieManager.h"
#include "foundation/GameApplication.h"
#include "foundation/Text.h"
#include "foundation/vocabulary/Palette.h"
#include "net/platform/PurchaseManager.h"
#include "server/model/Events.h"
#include "shop/PopupResourceWindow.h"
#include "shop/SceneShop.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"
#include "ui/SceneManager.h"

namespace {

using sight::popupReads;

constexpr TextId kOk{610};
constexpr TextId kNext{7649};
constexpr TextId kPurchase{608};
constexpr TextId kFreeNotReady{7652};
constexpr TextId kDiamondsReceived{720000132};
constexpr TextId kClose{8909};
constexpr TextId kGoldTab{510};
constexpr TextId kBuysToday{7642};
constexpr TextId kGoldBought{720000131};
constexpr TextId kMail{18};
constexpr TextId kCancel{607};
constexpr TextId kSoldOutToday{7623};
constexpr TextId kEnergyTab{7639};
constexpr TextId kDiamondTab{509};
constexpr TextId kFirstBuy{720000730};
constexpr TextId kTicketDescription{7640};
// This number serves both as the shop ID handed to the popups and, written as text, as the key of
// the pack in the bonus event's item list, so the two must stay equal.
constexpr int kSecondPackRow = 200030002;
constexpr int kMonthlyTicketRow = 200050001;
constexpr int kLimitedPackage = 681900201;

// Pictures are found on screen by the name of their image file, so a renamed image must be renamed
// here as well.
const Picture kFreeStone{"shop_summon_free.png"};
const Picture kSingleStone{"shop_summon_single.png"};
const Picture kWarbandStone{"shop_summon_ten.png"};
const Picture kSecondPack{"resourceshop_diamonds_02.png"};
const Picture kHearts{"resourceshop_hearts.png"};
const Picture kDiamondBuy{"b_big_256px_dia_normal.png"};
// The positive button confirms a free summon, and it is also the button that a confirmation
// without a row still shows.
const Picture kFreeBuy{"b_big_256px_positive_normal.png"};

// Answers null while another scene is running. The tests dereference the result directly, so call
// it only once the player stands in the hall.
SceneShop* hall() {
    return dynamic_cast<SceneShop*>(SceneManager::sharedSceneManager()->getCurrentScene());
}

// Answers null when no store is open, which the tests use as the sign that a closing store has
// really gone.
PopupResourceWindow* store() {
    return dynamic_cast<PopupResourceWindow*>(PopupManager::sharedPopupManager()->getPopupResourceWindow());
}

// Counts the things whose template ID lies from 110000000 to 119999999, since the division drops
// the last seven digits: 110103015 / 10'000'000 is 11. The account is taken by value, so the count
// is a snapshot that later summons don't change.
int unitsOwned(server::Account account) {
    return static_cast<int>(std::ranges::count_if(
        account.things, [](const server::Thing& thing) { return thing.templateId / 10'000'000 == 11; }));
}

class ShopJourney : public Journey {
protected:
    // Level 10 is the same for all tests that come this way, so the diamonds alone decide what the
    // player can afford.
    Player inTheHall(int diamonds) { return logIn({.level = 10, .diamonds = diamonds, .scene = SceneType::Shop}); }

    /// Steps through the presentation until the last hero is dismissed, and answers how many heroes it showed.
    static int stepThroughSummons(const Player& player, const std::function<void(int shown)>& eachHero = {}) {
        // The count goes up before the callback runs, so the callback sees 1 for the first hero,
        // and it runs while that hero is still on screen.
        int shown = 0;
        // The presentation doesn't have to be running when the confirming tap returns. Without
        // this wait the loop below could be skipped and the answer would be 0.
        player.waitUntil([] { return hall()->isPresenting(); }, "the presentation");
        while (hall()->isPresenting()) {
            player.waitUntil([&] { return player.sees(kNext) || player.sees(kOk); }, "a summoned hero");
            ++shown;
            if (eachHero) eachHero(shown);
            // Next stands for a hero with others behind it and OK for the last one. The tap on OK
            // has to end the presentation by the time it returns, or the loop would go round again
            // and wait for a hero who never comes.
            player.tap(player.sees(kNext) ? Target(kNext) : Target(kOk));
        }
        return shown;
    }
};

TEST_F(ShopJourney, TheFreeSummonComesOnceThenTellsHowLongItWaits) {
    const Player player = inTheHall(0);
    // Taken before the summon, because the new hero is checked as a difference and not as a fixed
    // total.
    const int before = unitsOwned(server().account());
    player.tap(kFreeStone);
    player.waitFor(PopupType::BuySummon);
    saveScreenshot("shop-free-summon");
    player.tap(kFreeBuy);
    EXPECT_EQ(stepThroughSummons(player), 1);
    EXPECT_EQ(unitsOwned(server().account()), before + 1);
    ASSERT_THAT(server().requests(Command::ShopGacha), testing::SizeIs(1));

    // The second tap is answered by a message alone. The request count staying at 1 shows that the
    // refusal comes without asking the server to summon.
    player.tap(kFreeStone);
    EXPECT_TRUE(player.sees(kFreeNotReady));
    EXPECT_FALSE(player.sees(PopupType::BuySummon));
    EXPECT_THAT(server().requests(Command::ShopGacha), testing::SizeIs(1));
}

TEST_F(ShopJourney, ShortOfDiamondsTheGuestBuysAPackWithItsFirstBonusThenSummonsAWarband) {
    // The warband costs 900, so 400 leads to the shortage popup, whose OK button opens the diamond
    // store.
    const Player player = inTheHall(400);
    player.tap(kWarbandStone);
    EXPECT_TRUE(player.sees(PopupType::NotEnoughDiamonds));
    player.tap(kOk);
    player.waitFor(PopupType::StoreDiamonds);
    // The login popup may lie over the store for a guest, and back takes it away so that the packs
    // can be reached.
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    saveScreenshot("shop-store-diamonds");

    player.tap(kSecondPack);
    player.waitFor(PopupType::AskBuyDiamonds);
    player.tap(kOk);
    // 525 with the pack's bonus, and 250 more for its first purchase.
    player.waitFor(kDiamondsReceived);
    // That makes 1175 in all: the 400 from before, 525 from the pack and 250 for the first
    // purchase.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 400 + 525 + 250);
    ASSERT_THAT(server().requests(Command::InappPurchaseVerifier), testing::SizeIs(1));
    // The purchase process must have come back to idle once the server has verified the payment,
    // or the client would still count it as running.
    EXPECT_EQ(PurchaseManager::sharedPurchaseManager()->getPurchaseProcType(), PurchaseProcType::Idle);
    player.waitFor(PopupType::VipLevelUp);
    EXPECT_EQ(VipDataManager::sharedVipDataManager()->getVipLevel(), 2);
    saveScreenshot("shop-vip-level-up");
    player.waitFor(kClose);
    player.wait(0.2f);  // The buttons take taps a moment after they appear.
    player.tap(kClose);

    // The store is usable again, and the pack no longer lists its first-purchase bonus.
    ASSERT_TRUE(store() != nullptr);
    // Changing the tab proves that the store reacts to taps again after the purchase and the
    // level-up popup.
    player.tap(kGoldTab);
    EXPECT_EQ(store()->getTopMenuTapIndex(), PopupResourceWindow::kGold);
    player.pressBack();
    // The hall's stones lie behind the store, so the next tap must wait until it is gone.
    player.waitUntil([] { return store() == nullptr; }, "the store to close");

    player.tap(kWarbandStone);
    player.waitFor(PopupType::BuySummon);
    player.tap(kDiamondBuy);
    // The warband's tenth hero comes from the rare pool, and with the rare light.
    const int shown = stepThroughSummons(player, [&](int hero) {
        if (hero == 1) saveScreenshot("shop-summoned-hero");
        if (hero == 10) {
            // Checked inside the callback, while the tenth hero is still presented. Afterwards the
            // presentation is over and the picture could no longer be taken.
            EXPECT_TRUE(hall()->hasShownRareLight());
            saveScreenshot("shop-summoned-rare-hero");
        }
    });
    EXPECT_EQ(shown, 10);
    // 1175 less the 900 for the warband leaves 275.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 400 + 525 + 250 - 900);
    // The results wait in a queue in the cookie manager. It must be empty at the end, or leftover
    // heroes could be presented again later.
    EXPECT_EQ(CookieManager::sharedCookieManager()->getGachaResultInfoCount(), 0);
    EXPECT_TRUE(hall()->isEnable());
}

TEST_F(ShopJourney, ANewVipLevelsButtonsTakeTapsOnceTheBurstHasFadedAndAFurtherMomentPassed) {
    const Player player = inTheHall(100);
    // The level and the popup are set directly, without a purchase, so that the timing below
    // starts at the moment the popup is shown.
    VipDataManager::sharedVipDataManager()->setVipLevel(2);
    PopupManager::sharedPopupManager()->showPopup(PopupType::VipLevelUp);
    // The burst waits 0.2 s, grows for 0.4 s and shrinks for 0.4 s; the buttons wake 0.16 s later.
    player.wait(1.1f);
    // The position is looked up once and used for both taps, so the two differ in nothing but
    // their time. The burst is over at 1.0 s and the buttons wake at 1.16 s, so the first tap at
    // 1.1 s falls in between.
    const engine::Vec2 close = sight::middleOf(*Target(kClose).findAll().at(0));
    player.tapQuickly(close);
    EXPECT_TRUE(player.sees(PopupType::VipLevelUp)) << "a tap before the buttons woke";
    // Brings the time from 1.1 s to about 1.18 s, just past the waking of the buttons at 1.16 s.
    player.wait(0.08f);
    player.tapQuickly(close);
    EXPECT_FALSE(player.sees(PopupType::VipLevelUp)) << "a tap at 1.2 s";
}

TEST_F(ShopJourney, ADiscountShowsOnItsStoneAndLowersThePricePaid) {
    const Player player = logIn(
        {.level = 10,
         .diamonds = 100,
         .more =
             [](server::World& world, server::Account&) {
                 // The event is open from now for an hour, well beyond the length of the test. Its
                 // items map a shop row to the percentage taken off, here 20 for the single
                 // summon.
                 server::scheduleEvent(world, server::EventType::ShopDiscount, world.now(), world.now() + server::kHour,
                                       server::object({{"note", "Heroes at a fifth off!"},
                                                       {"items", server::object({{"200010002", 20}})}}));
             },
         .scene = SceneType::Shop});
    player.waitFor(Target("Heroes at a fifth off!"));
    // The full price is 100, and 20 percent off leaves 80.
    EXPECT_TRUE(player.sees(Target("80")));
    EXPECT_TRUE(player.sees(Target("20% off")));
    saveScreenshot("shop-discount");
    player.tap(kSingleStone);
    player.waitFor(PopupType::BuySummon);
    saveScreenshot("shop-discount-summon");
    player.tap(kDiamondBuy);
    EXPECT_EQ(stepThroughSummons(player), 1);
    // 100 - 80 leaves 20. Had the full price been taken, nothing would be left, so this tells the
    // price shown from the price paid.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 20);
}

TEST_F(ShopJourney, TouchesHurryARareHeroOutAndBackWaitsForTheLastOne) {
    constexpr int kTierFiveArcher = 110103015;
    const Player player = inTheHall(0);
    // Puts a finished summon into the queue by hand, so the hero is known in advance and no server
    // request or chance is involved. The refresh that follows makes the hall present what is
    // queued.
    CookieManager::sharedCookieManager()->addGachaResultInfo(1, 3, kTierFiveArcher, 1);
    SceneManager::sharedSceneManager()->RefreshScene(RefreshCode::Summoned);
    ASSERT_TRUE(hall()->isPresenting());
    // The light must still be to come, or the check after the first touch would prove nothing.
    EXPECT_FALSE(hall()->hasShownRareLight());

    // Back is pressed in the middle of the presentation and must not leave the hall.
    player.pressBack();
    EXPECT_EQ(player.scene(), SceneType::Shop);
    // The first touch jumps ahead to the rare light, and the second goes on to the hero, whose OK
    // button then appears.
    player.tap(engine::winSize().center());
    EXPECT_TRUE(hall()->hasShownRareLight());
    player.tap(engine::winSize().center());
    player.waitFor(kOk);
    EXPECT_TRUE(player.reads("Archer"));
    player.tap(kOk);
    EXPECT_FALSE(hall()->isPresenting());
    EXPECT_TRUE(player.sees(kFreeStone));
}

TEST_F(ShopJourney, CollectionsCompletedMeanwhileAreClaimedOneByOneAfterTheLastHero) {
    // Seven heroes of the third tier complete both war-machine collections.
    const Player player =
        logIn({.level = 10,
               .things = {110101013, 110102013, 110103013, 110104013, 110105013, 110106013, 110107013},
               .scene = SceneType::Shop});
    // The completed collections are queued before the summon, so they are already waiting while
    // the hero is presented and must not be claimed before he is dismissed.
    CookieManager::sharedCookieManager()->AddCompleteTankCollection(520001001);
    CookieManager::sharedCookieManager()->AddCompleteTankCollection(520001002);
    player.tap(kFreeStone);
    player.waitFor(PopupType::BuySummon);
    player.tap(kFreeBuy);
    EXPECT_EQ(stepThroughSummons(player), 1);

    player.waitFor(PopupType::TankAcquire);
    // One claim at this point, though two are queued: the second is sent after the first reward
    // has been closed.
    EXPECT_THAT(server().requests(Command::CollectionRewardUnitSet), testing::SizeIs(1));
    player.tap(kClose);
    // The popup of the first claim has the same type as that of the second, so the test waits for
    // the second request before it looks for the popup again.
    player.waitUntil([&] { return server().requests(Command::CollectionRewardUnitSet).size() == 2; },
                     "the second claim");
    player.waitFor(PopupType::TankAcquire);
    player.tap(kClose);
    // Gives a third claim the time to show itself before the count is checked.
    player.settle();
    EXPECT_THAT(server().requests(Command::CollectionRewardUnitSet), testing::SizeIs(2));
    EXPECT_FALSE(CookieManager::sharedCookieManager()->HasCompleteTankCollection());
}

TEST_F(ShopJourney, HeartsCostMoreWithEachPurchaseOfTheDay) {
    const Player player = logIn({.level = 10, .diamonds = 200});
    player.open(PopupType::StoreEnergy);
    player.waitFor(kBuysToday);
    player.tap(kHearts);
    player.waitFor(PopupType::BuyResource);
    // The price is looked for within the confirmation, as the store behind it may show the same
    // number.
    EXPECT_TRUE(popupReads(PopupType::BuyResource, "30"));
    saveScreenshot("shop-buy-hearts");
    player.tap(kDiamondBuy);
    player.settle();
    // 200 - 30 leaves 170, and the second purchase at 40 then leaves 130.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 170);

    player.tap(kHearts);
    player.waitFor(PopupType::BuyResource);
    // The confirmation asks the price that the purchase will take.
    EXPECT_TRUE(popupReads(PopupType::BuyResource, "40"));
    player.tap(kDiamondBuy);
    player.settle();
    EXPECT_EQ(server().amount(server::Resource::Diamond), 130);
    EXPECT_THAT(server().requests(Command::ShopBuy1), testing::SizeIs(2));
}

TEST_F(ShopJourney, ShortOfDiamondsThePriceIsRedAndUsedUpHeartsAreRefused) {
    // 10 diamonds are fewer than the 30 that the first hearts cost, so the confirmation opens but
    // can't be paid.
    const Player player = logIn({.level = 10, .diamonds = 10});
    player.open(PopupType::StoreEnergy);
    player.waitFor(kBuysToday);
    player.tap(kHearts);
    player.waitFor(PopupType::BuyResource);
    // Under the confirmation the store's cards show their darkened faces.
    const std::vector<engine::Node*> cards = Target(kHearts).findAll();
    EXPECT_TRUE(std::ranges::any_of(cards, [](const engine::Node* card) {
        return card->isVisible() &&
               dynamic_cast<const engine::Sprite*>(card)->getColor() == engine::Color3{125, 125, 125};
    }));
    // The number can also stand on more than one label. The last match is taken as the one in
    // front, and the assertion keeps back() from being called on an empty list.
    const auto prices = Target("30").findAll();
    ASSERT_FALSE(prices.empty());
    EXPECT_EQ(dynamic_cast<engine::Label*>(prices.back())->getColor(), palette::kRed);
    player.tap(kDiamondBuy);
    EXPECT_TRUE(player.sees(PopupType::NotEnoughDiamonds));
    // The shortage is found before an order is sent, so the server hears nothing of it.
    EXPECT_THAT(server().requests(Command::ShopBuy1), testing::IsEmpty());
    player.tap(kCancel);

    // The day's hearts are all bought.
    server().answerWith(
        Command::ShopRechargeShopInfo,
        fmt::format(R"({{"heart_count": 0, "battlepoint_count": 5, "arenapoint_count": 5,
                                        "reset_time": {}, "first_purchase_history": []}})",
                    static_cast<long long>(GameDataManager::sharedGameDataManager()->getServerTime()) + 3'600'000));
    // Leaving the tab and coming back makes the store ask for its counts again, and this time it
    // gets the reply arranged above, with no hearts left and a reset one hour ahead in
    // milliseconds.
    player.tap(kGoldTab);
    player.tap(kEnergyTab);
    // The text is built with 0 of 5, which fits the hearts alone, since the other two resources in
    // the reply still have 5.
    player.waitFor(Target(formatText(kBuysToday, 0, 5)));
    EXPECT_EQ(dynamic_cast<engine::Label*>(Target(formatText(kBuysToday, 0, 5)).findAll().at(0))->getColor(),
              palette::kRed);
    player.tap(kHearts);
    EXPECT_TRUE(player.sees(kSoldOutToday));
    EXPECT_FALSE(player.sees(PopupType::BuyResource));
    player.tap(kOk);

    player.tap(Picture{"b_menu_header_close_normal.png"});
    player.waitUntil([] { return store() == nullptr; }, "the store to close");
}

// The store takes no taps once it is closing: a card tapped while it slides away opens no confirmation of its own.
TEST_F(ShopJourney, AClosingStoreTakesNoMoreTaps) {
    const Player player = logIn({.level = 10, .diamonds = 200});
    player.open(PopupType::StoreEnergy);
    player.waitFor(kBuysToday);
    // The card's position is taken while the store stands still. Once it slides away, the card
    // could no longer be found at the same place.
    const engine::Vec2 hearts = player.reach(kHearts);
    // Both taps are the quick kind, so that the second falls while the store is still closing.
    player.tapQuickly(player.reach(Picture{"b_menu_header_close_normal.png"}));
    player.tapQuickly(hearts);
    player.waitUntil([] { return store() == nullptr; }, "the store to close");
    // A confirmation that opened late would have appeared by now, so its absence counts.
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::BuyResource));
}

TEST_F(ShopJourney, GoldIsBoughtWithItsBonusWithoutAskingTheServerFirst) {
    const Player player = logIn({.level = 10, .gold = 0, .diamonds = 100});
    player.open(PopupType::StoreGold);
    // The gold tab needs no purchase counts from the server, unlike the tab with the hearts.
    EXPECT_THAT(server().requests(Command::ShopRechargeShopInfo), testing::IsEmpty());
    saveScreenshot("shop-store-gold");
    player.tap(Picture{"resourceshop_gold_02.png"});
    player.waitFor(PopupType::BuyResource);
    EXPECT_TRUE(player.reads("26,250"));
    saveScreenshot("shop-buy-gold");
    player.tap(kDiamondBuy);
    player.waitFor(kGoldBought);
    EXPECT_EQ(server().amount(server::Resource::Gold), 26'250);
    // The pack takes 50 of the 100 diamonds.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 50);
}

TEST_F(ShopJourney, NumenHornsAreBoughtByThePackUpToThirty) {
    const Player player = logIn({.level = 10, .diamonds = 1000});
    player.open(PopupType::BuyNumenSummonItem);
    EXPECT_TRUE(player.reads("Owned : 0"));
    saveScreenshot("shop-numen-horns-one");
    // At its lowest, the knob stands clear of the count box and of the MAX button in it.
    const Target knob(Picture{"shop_item_number_scrollbar_btn_normal.png"});
    // Stops here if the knob is missing, since front() on an empty list below would be undefined.
    ASSERT_TRUE(player.sees(knob));
    const engine::Rect knobBox = knob.findAll().front()->getWorldBoundingBox();
    for (const char* beside : {"item_number_max_normal.png", "item_number_bg.png"}) {
        const std::vector<engine::Node*> found = Target(Picture{beside}).findAll();
        ASSERT_FALSE(found.empty()) << beside;
        const engine::Rect box = found.front()->getWorldBoundingBox();
        // The knob's left edge must lie more than one unit to the right of the box's right edge,
        // so merely touching it isn't enough.
        EXPECT_GT(knobBox.minX(), box.maxX() + 1) << beside;
    }
    player.tap(Picture{"item_number_max_normal.png"});
    // Thirty horns at 20 diamonds make 600. With 1000 diamonds the player could pay for 50, so it
    // is the limit of thirty that stops the count and not the purse.
    EXPECT_TRUE(player.reads("600"));
    saveScreenshot("shop-numen-horns");
    player.tap(kDiamondBuy);
    player.settle();
    const auto orders = server().requests(Command::ShopBuy3);
    ASSERT_THAT(orders, testing::SizeIs(1));
    // The thirty horns go out as one order with a count, not as thirty orders.
    EXPECT_EQ(orders[0]["data"]["buyCount"].asInt(), 30);
    EXPECT_EQ(server().amount(server::Resource::Diamond), 400);
    EXPECT_FALSE(player.sees(PopupType::BuyNumenSummonItem));
}

TEST_F(ShopJourney, APurchaseCompleteNamesTheTicketAndPointsToTheMailbox) {
    const Player player = logIn();
    // The popup is opened directly and no purchase is made, so this covers its text and pictures
    // alone.
    player.open(PopupType::MonthlyTicketBought);
    EXPECT_TRUE(player.reads("[Monthly Ticket]"));
    saveScreenshot("shop-ticket-bought");
    player.tap(kOk);
    EXPECT_FALSE(player.sees(PopupType::MonthlyTicketBought));

    player.open(PopupType::PackageBought);
    EXPECT_TRUE(player.sees(Picture{"packageshop_img_package.png"}));
    EXPECT_TRUE(player.sees(kMail));
    saveScreenshot("shop-package-bought");
}

TEST_F(ShopJourney, AConfirmedPackListsItsFirstPurchaseBonusAndTheTicketItsDays) {
    const Player player = logIn({.level = 10});
    // The confirmation takes its row from the popup manager, so the ID must be set before the
    // popup is opened.
    PopupManager::sharedPopupManager()->setBuyItemShopID(kSecondPackRow);
    player.open(PopupType::BuyResource);
    EXPECT_TRUE(player.sees(kFirstBuy));
    // 525 with the pack's own bonus and 250 for the first purchase make 775.
    EXPECT_TRUE(player.reads("775"));
    saveScreenshot("shop-confirm-pack");
    player.tap(kCancel);
    // Cancelling this confirmation resets the chosen row to 0, whereas the ticket's confirmation
    // below keeps its row after cancelling.
    EXPECT_EQ(PopupManager::sharedPopupManager()->getBuyItemShopID(), 0);

    PopupManager::sharedPopupManager()->setBuyItemShopID(kMonthlyTicketRow);
    player.open(PopupType::BuyMonthlyTicket);
    EXPECT_TRUE(player.sees(kTicketDescription));
    EXPECT_TRUE(player.reads("10 Diamonds X 30d"));
    saveScreenshot("shop-confirm-ticket");
    player.tap(kCancel);
    EXPECT_EQ(PopupManager::sharedPopupManager()->getBuyItemShopID(), kMonthlyTicketRow);
}

// A row that is gone leaves a confirmation with nothing to show, whose buttons still lead out of it.
TEST_F(ShopJourney, AConfirmationOfARowThatIsGoneBuysNothingAndForgetsIt) {
    constexpr int kGoneRow = 200099999;
    const Player player = logIn({.level = 10});
    for (const PopupType type : {PopupType::BuyResource, PopupType::BuySummon}) {
        // Set anew for each popup, because closing the first one clears the ID back to 0.
        PopupManager::sharedPopupManager()->setBuyItemShopID(kGoneRow);
        player.open(type);
        EXPECT_TRUE(player.sees(kCancel));
        EXPECT_FALSE(player.sees(kPurchase));
        // The one tap must both close the popup and clear the ID, and the empty request lists at
        // the end show that it ordered nothing.
        player.tap(kFreeBuy);
        EXPECT_FALSE(player.sees(type));
        EXPECT_EQ(PopupManager::sharedPopupManager()->getBuyItemShopID(), 0);
    }
    EXPECT_TRUE(server().requests(Command::ShopBuy1).empty());
    EXPECT_TRUE(server().requests(Command::ShopGacha).empty());
}

TEST_F(ShopJourney, TheMonthlyTicketIsBoughtAtTheStoreNotForResources) {
    const Player player = logIn({.level = 10});
    PopupManager::sharedPopupManager()->setBuyItemShopID(kMonthlyTicketRow);
    player.open(PopupType::BuyMonthlyTicket);
    player.tap(kDiamondBuy);
    player.settle();
    // The ticket starts a purchase with real money, which shows as a ready request naming the
    // ticket's row, while the order for resources stays unused.
    const auto opened = server().requests(Command::InappPurchaseReady);
    ASSERT_THAT(opened, testing::SizeIs(1));
    EXPECT_EQ(opened[0]["data"]["product_id"].asInt(), kMonthlyTicketRow);
    EXPECT_THAT(server().requests(Command::ShopBuy1), testing::IsEmpty());
}

TEST_F(ShopJourney, WhenTheRechargeBonusEndsTheStoreAsksOnceAndItsExtrasGo) {
    const Player player = logIn(
        {.level = 10, .more = [](server::World& world, server::Account&) {
             // The bonus runs for 60'000 ms, one minute, and maps the second pack's row to 70
             // extra diamonds.
             server::scheduleEvent(
                 world, server::EventType::BonusDiamond, world.now(), world.now() + 60'000,
                 server::object({{"note", "Diamonds with a bonus!"}, {"items", server::object({{"200030002", 70}})}}));
         }});
    player.open(PopupType::StoreDiamonds);
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.waitFor(Target("Diamonds with a bonus!"));
    EXPECT_TRUE(player.reads("+70"));
    // Counted while the event is still running, so that requests made at login or on opening the
    // store don't matter.
    const std::size_t asked = server().requests(Command::EventInfo).size();

    // Two seconds more than the event lasts, so its end falls within this wait.
    player.wait(62);
    player.settle();
    EXPECT_FALSE(player.sees(Target("Diamonds with a bonus!")));
    EXPECT_FALSE(player.reads("+70"));
    EXPECT_TRUE(player.sees(kSecondPack));
    // A store that kept asking after the end would send further requests in these seconds, and the
    // count would go beyond one more.
    player.wait(5);
    EXPECT_EQ(server().requests(Command::EventInfo).size(), asked + 1);
}

TEST_F(ShopJourney, ADiscountThatEndedWhileTheGameWasAwayIsNoLongerOffered) {
    const Player player =
        logIn({.level = 10,
               .diamonds = 100,
               .more =
                   [](server::World& world, server::Account&) {
                       // The discount lasts one minute, so the two minutes spent in the background
                       // carry the clock past its end.
                       server::scheduleEvent(world, server::EventType::ShopDiscount, world.now(), world.now() + 60'000,
                                             server::object({{"note", "Heroes at a fifth off!"},
                                                             {"items", server::object({{"200010002", 20}})}}));
                   },
               .scene = SceneType::Shop});
    player.waitFor(Target("Heroes at a fifth off!"));
    const std::size_t asked = server().requests(Command::EventInfo).size();
    application().enterBackground();
    // The clock is moved between leaving and returning, so the event runs out while the game isn't
    // in front and the return has to notice it.
    engine::clock::advanceByHand(120'000);
    application().enterForeground();
    player.settle();
    EXPECT_FALSE(player.sees(Target("Heroes at a fifth off!")));
    EXPECT_FALSE(player.sees(Target("20% off")));
    player.wait(5);
    EXPECT_EQ(server().requests(Command::EventInfo).size(), asked + 1);

    player.tap(kSingleStone);
    player.waitFor(PopupType::BuySummon);
    // The confirmation must ask the full 100 again and not the 80 of the ended discount. The
    // player has exactly 100, so paying it leaves 0.
    EXPECT_TRUE(popupReads(PopupType::BuySummon, "100"));
    player.tap(kDiamondBuy);
    EXPECT_EQ(stepThroughSummons(player), 1);
    EXPECT_EQ(server().amount(server::Resource::Diamond), 0);
}

TEST_F(ShopJourney, AGuestIsToldOfLinkingOnceADay) {
    const Player player = logIn({.level = 10});
    player.open(PopupType::StoreDiamonds);
    player.waitFor(PopupType::PlatformLogin);
    player.pressBack();
    // Going to the gold tab and back opens the diamond tab a second time on the same day, which is
    // where the popup must stay away.
    player.tap(kGoldTab);
    player.tap(kDiamondTab);
    // Waits for the pack first, so that the tab is really shown when the popup is found missing.
    player.waitFor(kSecondPack);
    EXPECT_FALSE(player.sees(PopupType::PlatformLogin));
}

TEST_F(ShopJourney, ARefusedPurchaseLeavesTheStoreUsableAfterTheErrorBox) {
    const Player player = logIn({.level = 10});
    // Arranged before the purchase begins, so its very first request to the server is the one that
    // fails.
    server().arrange(Command::InappPurchaseReady, {.error = server::Error{137}});
    player.open(PopupType::StoreDiamonds);
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    player.tap(kSecondPack);
    player.tap(kOk);
    player.settle();
    player.tap(kOk);  // The error box.
    // A failed purchase must end as idle, just as a successful one does. The change of tab then
    // shows that the store takes taps again.
    EXPECT_EQ(PurchaseManager::sharedPurchaseManager()->getPurchaseProcType(), PurchaseProcType::Idle);
    player.tap(kGoldTab);
    EXPECT_EQ(store()->getTopMenuTapIndex(), PopupResourceWindow::kGold);
}

/// What the first visit of the hall offers a player who has come that far and has or has not bought the limited sale.
struct FirstVisit {
    // The sales begin between 10 and 11: at stage 10 nothing is offered, at 11 a sale is.
    int stage;
    bool limitedBought;
    // None means that no sale is expected to appear.
    PopupType offered;
};

class ShopJourneyFirstVisit : public ShopJourney, public testing::WithParamInterface<FirstVisit> {};

INSTANTIATE_TEST_SUITE_P(
    Sales, ShopJourneyFirstVisit,
    testing::Values(FirstVisit{.stage = 10, .limitedBought = false, .offered = PopupType::None},
                    FirstVisit{.stage = 11, .limitedBought = false, .offered = PopupType::LimitedSaleShop},
                    FirstVisit{.stage = 11, .limitedBought = true, .offered = PopupType::SpecialSaleShop}));

TEST_P(ShopJourneyFirstVisit, TheFirstVisitsOfTheHallAndOfTheStoreEachOfferASaleOnce) {
    const FirstVisit& visit = GetParam();
    const Player player =
        logIn({.level = 10, .stage = visit.stage, .more = [&](server::World&, server::Account& account) {
                   if (!visit.limitedBought) return;
                   Json::Value purchase;
                   purchase["package_id"] = kLimitedPackage;
                   purchase["package_kind"] = 2;
                   account.sections["packages"]["bought"].append(purchase);
               }});
    // Collects both kinds of sale that are showing, in a fixed order, so a wrong sale or two at
    // once fails the comparison just as a missing one does.
    const auto offers = [&] {
        std::vector<PopupType> shown;
        for (const PopupType sale : {PopupType::LimitedSaleShop, PopupType::SpecialSaleShop}) {
            if (player.sees(sale)) shown.push_back(sale);
        }
        return shown;
    };
    const std::vector<PopupType> expected =
        visit.offered == PopupType::None ? std::vector<PopupType>{} : std::vector{visit.offered};

    // The first pass expects the sale and the second expects none, because the offer is made once.
    for (const bool first : {true, false}) {
        player.goTo(SceneType::Shop);
        player.settle();
        EXPECT_EQ(offers(), first ? expected : std::vector<PopupType>{}) << (first ? "first" : "second") << " visit";
        // A sale that is showing is closed before the scene changes, so it can't be mistaken for
        // an offer of the second visit.
        if (!offers().empty()) player.pressBack();
        // Leaves the hall so that the next pass enters it afresh.
        player.goTo(kBlankScene);
    }

    // The store keeps its own first visit: it offers the same sale once more, although the hall
    // has already used up its offer.
    player.open(PopupType::StoreGold);
    player.settle();
    EXPECT_EQ(offers(), expected) << "the store";
    // The sale comes in addition to the store, which must stay open.
    EXPECT_TRUE(player.sees(PopupType::StoreGold));
}

}  // namespace
