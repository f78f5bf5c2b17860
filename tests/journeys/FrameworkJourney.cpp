#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "foundation/CookieManager.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "support/FrameworkTest.h"
#include "support/Journey.h"
#include "support/Tables.h"
#include "ui/boxes/MessageBox.h"
#include "ui/kit/Prompts.h"

using namespace engine;
using enum PopupType;
using server::Resource;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Where a test opens both, this one goes first and is covered by the other.
constexpr PopupType kLowerPopup = FrameworkTest::kFirstPopup;
constexpr PopupType kUpperPopup = FrameworkTest::kSecondPopup;

class FrameworkJourney : public Journey {
protected:
    /// The screens are blank stand-ins that write down the refresh codes they hear.
    Player start(Seed seed = {}) {
        FrameworkTest::installStandIns(standIns());
        seed.scene = SceneType::MainLobby;
        const Player player = logIn(seed);
        takeHeard();
        return player;
    }

    // The exchange hands over the codes and leaves an empty list, so each call covers just the
    // time since the one before.
    static std::vector<std::string> takeHeard() { return std::exchange(FrameworkTest::heard, {}); }
    static PopupManager& popups() { return *PopupManager::sharedPopupManager(); }

    // Replaces the Series table with a single row whose count is the one given, and parks a ticket
    // for series 1. The doubled braces are fmt's escape for the JSON's own braces.
    static void parkSeriesOfItems(int count) {
        loadRows(TemplateType::Series,
                 fmt::format(R"([{{"id": 1, "text02_id": 508, "title_icon": "alarm_icon_level.png",
            "count": {}, "template1_id": 160401111, "template2_id": 160401112}}])",
                             count));
        CookieManager::sharedCookieManager()->setSeriesInfo({.ticketId = "ticket", .seriesId = 1});
    }
};

TEST_F(FrameworkJourney, ThroughTheLobbyAndBack) {
    const Player player = start({.stage = 6});
    EXPECT_EQ(player.scene(), SceneType::MainLobbyVillage);
    EXPECT_THAT(server().requests(Command::BadgeInfo), SizeIs(1));

    // The back key opens no popup here. The change to the previous scene from the inventory then
    // has to lead to the world map, the scene that was up before it.
    kit::goTo(SceneType::WorldMap);
    player.pressBack();
    EXPECT_THAT(player.popups(), IsEmpty());
    player.goTo(SceneType::Inventory);
    SceneManager::sharedSceneManager()->changePreScene();
    player.waitFor(SceneType::WorldMap);

    // Other codes may be heard in the same moment, so the check asks that this one is among them
    // and not that it is alone.
    popups().addPrePopupType(PopupType{2});
    player.wait(0.1f);
    EXPECT_THAT(takeHeard(), Contains("screen 96"));
}

TEST_F(FrameworkJourney, AShortageOfGoldLeadsToTheStore) {
    const Player player = start({.gold = 10});
    // One gold short: 10 owned, 11 asked. The last argument makes the check raise the question as
    // well as answer false, and the popup opened right after it does not appear beside that
    // question.
    EXPECT_FALSE(ResourceManager::getInstance()->IsEnough(ResourceType::Gold, 11, true));
    kit::open(kLowerPopup);
    player.waitFor(NotEnoughGold);
    saveScreenshot("framework-question");
    EXPECT_THAT(player.popups(), ElementsAre(NotEnoughGold));
    player.tap("Cancel");
    EXPECT_THAT(takeHeard(), ElementsAre("screen 82"));

    // The same shortage is raised again because Cancel closed the first question. OK puts the
    // store in the question's place, so a single popup remains.
    ResourceManager::getInstance()->IsEnough(ResourceType::Gold, 11, true);
    player.tap("OK");
    EXPECT_THAT(player.popups(), ElementsAre(StoreGold));
}

TEST_F(FrameworkJourney, HeartsCostMoreEachTimeUntilTheDiamondsRunOut) {
    // The first purchase costs 30 and leaves 69 - 30 = 39. The second costs 40, so the player is
    // short by exactly one diamond.
    const Player player = start({.diamonds = 69});
    const int hearts = server().amount(Resource::Heart);
    player.open(BuyHearts);
    saveScreenshot("framework-hearts");
    EXPECT_TRUE(player.sees("30"));
    player.tap("Purchase");
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_EQ(ResourceManager::getInstance()->GetResource(ResourceType::Heart), hearts + 50);

    player.open(BuyHearts);
    EXPECT_TRUE(player.sees("Today: 4/5"));
    // Red marks a price above what is owned, here 40 against 39. The button still answers, and the
    // shortage question opens over the purchase box, which stays.
    EXPECT_EQ(Target("40").findReachable()->getColor(), palette::kRed);
    player.tap("Purchase");
    EXPECT_THAT(player.popups(), ElementsAre(BuyHearts, NotEnoughDiamonds));
    EXPECT_EQ(server().amount(Resource::Diamond), 39);
}

TEST_F(FrameworkJourney, ACoveredPurchaseBoxNeitherClicksNorBuys) {
    const Player player = start({.diamonds = 500});
    player.open(BuyHearts);
    // The point is taken while the button can still be reached, and is tapped later by position,
    // whatever lies over it by then.
    const Vec2 purchase = player.reach("Purchase");
    player.open(kUpperPopup);
    int clicks = 0;
    // The observer holds a reference to the local counter, so it is taken off again before the
    // test ends.
    audio::setPlayObserver([&](std::string_view file) { clicks += file.ends_with("effect_ui_button_click.wav"); });
    player.tap(purchase);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(server().requests(Command::ShopBuy1), IsEmpty());
    // The box switches only its own buttons off; under another popup it reads as disabled all the same.
    EXPECT_FALSE(popups().findPopup(BuyHearts)->isEnable());

    // The same point is tapped again once the upper popup is gone. One click and one request show
    // that the cover alone had held the first tap back.
    popups().findPopup(kUpperPopup)->setDeleted(true);
    player.settle();
    player.tap(purchase);
    audio::setPlayObserver({});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(server().requests(Command::ShopBuy1), SizeIs(1));
}

TEST_F(FrameworkJourney, APriceInGoldIsColouredByTheGoldOwned) {
    // Each price label keeps to the currency of its own price, whichever that is, when the resources change.
    const Player player = start({.gold = 1000, .diamonds = 0});
    // This row prices 50 hearts at 30 in gold. The reset has to follow the load, so that the shop
    // manager does not go on with rows it read before.
    loadRows(TemplateType::Shop, R"([{"id": 200020001, "enable": 1, "category": 20, "group_id": 5, "type": 6,
        "class": 1, "template_id": 160603001, "gain_type": 4, "count": 50, "buy_type": 1, "buy_value": 30,
        "buy_value_cid": 320000021, "icon": "resourceshop_hearts.png"}])");
    ShopItemDataManager::sharedShopItemDataManager()->reset();
    player.open(BuyHearts);
    ASSERT_TRUE(player.sees("30"));
    popups().refreshResource();
    // With 1000 gold and no diamonds, black can come only from comparing with the gold. At 10 gold
    // the same price of 30 turns red.
    EXPECT_EQ(Target("30").findReachable()->getColor(), palette::kBlack);

    ResourceManager::getInstance()->SetResource(ResourceType::Gold, 10);
    popups().refreshResource();
    EXPECT_EQ(Target("30").findReachable()->getColor(), palette::kRed);
}

TEST_F(FrameworkJourney, SoldOutArenaTicketsLeaveOneButtonThatCancels) {
    const Player player = start({.diamonds = 500});
    player.open(BuyArenaPoints);
    // Each round buys once and opens the box again, so after three purchases the box that stands
    // open is the sold-out one.
    for (int purchase = 0; purchase < 3; ++purchase) {
        player.tap("Purchase");
        player.open(BuyArenaPoints);
    }
    saveScreenshot("framework-sold-out");
    EXPECT_FALSE(player.sees("Cancel"));
    takeHeard();
    // The remaining OK sends the same code that Cancel sends in the gold question.
    player.tap("OK");
    EXPECT_THAT(takeHeard(), ElementsAre("screen 82"));
}

TEST_F(FrameworkJourney, TheRaidResetAsksOnceMoreWhenTheDayTurnsAndClosesOnItsReply) {
    const Player player = start({.diamonds = 50});
    player.open(ResetGuildRaidCount);
    // A picture with room enough keeps its place and size.
    const Node* ticket = Target(Picture{"guildraid_ticketicon_b.png"}).findReachable();
    ASSERT_NE(ticket, nullptr);
    EXPECT_EQ(ticket->getPosition(), Vec2(137, 190));
    EXPECT_EQ(ticket->getScale(), 1);
    const auto asked = server().requests(Command::ShopRechargeShopInfo).size();
    // The jump of twelve and a half hours crosses the end of the day. The countdown then reads 23h
    // 29m: half an hour of the new day has gone, and the second waited takes it just below 23h
    // 30m.
    clock::setByHand(clock::nowMilliseconds() + 12.5 * server::kHour);
    player.wait(1);
    player.settle();
    EXPECT_THAT(server().requests(Command::ShopRechargeShopInfo), SizeIs(asked + 1));
    EXPECT_TRUE(player.reads("23h 29m"));

    player.tap("Reset");
    EXPECT_THAT(player.popups(), IsEmpty());
    // The reset cost all of the 50 diamonds.
    EXPECT_EQ(server().amount(Resource::Diamond), 0);
}

TEST_F(FrameworkJourney, ASeriesNeedsRoomForAllItsItemsButOne) {
    const Player player = start();
    // With no room at all, a series of 2 needs 2 - 1 = 1 place and is turned away, while a series
    // of 1 needs 0 and goes through.
    GameDataManager::sharedGameDataManager()->setInvenSize(0);
    parkSeriesOfItems(2);
    player.open(UseSelectionSet);
    saveScreenshot("framework-series");
    player.tap("Use");
    EXPECT_THAT(player.popups(), ElementsAre(UseSelectionSet, AskExtendItemInventory));
    player.tap("Cancel");

    // The popup is still open from before, so the second tap on Use has to go by the count parked
    // just now.
    parkSeriesOfItems(1);
    server().answerWith(Command::UseSetSelectionItem, "{}");
    player.tap("Use");
    EXPECT_THAT(server().requests(Command::UseSetSelectionItem), SizeIs(1));
}

TEST_F(FrameworkJourney, AGuildQuestionSendsWhatWasParkedForIt) {
    struct Case {
        PopupType question;
        Command command;
        std::string carries;
    };
    // The last two cases share one command and differ in the approval they carry, which is why the
    // latest request is examined below.
    const std::vector<Case> cases{
        {AskGuildJoin, Command::GuildJoin, "parked-guild"},
        {AskGuildCreate, Command::GuildCreate, "Ravens"},
        {AskGuildModify, Command::GuildModify, "We fly at dawn"},
        {AskGuildDestroy, Command::GuildDestroy, "parked-id"},
        {AskGuildBanish, Command::GuildMemberExpire, "parked-id"},
        {AskGuildMasterChange, Command::GuildMasterChange, "parked-id"},
        {AskGuildAccept, Command::GuildJoinResult, R"("approval" : true)"},
        {AskGuildRefuse, Command::GuildJoinResult, R"("approval" : false)"},
    };
    const Player player = start();
    auto* cookies = CookieManager::sharedCookieManager();
    for (const auto& [question, command, carries] : cases) {
        // All the parked values are set in each round, so a question that picked up the wrong one
        // would be noticed.
        cookies->setGuild_uuid("parked-guild");
        cookies->setUniqueId("parked-id");
        cookies->setGuildCreateInfo({.name = "Ravens", .introduction = "We fly at dawn"});
        // The request is recorded but gets no reply, so no guild has to exist on the server. The
        // retry box that follows is cancelled, which leads to the title, and the next round starts
        // from the inventory again.
        server().arrange(command, {.loseRequest = true});
        popups().showOkCancelPopup(question, "Are you sure?");
        player.tap("OK");
        ASSERT_THAT(server().requests(command), testing::Not(IsEmpty())) << static_cast<int>(question);
        EXPECT_THAT(server().requests(command).back().toStyledString(), testing::HasSubstr(carries));
        player.tap("Cancel");
        player.waitFor(SceneType::Title);
        player.goTo(SceneType::Inventory);
    }
}

TEST_F(FrameworkJourney, AnAnswerThatLeadsAwayLeavesTheScreenDisabledWhileItFades) {
    const Player player = start();
    const SceneType lobby = player.scene();
    popups().showOkPopup(ChapterBossGone, "The beast has fled.");
    // A quick tap and a wait of 0.05 seconds keep the check inside the fade, while the lobby is
    // still the current scene.
    player.tapQuickly(player.reach("OK"));
    player.wait(0.05f);
    ASSERT_EQ(player.scene(), lobby);
    EXPECT_THAT(player.popups(), IsEmpty());
    EXPECT_FALSE(SceneManager::sharedSceneManager()->getCurrentScene()->isEnable());
    player.waitFor(SceneType::WorldMap);
}

TEST_F(FrameworkJourney, ALostRequestIsSentAgainAndOnlyTheTopPopupWakes) {
    const Player player = start();
    player.open(kLowerPopup);
    player.open(kUpperPopup);
    // One request is lost, so the repeat sent by OK gets through. It carries the resend mark, and
    // its reply wakes the upper popup while the covered one stays disabled.
    server().arrange(Command::ShopRechargeShopInfo, {.loseRequest = true});
    NetworkManager::sharedNetworkManager()->requestRechargeShopInfo();
    player.waitFor("Cancel");
    player.settle();
    saveScreenshot("framework-retry");
    player.tap("OK");
    EXPECT_TRUE(server().requests(Command::ShopRechargeShopInfo).back()["resend"].asBool());
    EXPECT_TRUE(popups().findPopup(kUpperPopup)->isEnable());
    EXPECT_FALSE(popups().findPopup(kLowerPopup)->isEnable());

    server().arrange(Command::ShopRechargeShopInfo, {.loseRequest = true});
    NetworkManager::sharedNetworkManager()->requestRechargeShopInfo();
    player.waitFor("Cancel");
    MessageBox* box = NetworkPopupManager::getInstance()->getPopup();
    // A disabled box ignores its Cancel button, so the tap must not close it. After enabling, the
    // same tap leads to the title.
    box->disableWindow();
    player.tap("Cancel");
    player.settle();
    EXPECT_FALSE(box->isDeleted()) << "a disabled box keeps its buttons off";
    box->enableWindow();
    player.tap("Cancel");
    player.waitFor(SceneType::Title);
}

TEST_F(FrameworkJourney, TheNoticeServiceNamesItsPagesOrTheScreenGoesOnWithout) {
    const Player player = start();
    popups().checkNoticeInfo();
    player.waitFor(WebEvent);
    EXPECT_TRUE(popups().hasNotices());
    popups().requestTerms();
    player.waitFor(WebTerms);
    EXPECT_THAT(popups().getPrivacyURL(), testing::EndsWith("/Privacy"));

    // The notice address now points to a page that names nothing. The list was last emptied in
    // start(), so the single code also shows that the two web pages opened before caused none.
    settings::set("notice_host", server().endpoints().webUrl("/gone"));
    popups().checkNoticeInfo();
    player.settle();
    EXPECT_THAT(takeHeard(), ElementsAre("screen 100"));
}

}  // namespace
