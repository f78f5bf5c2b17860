// The magic shops and the packages: goods bought for resources in the shops of the village, and packages bought for
// real money that arrive by mail.
#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "battle/session/SceneGame.h"
#include "data/items/ItemDataManager.h"
#include "data/player/GameDataManager.h"
#include "data/shop/MagicShopDataManager.h"
#include "data/shop/PackageManager.h"
#include "data/shop/VipDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Settings.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "net/platform/PurchaseManager.h"
#include "server/core/Clock.h"
#include "server/model/Events.h"
#include "shop/PopupHotTimeWindow.h"
#include "shop/PopupMagicShopWindow.h"
#include "shop/PopupSpecialSaleShop.h"
#include "shop/PopupVipInfoWindow.h"
#include "support/Journey.h"
#include "support/Sight.h"
#include "templates/TemplateManager.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kPurchase{608};
constexpr TextId kAlreadySold{7627};
constexpr TextId kNoRefreshesLeft{7625};
// The shop shows this text on the sword's place. Its number equals the item's template id,
// kSwordItem, but the two serve different lookups: one finds a label on screen, the other an entry
// in the inventory.
constexpr TextId kSword{160401121};    // 3,000 gold in the fixture's second place.
// The hero's name and its unit do not share a number as the sword's do: the text ends in 011,
// while the unit that lands in the inventory, kWarriorUnit, ends in 012.
constexpr TextId kWarrior{110101011};  // 40 diamonds in the third.
constexpr TextId kRecommendedTab{7664};

// A place is the row of the shop's table, not the goods on it. The purchase request carries this
// number and the sold mark is looked up by it, while the inventory knows only the item's or unit's
// own id.
constexpr int kSwordPlace = 691900011;
constexpr int kWarriorPlace = 691900014;
constexpr int kSwordItem = 160401121;
constexpr int kWarriorUnit = 110101012;
// One number serves both as the package's id in requests and purchase counts and, wrapped in a
// TextId, as the label that the journeys tap to buy it.
constexpr int kWarbandBundle = 681900001;

const Picture kBuyForGold{"b_big_256px_positive_normal.png"};
const Picture kBuyForDiamonds{"b_big_256px_dia_normal.png"};
const Picture kRefresh{"b_small_124px_dia_normal.png"};
const Picture kClose{"b_menu_header_close_normal.png"};

/// A sale's heading stands inside its frame, clear of the chain along the frame's top edge.
void expectHeadingUnderTheFrameEdge(TextId heading, const Picture& frame) {
    // Y grows upwards, so the heading's top must end at least 8 points below the frame's: with a
    // frame whose top is at 300, a label reaching 292 passes and one reaching 293 fails.
    constexpr float kBorder = 8;
    const std::vector<engine::Node*> frames = Target(frame).findAll();
    const engine::Node* label = Target(heading).findReachable();
    // These asserts keep the dereferences below valid, and a second copy of the frame fails here
    // instead of being measured by chance. A failed ASSERT returns from this helper only; the
    // calling test goes on.
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_NE(label, nullptr);
    // World boxes are compared because the label and the frame may have different parents, whose
    // local coordinates would not match.
    EXPECT_LE(label->getWorldBoundingBox().maxY(), frames.front()->getWorldBoundingBox().maxY() - kBorder);
}

/// The shop as the fixture lays it out: a gift, a sword, a hero and mead, none of them sold, with its own refresh far
/// off.
void stockTheShop(server::World& world, server::Account& account, int refreshesUsed = 0) {
    Json::Value display{Json::arrayValue};
    // The order is the order on the shelf: gift, sword, hero, mead. Other journeys depend on these
    // four, on the prices of the sword and the hero, and on exactly one of them being free.
    for (const int place : {691900001, kSwordPlace, kWarriorPlace, 691900016}) {
        Json::Value goods;
        goods["magic_id"] = place;
        goods["buy_date"] = "";
        display.append(goods);
    }
    // A reference, so the writes below land in the account itself; operator[] creates the sections
    // if they are absent.
    Json::Value& shop = account.sections["magic_shops"]["1000"];
    shop["display"] = display;
    // Five hours is far enough off that no journey meets a refresh by accident, and it fixes the
    // timer's text: moments after login it reads 4h 59m.
    shop["refresh_time"] = static_cast<Json::Int64>(world.now() + 5 * server::kHour);
    Json::Value& refreshes = account.sections["magic_shop_refreshes"];
    // The count is stored beside the start of the day it belongs to, so both are written together.
    // With refreshesUsed at 5 the shop reads "0/5", with 1 it would read "4/5".
    refreshes["day"] = static_cast<Json::Int64>(server::startOfDay(world.now()));
    refreshes["1000"] = refreshesUsed;
}

// Counts the entries in the account with this template id, not any quantity held inside an entry.
// It reads the server's side; the client's own inventory has to be checked separately.
int owned(const server::Account& account, int templateId) {
    return static_cast<int>(std::ranges::count(account.things, templateId, &server::Thing::templateId));
}

class ShopMagicJourney : public Journey {
protected:
    // Logs in with a purse that the tests' sums start from: 10,000 gold and 100 diamonds. It
    // returns only once the sword is on show, so the wares have arrived before a test taps any of
    // them.
    Player inTheShop(int refreshesUsed = 0) {
        const Player player = logIn({.level = 10,
                                     .gold = 10'000,
                                     .diamonds = 100,
                                     .more = [refreshesUsed](server::World& world, server::Account& account) {
                                         stockTheShop(world, account, refreshesUsed);
                                     }});
        player.open(PopupType::MagicShop);
        player.waitFor(kSword);
        return player;
    }
};

TEST_F(ShopMagicJourney, ASlotIsBoughtOnceAndTheWaresCanBeRefreshedForDiamonds) {
    const Player player = inTheShop();
    saveScreenshot("magic-shop");
    // The stock's refresh was set five hours ahead and a little time has passed since, so the last
    // full minute is 4h 59m.
    EXPECT_TRUE(player.reads("Timer: 4h 59m left"));
    player.tap(kSword);
    player.waitFor(PopupType::BuyMagicShopItem);
    saveScreenshot("magic-shop-buy-item");
    player.tap(kBuyForGold);
    player.settle();

    // The server is told the place's own row, and delivers the sword in "inven".
    const auto buys = server().requests(Command::ShopMagicBuy);
    // An ASSERT, since the next line indexes the first request; it also proves that one
    // confirmation sends one purchase and not two.
    ASSERT_THAT(buys, testing::SizeIs(1));
    EXPECT_EQ(buys[0]["data"]["shoptemplateid"].asInt(), kSwordPlace);
    // 10,000 less the sword's 3,000. This check, the next two and the sold mark cover the server's
    // purse, its inventory, the client's inventory and the client's shop, which must all agree
    // after one purchase.
    EXPECT_EQ(server().amount(server::Resource::Gold), 7'000);
    EXPECT_EQ(owned(server().account(), kSwordItem), 1);
    EXPECT_EQ(ItemDataManager::sharedItemDataManager()->getItemCount(kSwordItem), 1);
    EXPECT_TRUE(MagicShopDataManager::sharedMagicShopDataManager()->getSaleMagicShopDataByID(kSwordPlace)->bought);
    saveScreenshot("magic-shop-sold");

    // A second tap tells that it is sold, and buys nothing.
    player.tap(kSword);
    EXPECT_TRUE(player.sees(kAlreadySold));
    EXPECT_FALSE(player.sees(PopupType::BuyMagicShopItem));
    // The notice has to be closed before the refresh button is tapped.
    player.tap(kOk);

    player.tap(kRefresh);
    player.waitFor(PopupType::AskMagicShopRefresh);
    player.tap(kOk);
    player.settle();
    ASSERT_THAT(server().requests(Command::ShopMagicRefresh), testing::SizeIs(1));
    // 100 less 20 for the day's first refresh; the sword was paid for in gold and left the
    // diamonds alone. The 30 checked below is the price of the next refresh, not of this one.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 80);
    EXPECT_EQ(MagicShopDataManager::sharedMagicShopDataManager()->getMagicShopRefreshCount(), 1);
    EXPECT_EQ(MagicShopDataManager::sharedMagicShopDataManager()->getMagicShopRefreshNeedDiamond(), 30);
    // The label counts refreshes left, not used: five a day less the one just made.
    EXPECT_TRUE(player.reads("4/5"));
    // Freshly drawn wares are all for sale again.
    const MagicShop& shop = MagicShopDataManager::sharedMagicShopDataManager()->shop(MagicShopType::Normal);
    // The fixture stocked four places, so more than four shows that the wares were really
    // replaced. It also keeps the loop below from passing over an empty list.
    ASSERT_GT(shop.getSaleCount(), 4);
    for (int i = 0; i < shop.getSaleCount(); ++i) EXPECT_FALSE(shop.getSaleByIndex(i)->bought);
}

TEST_F(ShopMagicJourney, OnlyTheFreeGiftLowersTheCountOfFreeGoods) {
    const Player player = inTheShop();
    const MagicShop& shop = MagicShopDataManager::sharedMagicShopDataManager()->shop(MagicShopType::Normal);
    ASSERT_EQ(shop.getFreeItemCount(), 1);
    player.tap(kSword);
    player.tap(kBuyForGold);
    player.settle();
    // The sword is sold now, but it was never free, so the count stays at 1. A count that fell
    // with every sale would read 0 here.
    EXPECT_EQ(shop.getFreeItemCount(), 1);

    // The gift is found by its background, which sets it apart from the priced goods. It still
    // goes through the same confirmation popup and the same button as the sword.
    player.tap(Picture{"magicshop_list_bg_free.png"});
    player.waitFor(PopupType::BuyMagicShopItem);
    player.tap(kBuyForGold);
    player.settle();
    EXPECT_EQ(shop.getFreeItemCount(), 0);
    // 691900001 is the gift's place, the first that stockTheShop lays out.
    EXPECT_TRUE(MagicShopDataManager::sharedMagicShopDataManager()->getSaleMagicShopDataByID(691900001)->bought);
}

TEST_F(ShopMagicJourney, AHeroIsConfirmedOnItsOwnPopupAndJoinsTheInventory) {
    const Player player = inTheShop();
    player.tap(kWarrior);
    // Units have a confirmation popup of their own; the sword and the gift go through
    // BuyMagicShopItem instead.
    player.waitFor(PopupType::BuyMagicShopUnit);
    saveScreenshot("magic-shop-buy-hero");
    player.tap(kBuyForDiamonds);
    player.settle();
    // 100 less the hero's 40.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 60);
    EXPECT_EQ(owned(server().account(), kWarriorUnit), 1);
    EXPECT_TRUE(MagicShopDataManager::sharedMagicShopDataManager()->getSaleMagicShopDataByID(kWarriorPlace)->bought);
}

TEST_F(ShopMagicJourney, ShortOfTheRefreshesOfTheDayTheShopSaysSoAndAsksNothing) {
    // All five of the day's refreshes are used before the shop opens, so the refusal comes from
    // the stored count and not from refreshes made in this journey.
    const Player player = inTheShop(5);
    EXPECT_TRUE(player.reads("0/5"));
    player.tap(kRefresh);
    EXPECT_TRUE(player.sees(kNoRefreshesLeft));
    EXPECT_FALSE(player.sees(PopupType::AskMagicShopRefresh));
    // The client refuses by itself: no question is put to the player and no request reaches the
    // server.
    EXPECT_TRUE(server().requests(Command::ShopMagicRefresh).empty());
}

TEST_F(ShopMagicJourney, WhenItsTimeRunsOutTheShopAsksForNewWaresByItself) {
    const Player player = inTheShop();
    // Opening the shop has already asked for its wares, so the test counts from here and expects
    // exactly one more request.
    const int asked = static_cast<int>(server().requests(Command::ShopMagicInfo).size());
    // The server's refresh time is moved into the past before the client's, so that when the
    // client finds its own time run out and asks, the server's is already due as well.
    server().edit([](server::World& world, server::Account& account) {
        account.sections["magic_shops"]["1000"]["refresh_time"] = static_cast<Json::Int64>(world.now() - 1);
    });
    // Despite its name, the value is a point in server time and not a span left to run: it is set
    // just before the current server time here and compared with that time again below.
    MagicShopDataManager::sharedMagicShopDataManager()->setMagicShopRefreshRemainTime(
        GameDataManager::sharedGameDataManager()->getServerTime() - 1);
    player.settle();
    const auto infos = server().requests(Command::ShopMagicInfo);
    // One more request and no further ones: an expired countdown must not ask again on every
    // frame.
    ASSERT_EQ(static_cast<int>(infos.size()), asked + 1);
    EXPECT_EQ(infos.back()["data"]["shop_type"].asInt(), 1000);
    // The new wares replaced the fixture's, and the next refresh lies ahead again.
    EXPECT_GT(MagicShopDataManager::sharedMagicShopDataManager()->getMagicShopRefreshRemainTime(),
              GameDataManager::sharedGameDataManager()->getServerTime());
}

TEST_F(ShopMagicJourney, TheFreedKeeperGreetsThePlayerOnceAndHonorExplainsItselfForAWhile) {
    constexpr TextId kThanks{610103042};
    constexpr TextId kHonor{606090012};
    // This journey logs in by itself instead of through inTheShop, because the flag below must be
    // set before the shop opens.
    const Player player = logIn(
        {.level = 10, .more = [](server::World& world, server::Account& account) { stockTheShop(world, account); }});
    GameDataManager::sharedGameDataManager()->setRescueMagicNpc(true);
    player.open(PopupType::MagicShop);
    player.waitFor(kThanks);
    // Showing the greeting clears the flag, and that is what keeps the keeper from greeting again
    // on the next visit.
    EXPECT_FALSE(GameDataManager::sharedGameDataManager()->isRescueMagicNpc());
    player.skipDialogues();
    EXPECT_FALSE(player.sees(kThanks));

    player.hold(Picture{"header_rsc_btn_help_normal.png"}, 0.5f);
    EXPECT_TRUE(player.reads("other chieftains"));
    // Two seconds fall within the three for which the note stands in full. The four waited below
    // make six, past the five at which the fade has ended.
    player.wait(2);
    EXPECT_TRUE(player.sees(kHonor));
    // Three seconds, then a fade of two.
    player.wait(4);
    EXPECT_FALSE(player.sees(kHonor));
}

TEST_F(ShopMagicJourney, TheVipShopShowsItsEmptyPlacesAndItsOwnTitle) {
    const Player player = logIn({.level = 10, .diamonds = 300, .more = [](server::World&, server::Account& account) {
                                     account.vipLevel = 5;
                                     account.vipCounter = 2'000;
                                 }});
    player.open(PopupType::VipMagicShop);
    player.waitFor(TextId{710000115});
    player.settle();
    const MagicShop& shop = MagicShopDataManager::sharedMagicShopDataManager()->shop(MagicShopType::Vip);
    // Nothing is stocked for this shop here, so these four goods are the server's own draw. The
    // sizes checked below depend on that number.
    ASSERT_EQ(shop.getSaleCount(), 4);
    // The empty places stand after the goods, though the list scrolls only as far as the goods go.
    const auto* vipShop =
        dynamic_cast<PopupMagicShopWindow*>(PopupManager::sharedPopupManager()->findPopup(PopupType::VipMagicShop));
    // The cast gives null if the popup is not open or is of another class, so this stands before
    // the first use of the pointer.
    ASSERT_TRUE(vipShop != nullptr);
    // The scrolled width covers the four goods only, while the container holds ten children. A
    // width that counted the empty places too would let the player scroll past the last ware.
    EXPECT_EQ(vipShop->getList()->getContainerSize().width, 336);
    EXPECT_EQ(static_cast<int>(vipShop->getList()->getContainer()->getChildren().size()), 10);
    EXPECT_TRUE(player.sees(Picture{"vipshop_list_bg_default.png"}));
    // The VIP shop asks under type 2000, the normal one under 1000. The last request is the one to
    // look at, as it belongs to the shop just opened.
    EXPECT_EQ(server().requests(Command::ShopMagicInfo).back()["data"]["shop_type"].asInt(), 2000);
    EXPECT_TRUE(player.reads("Timer: 5h 59m left"));
    saveScreenshot("vip-magic-shop");
}

// The journeys on this fixture differ only in how the store is closed. Raising the level and
// checking the shop afterwards are shared, so both ways out are held to the same result.
class ShopVipGradeJourney : public Journey {
protected:
    Player nearTheSixthLevel() {
        return logIn({.level = 10, .diamonds = 300, .more = [](server::World&, server::Account& account) {
                          account.vipLevel = 5;
                          // At level 5 with this counter, a single purchase of the second diamond
                          // pack is enough to reach level 6.
                          account.vipCounter = 5'400;
                      }});
    }

    /// Diamonds bought in the store over the VIP shop raise the player to the sixth level, and the shop to its second
    /// grade; the store is left open once the level-up has been shown. Answers how many lists the shop had asked for.
    std::size_t raiseTheVipShopsGradeFromTheStore(const Player& player) {
        constexpr TextId kLevelUpClose{8909};
        player.open(PopupType::VipMagicShop);
        player.waitFor(TextId{710000115});
        player.settle();
        // Taken after the shop has settled, so its opening request is included, and before the
        // store opens. A request sent too early, while the store still covers the shop, would
        // therefore show up as one too many later.
        const std::size_t lists = server().requests(Command::ShopMagicInfo).size();

        player.open(PopupType::StoreDiamonds);
        // The login popup may come up over the store and would stand in the way of the next tap.
        // Back dismisses it; where it does not appear, nothing is pressed, since back would then
        // close the store itself.
        if (player.sees(PopupType::PlatformLogin)) player.pressBack();
        player.tap(Picture{"resourceshop_diamonds_02.png"});
        player.waitFor(PopupType::AskBuyDiamonds);
        player.tap(kOk);
        player.waitFor(PopupType::VipLevelUp);
        EXPECT_EQ(VipDataManager::sharedVipDataManager()->getVipLevel(), 6);
        player.waitFor(kLevelUpClose);
        player.wait(0.2f);
        player.tap(kLevelUpClose);
        player.settle();
        return lists;
    }

    /// Once the store has closed, the VIP shop asks for its wares again and tells of the new level once.
    void expectTheVipShopToTellOfItsGradeOnce(const Player& player, std::size_t listsBefore) {
        constexpr TextId kVipLevelRose{710000062};
        // The store must be gone first, because the shop tells of the new level only when it is on
        // top again.
        player.waitUntil([] { return !PopupManager::sharedPopupManager()->getPopupResourceWindow(); },
                         "the store to close");
        player.waitFor(kVipLevelRose);
        EXPECT_EQ(server().requests(Command::ShopMagicInfo).size(), listsBefore + 1);
        player.tap(kOk);
        player.settle();
        // One OK must be enough: the message may not return after the new wares have arrived, and
        // the shop itself has to stay open.
        EXPECT_FALSE(player.sees(kVipLevelRose));
        EXPECT_TRUE(player.sees(PopupType::VipMagicShop));
    }
};

TEST_F(ShopVipGradeJourney, TheStoresCloseButtonLetsTheVipShopTellOfItsNewGrade) {
    const Player player = nearTheSixthLevel();
    const std::size_t lists = raiseTheVipShopsGradeFromTheStore(player);
    // Closing the level-up popup must leave the store standing. Without it, the tap below would
    // hit the shop's own close button, which carries the same picture.
    ASSERT_NE(PopupManager::sharedPopupManager()->getPopupResourceWindow(), nullptr);
    player.tap(kClose);  // The store's, in front of the shop's own.
    expectTheVipShopToTellOfItsGradeOnce(player, lists);
}

TEST_F(ShopVipGradeJourney, TheBackKeyClosesTheStoreAsItsCloseButtonDoes) {
    const Player player = nearTheSixthLevel();
    const std::size_t lists = raiseTheVipShopsGradeFromTheStore(player);
    // One press closes the topmost window only; the shared check then confirms that the VIP shop
    // under the store is still open.
    player.pressBack();
    expectTheVipShopToTellOfItsGradeOnce(player, lists);
}

TEST_F(ShopMagicJourney, TheBackKeyLeavesTheBattleAsTheCloseButtonDoes) {
    // The account's progress, the stage set up locally and the stage requested from the server all
    // use this number and have to agree.
    constexpr int kStage = 5;
    const Player player = logIn({.stage = kStage});
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageManager::getInstance()->initStage(TemplateManager::sharedTemplateManager()->findStageTemplateByStage(kStage));
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    // Reaching the scene is not enough: the battle must be running before the shop is opened over
    // it.
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");

    player.open(PopupType::MagicShop);
    player.waitFor(PopupType::MagicShop);
    player.settle();
    // A single press does both: it closes the shop and leaves the battle scene behind it.
    player.pressBack();
    player.waitUntil([&] { return player.scene() != SceneType::Game; }, "the way out of the battle");
    EXPECT_FALSE(player.sees(PopupType::MagicShop));
}

class ShopPackagesJourney : public Journey {
protected:
    Player atTheSale() {
        const Player player = logIn({.level = 10});
        // This setting decides how the store answers a purchase. It is read when the purchase is
        // made, so a test may still change it to "decline" after the sale has opened.
        engine::settings::set("store", "accept");
        player.open(PopupType::SpecialSaleShop);
        if (player.sees(PopupType::PlatformLogin)) player.pressBack();
        player.settle();
        // The sale opens on the monthly ticket's tab, so the bundles have to be brought up first;
        // waiting for the bundle's label then makes sure that they are there to tap.
        player.tap(kRecommendedTab);
        player.waitFor(TextId{kWarbandBundle});
        return player;
    }

    // Looks the popup up afresh on each call, so no pointer outlives a closed sale. It gives null
    // when the sale is not open, so call it only while the sale is on screen.
    static PopupSpecialSaleShop* sale() {
        return dynamic_cast<PopupSpecialSaleShop*>(
            PopupManager::sharedPopupManager()->findPopup(PopupType::SpecialSaleShop));
    }
};

TEST_F(ShopPackagesJourney, ACancelledPurchaseLeavesTheSaleAsItWas) {
    const Player player = atTheSale();
    saveScreenshot("special-sale-recommended");
    engine::settings::set("store", "decline");
    player.tap(TextId{kWarbandBundle});
    // A guest is asked to confirm before the purchase goes on. The question is answered only if it
    // appears, so the step works with and without it.
    if (player.sees(PopupType::AskGuestPurchase)) player.tap(kPurchase);
    player.settle();
    ASSERT_THAT(server().requests(Command::InappPurchaseReadyCancel), testing::SizeIs(1));
    // Back at Idle and with the sale enabled, the player can start another purchase; a declined
    // one must not leave either of them held.
    EXPECT_EQ(PurchaseManager::sharedPurchaseManager()->getPurchaseProcType(), PurchaseProcType::Idle);
    EXPECT_TRUE(sale()->isEnable());
    EXPECT_FALSE(player.sees(PopupType::PackageBought));
    EXPECT_TRUE(server().account().sections["mail"].empty());

    // Every tab works again, the one on show included.
    player.tap(kRecommendedTab);
    EXPECT_EQ(sale()->getCurrentTab(), PopupSpecialSaleShop::kRecommended);
    player.tap(TextId{7663});
    EXPECT_EQ(sale()->getCurrentTab(), PopupSpecialSaleShop::kPremium);
    EXPECT_TRUE(player.sees(Picture{"packageshop_premium_01.png"}));
    saveScreenshot("special-sale-premium");
}

// The close button stands right of the tabs, clear of the bundles, and a tap on it reaches it and no bundle.
TEST_F(ShopPackagesJourney, TheCloseButtonStandsClearOfTheBundlesAndClosesTheSale) {
    const Player player = atTheSale();
    const std::vector<engine::Node*> closes = Target(Picture{"b_menu_header_close_normal.png"}).findAll();
    // With exactly one close button on screen, the point computed below can only be the sale's
    // own.
    ASSERT_EQ(closes.size(), 1u);
    const engine::Vec2 close = sight::middleOf(*closes.front());
    for (const engine::Node* bundle : Target(Picture{"packageshop_recommend_itemlist_bg_normal.png"}).findAll()) {
        EXPECT_FALSE(bundle->getWorldBoundingBox().intersects(closes.front()->getWorldBoundingBox()));
    }
    // The tap goes to a point and not to the picture, so whatever lies on top there receives it. A
    // bundle over the button would start a purchase, which the last check would reveal.
    player.tap(close);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::SpecialSaleShop));
    EXPECT_TRUE(server().requests(Command::InappPurchaseReady).empty());
}

// A ready reply without its transaction leaves the store unasked; the sale is told so, and takes taps again.
TEST_F(ShopPackagesJourney, AReadyReplyWithoutItsTransactionLeavesTheSaleUsable) {
    constexpr TextId kFailed{8915};
    const Player player = atTheSale();
    // Doubled braces are fmt's escape for single ones, and the lone pair takes the bundle's id, so
    // the body ends with "product_id": 681900001}.
    server().answerWith(Command::InappPurchaseReady, fmt::format(R"({{"tid": "", "product_id": {}}})", kWarbandBundle));
    player.tap(TextId{kWarbandBundle});
    if (player.sees(PopupType::AskGuestPurchase)) player.tap(kPurchase);
    // The message is two texts joined by a space, and the first of them is also the label of the
    // purchase button. Waiting for the whole string keeps that button from being taken for the
    // message.
    player.waitFor(Target(formatText(kPurchase) + " " + formatText(kFailed)));
    EXPECT_EQ(PurchaseManager::sharedPurchaseManager()->getPurchaseProcType(), PurchaseProcType::Idle);
    player.tap(kOk);
    EXPECT_TRUE(sale()->isEnable());
    player.tap(TextId{7663});
    EXPECT_EQ(sale()->getCurrentTab(), PopupSpecialSaleShop::kPremium);
}

TEST_F(ShopPackagesJourney, ABoughtPackageComesByMailAndCountsAgainstItsLimit) {
    const Player player = atTheSale();
    player.tap(TextId{kWarbandBundle});
    if (player.sees(PopupType::AskGuestPurchase)) player.tap(kPurchase);
    player.waitFor(PopupType::PackageBought);
    saveScreenshot("special-sale-bought");
    ASSERT_THAT(server().requests(Command::PackagePurchaseInfo), testing::SizeIs(testing::Ge(1)));
    EXPECT_EQ(PackageManager::sharedPackageManager()->getBuyCountRecommendPackageByID(kWarbandBundle), 1);
    // The bundle's gold and diamonds wait in the mailbox; nothing came straight to the purse.
    const server::Account account = server().account();
    EXPECT_EQ(account.sections["mail"].size(), 2u);
    // What is left of the limit, not what was bought: three allowed less the one just bought.
    EXPECT_TRUE(player.reads("x2"));
    player.tap(kOk);
    EXPECT_TRUE(sale()->isEnable());
}

TEST_F(ShopPackagesJourney, APackageWhoseLimitIsUsedUpCannotBeOpenedForPurchase) {
    const Player player = logIn({.level = 10, .more = [](server::World&, server::Account& account) {
                                     // Three recorded purchases use up the bundle's limit. They
                                     // are in the account before login, so the client knows the
                                     // count without the sale ever being opened.
                                     for (int i = 0; i < 3; ++i) {
                                         Json::Value purchase;
                                         purchase["package_id"] = kWarbandBundle;
                                         purchase["package_kind"] = 0;
                                         account.sections["packages"]["bought"].append(purchase);
                                     }
                                 }});
    EXPECT_EQ(PackageManager::sharedPackageManager()->getBuyCountRecommendPackageByID(kWarbandBundle), 3);
    // Asks the purchase manager directly, without the sale's button, so it is the request itself
    // that has to be turned away, before anything comes to verification.
    PurchaseManager::sharedPurchaseManager()->requestInappPurchaseReady(kWarbandBundle);
    player.settle();
    player.tap(kOk);  // The error box.
    EXPECT_EQ(PurchaseManager::sharedPurchaseManager()->getPurchaseProcType(), PurchaseProcType::Idle);
    EXPECT_TRUE(server().requests(Command::InappPurchaseVerifier).empty());
}

TEST_F(ShopPackagesJourney, AGuestWhoThinksBetterOfItSendsNothing) {
    constexpr TextId kCancel{607};
    const Player player = atTheSale();
    player.tap(TextId{kWarbandBundle});
    // Here the question must appear, so it is waited for and not merely answered if seen:
    // cancelling it is the point of the journey.
    player.waitFor(PopupType::AskGuestPurchase);
    player.tap(kCancel);
    player.settle();
    // Not even the first step of a purchase is sent, unlike a purchase declined by the store,
    // which has been announced by then and must be cancelled with the server.
    EXPECT_TRUE(server().requests(Command::InappPurchaseReady).empty());
    EXPECT_TRUE(sale()->isEnable());
}

TEST_F(ShopPackagesJourney, TheMonthlyTicketComesByMailAndItsTabThenShowsItRunning) {
    const Player player = logIn({.level = 10});
    engine::settings::set("store", "accept");
    player.open(PopupType::SpecialSaleShop);
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    EXPECT_EQ(sale()->getCurrentTab(), PopupSpecialSaleShop::kMonthlyTicket);
    // The seed names no diamonds, so the starting amount is read here and compared after the
    // purchase.
    const int diamonds = server().amount(server::Resource::Diamond);
    saveScreenshot("special-sale-ticket");
    // The button has the diamond picture, but the ticket is paid for through the store; the purse
    // is checked below to stay unchanged.
    player.tap(kBuyForDiamonds);
    if (player.sees(PopupType::AskGuestMonthlyTicket)) player.tap(kPurchase);
    player.waitFor(PopupType::MonthlyTicketBought);
    // Its diamonds wait in the mailbox, not in the purse.
    EXPECT_EQ(server().account().sections["mail"].size(), 1u);
    EXPECT_EQ(server().amount(server::Resource::Diamond), diamonds);
    player.tap(kOk);
    EXPECT_TRUE(player.sees(Picture{"package_monthly_ticket_2.png"}));
    EXPECT_FALSE(player.sees(kBuyForDiamonds));
}

TEST_F(ShopPackagesJourney, ARareHeroBringsTheOfferOfAPackageOnceAndItCanBeBought) {
    constexpr int kHerosCall = 681900004;
    constexpr int kRareHeroGained = 206;
    const Player player = logIn({.level = 30});
    engine::settings::set("store", "accept");
    // No window is opened by the test: the popup has to come from the answer to this request, with
    // the rare hero given as its reason.
    PackageManager::sharedPackageManager()->requestPackageInfo(kRareHeroGained);
    player.waitFor(PopupType::PackageShop);
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    EXPECT_TRUE(player.sees(TextId{kHerosCall}));
    // The heading's text id is the package's id with 1,000,000,000 added: 681900004 gives
    // 1681900004.
    expectHeadingUnderTheFrameEdge(TextId{1681900004}, Picture{"packageshop_recommend_bg.png"});
    saveScreenshot("package-shop");

    // The help shows while it is held, and for two seconds after.
    constexpr TextId kHelp{7669};
    EXPECT_FALSE(player.sees(kHelp));
    // The check runs while the button is still held. After release, one second lies within the two
    // for which the help lingers, and the three that follow bring it to four, well past them.
    player.hold(Picture{"common_btn_help_normal.png"}, 1, [&] { EXPECT_TRUE(player.sees(kHelp)); });
    player.wait(1);
    EXPECT_TRUE(player.sees(kHelp));
    player.wait(3);
    EXPECT_FALSE(player.sees(kHelp));
    player.tap(TextId{7660});
    if (player.sees(PopupType::AskGuestPurchase)) player.tap(kPurchase);
    player.waitFor(PopupType::PackageBought);
    EXPECT_EQ(server().account().sections["mail"].size(), 2u);
    player.tap(kOk);
    // Closes the offer, so that a PackageShop popup seen later could only be a new one.
    player.pressBack();
    player.settle();

    // Offered once: the next rare hero brings no popup.
    PackageManager::sharedPackageManager()->requestPackageInfo(kRareHeroGained);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::PackageShop));
    // The second request did go out, so the missing popup is due to the offer having been made
    // already and not to the client failing to ask.
    EXPECT_THAT(server().requests(Command::ShopPackageInfo), testing::SizeIs(2));
}

TEST_F(ShopPackagesJourney, TheLimitedSaleIsBoughtOnceAndThenShowsItsBoughtPicture) {
    const Player player = logIn({.level = 10});
    engine::settings::set("store", "accept");
    player.open(PopupType::LimitedSaleShop);
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    expectHeadingUnderTheFrameEdge(TextId{7656}, Picture{"packageshop_bg.png"});
    saveScreenshot("limited-sale");
    player.tap(kBuyForDiamonds);
    if (player.sees(PopupType::AskGuestPurchase)) player.tap(kPurchase);
    player.waitFor(PopupType::PackageBought);
    EXPECT_TRUE(PackageManager::sharedPackageManager()->isPurchageLimitedPackage());
    EXPECT_EQ(server().account().sections["mail"].size(), 3u);
    player.tap(kOk);
    // The bought picture replaces the offer and the purchase button goes with it, so the limited
    // package cannot be bought a second time from here.
    EXPECT_TRUE(player.sees(Picture{"limitedsale_package_bought.png"}));
    EXPECT_FALSE(player.sees(kBuyForDiamonds));
}

using ShopHotTimeJourney = Journey;

TEST_F(ShopHotTimeJourney, RunningEventsAreListedAndOneWhoseCountdownEndsLeavesTheList) {
    const Player player =
        logIn({.level = 10, .more = [](server::World& world, server::Account&) {
                   const auto titled = [](const char* title) {
                       Json::Value details;
                       details["hottime_title"] = title;
                       details["hottime_note"] = "For a while.";
                       return details;
                   };
                   using server::EventType;
                   // Two hours after the journeys' noon: 14:00 on 13 January, in UTC+9.
                   const server::Millis later = world.now() + 2 * server::kHour;
                   // The events begin a moment before now, so they are already running when the
                   // player logs in.
                   server::scheduleEvent(world, EventType::BonusGold, world.now() - 1, later, titled("Golden Hour"));
                   // This one ends after three seconds, which the wait of four below outlasts,
                   // while the other two run on for two hours.
                   server::scheduleEvent(world, EventType::FreeEnergy, world.now() - 1,
                                         world.now() + 3 * server::kSecond, titled("Free Marches"));
                   server::scheduleEvent(world, EventType::ShopDiscount, world.now() - 1, later, titled("Never shown"));
               }});
    player.open(PopupType::HotTime);
    player.waitFor(PopupType::HotTime);
    const auto* hotTime =
        dynamic_cast<PopupHotTimeWindow*>(PopupManager::sharedPopupManager()->findPopup(PopupType::HotTime));
    ASSERT_TRUE(hotTime != nullptr);
    // Three rows fill 150 of the view's 156 points, the first at the top.
    EXPECT_EQ(hotTime->getRowCount(), 3);
    EXPECT_EQ(hotTime->getList()->getContainerSize().height, 150);
    // The offset is measured from the foot of the view: a list shorter than the view is lifted by
    // the difference, 156 - 150 = 6, to touch the top.
    EXPECT_EQ(hotTime->getList()->getContentOffset().y, 6);
    EXPECT_TRUE(player.reads("Free Marches"));
    EXPECT_TRUE(player.reads("(until 1/13, 14:00)"));
    // A discount tells nothing but its icon.
    EXPECT_FALSE(player.reads("Never shown"));
    saveScreenshot("hot-time");

    player.wait(4);
    // The discount still keeps its row, although it shows no title, so the two left are the gold
    // event and the discount.
    EXPECT_EQ(hotTime->getRowCount(), 2);
    EXPECT_FALSE(player.reads("Free Marches"));
    EXPECT_TRUE(player.reads("Golden Hour"));
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::HotTime));
}

using ShopVipJourney = Journey;

TEST_F(ShopVipJourney, TheBrowserPagesThroughTheLevelsFromThePlayersOwn) {
    const Player player = logIn({.level = 10});
    player.open(PopupType::VipInfo);
    player.waitFor(PopupType::VipInfo);
    const auto* browser =
        dynamic_cast<PopupVipInfoWindow*>(PopupManager::sharedPopupManager()->findPopup(PopupType::VipInfo));
    ASSERT_TRUE(browser != nullptr);
    // A player of VIP 0 starts at level 1, which has five benefits in three rows and does not scroll.
    EXPECT_EQ(browser->getShownLevel(), 1);
    EXPECT_EQ(browser->getBenefitList()->getContainerSize().height, 150);
    EXPECT_FALSE(browser->getBenefitList()->isTouchEnabled());
    EXPECT_EQ(static_cast<int>(browser->getDailyRewardLayer()->getChildren().size()), 2);
    // The first level has no way back, so it shows one arrow; a level in the middle shows two, and
    // the last again only one.
    EXPECT_EQ(player.count(Picture{"multi_unitsetting_arrow_normal.png"}), 1);
    EXPECT_TRUE(player.reads("VIP 1 Benefits"));
    EXPECT_TRUE(player.reads("0/100"));
    saveScreenshot("vip-browser");

    // Three rows of 50 points make 150 in a view of 178, so the list is lifted by 28 to begin at
    // the top.
    EXPECT_EQ(browser->getBenefitList()->getContentOffset().y, 178 - 150);

    player.tap(Picture{"multi_unitsetting_arrow_normal.png"});
    EXPECT_EQ(browser->getShownLevel(), 2);
    EXPECT_EQ(player.count(Picture{"multi_unitsetting_arrow_normal.png"}), 2);
    // Seven benefits scroll, and the list opens at its first row, not at its foot.
    EXPECT_TRUE(browser->getBenefitList()->isTouchEnabled());
    // Seven benefits at two to a row need four rows, 200 points, in the view of 178. An offset of
    // -22 puts the first row at the top, where 0 would show the foot.
    EXPECT_EQ(browser->getBenefitList()->getContentOffset().y, 178 - 200);
    EXPECT_TRUE(player.sees(Picture{"vipinfo_benefit_gold.png"}));
    // From level 2 on there are two arrows, and this picks the one that leads forward. Thirteen
    // taps go from level 2 to 15; the last is made at level 14, where both arrows are still there.
    for (int level = 3; level <= 15; ++level) player.tap(Target(Picture{"multi_unitsetting_arrow_normal.png"}).nth(1));
    EXPECT_EQ(browser->getShownLevel(), 15);
    EXPECT_TRUE(player.reads("Buy 100000 diamonds or more"));
    EXPECT_EQ(static_cast<int>(browser->getDailyRewardLayer()->getChildren().size()), 5);
    EXPECT_EQ(player.count(Picture{"multi_unitsetting_arrow_normal.png"}), 1);
    saveScreenshot("vip-browser-last");
}

}  // namespace
