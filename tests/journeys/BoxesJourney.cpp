// The questions that no screen of the game asks yet: each is opened as its opener would open it, shows the words it
// is given, and does on OK what it promises and on Cancel nothing.
#include "battle/session/GameManager.h"
#include "battle/towers/TowerBase.h"
#include "battle/towers/TowerManager.h"
#include "data/player/GameDataManager.h"
#include "data/stage/StageManager.h"
#include "engine/core/Files.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "net/NetworkManager.h"
#include "support/Journey.h"
#include "support/Zip.h"
#include "templates/StageTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TowerTemplate.h"
#include "ui/PopupManager.h"

namespace {

// The tests pass these text ids to tap, sees and waitFor, so a button is found by its id and not
// by its wording.
constexpr TextId kOk{610};
constexpr TextId kCancel{607};
constexpr TextId kPurchase{608};
constexpr TextId kLevelUp{8609};
constexpr TextId kGoldStore{8518};
constexpr TextId kAgree{5109};
constexpr TextId kCloseNotice{8909};
constexpr TextId kStart{1003};

// The offer is the shop row that the purchase request names; the horn is the thing that then
// appears in the account. The two ids are not interchangeable.
constexpr int kHornOffer = 200040021;  // A numen's horn, for 20 diamonds.
constexpr int kHorn = 160801001;
constexpr int kGreatHall = 130401001;

PopupManager& popups() {
    return *PopupManager::sharedPopupManager();
}

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

class BoxesJourney : public Journey {
protected:
    // Opens the question and returns with it still on screen, so each caller must tap a button
    // itself. Only Cancel is checked here, because the confirming button differs: the purchase
    // shows kPurchase where the other questions are answered with kOk.
    static void ask(const Player& player, PopupType type, const std::string& question) {
        popups().showOkCancelPopup(type, question);
        player.waitFor(type);
        player.settle();
        EXPECT_TRUE(player.sees(question));
        EXPECT_TRUE(player.sees(kCancel));
    }

    // Counts the account's entries with the horn's template id, read afresh from the server on
    // each call, so a purchase shows up as one more entry.
    int hornsOwned() {
        const server::Account account = server().account();
        return static_cast<int>(std::ranges::count(account.things, kHorn, &server::Thing::templateId));
    }
};

TEST_F(BoxesJourney, BuyingTheParkedOfferSendsItsShopRowAndForgetsIt) {
    const Player player = logIn({.diamonds = 100});
    const int hornsBefore = hornsOwned();

    // Cancel buys nothing and keeps the offer parked.
    cookies().setItemBuyInfo({.type = 16, .templateId = kHornOffer, .count = 1});
    ask(player, PopupType::AskBuyItem, "Buy a horn for 20 diamonds?");
    EXPECT_TRUE(player.sees(kPurchase)) << "a purchase, not a plain yes";
    saveScreenshot("boxes-buy-item");
    player.tap(kCancel);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::AskBuyItem));
    EXPECT_TRUE(server().requests(Command::ShopBuy3).empty());
    EXPECT_EQ(cookies().getItemBuyInfo().templateId, kHornOffer);

    // The offer is not parked a second time: this round can only buy something if Cancel left the
    // first one in place.
    ask(player, PopupType::AskBuyItem, "Buy a horn for 20 diamonds?");
    player.tap(kPurchase);
    // The request reaching the server is only half of the purchase; settling afterwards lets the
    // client finish with it before the cookie and the popup are checked.
    player.waitUntil([this] { return !server().requests(Command::ShopBuy3).empty(); }, "the purchase");
    player.settle();
    const Json::Value sent = server().requests(Command::ShopBuy3).back()["data"];
    EXPECT_EQ(sent["shoptemplateid"], kHornOffer);
    EXPECT_FALSE(sent.isMember("buyCount")) << "one pack, as the offer is";
    // The login gave 100 diamonds and the horn costs 20, which leaves 80.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 80);
    EXPECT_EQ(hornsOwned(), hornsBefore + 1);
    // A template id of 0 means that no offer is parked.
    EXPECT_EQ(cookies().getItemBuyInfo().templateId, 0);
    EXPECT_FALSE(player.sees(PopupType::AskBuyItem));
}

TEST_F(BoxesJourney, TheBuildingQuestionOpensTheNextLevelOfTheBasesGreatHall) {
    // The login, the stage template and the start request all take this number, so they must stay
    // in step.
    constexpr int kStage = 7;
    const Player player = logIn({.stage = kStage});
    const TowerTemplate& hall = *TemplateManager::sharedTemplateManager()->findTowerTemplate(kGreatHall);
    GameDataManager::sharedGameDataManager()->setPrologue(false);
    StageManager::getInstance()->initStage(TemplateManager::sharedTemplateManager()->findStageTemplateByStage(kStage));
    NetworkManager::sharedNetworkManager()->requestSinglePlayStart(kStage, false);
    player.waitFor(SceneType::Game);
    // Reaching the game scene is not enough; the questions are asked once the battle reports that
    // it is playing.
    player.waitUntil([] { return GameManager::sharedGameManager()->isPlaying(); }, "play");

    // The stage's field has no great hall: OK opens nothing.
    ask(player, PopupType::AskBuildingInfo, "Look at the great hall?");
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::AskBuildingInfo));
    EXPECT_FALSE(player.sees(PopupType::InfoLevelUp));

    // The player's hall at its second level stands on the field; until the game data knows it, there is nothing to
    // show, and no empty window opens.
    ASSERT_TRUE(TowerManager::sharedTowerManager()->createTower(
        {.templateId = kGreatHall, .uniqueId = "hall", .humanTeam = true, .level = 2, .position = {200, 60}}, 1));
    // The tower now stands on the field but has no build info, which sets this case apart from the
    // empty field above.
    ask(player, PopupType::AskBuildingInfo, "Look at the great hall?");
    player.tap(kOk);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::InfoLevelUp));
    // The unique id, template and level 2 repeat those of the tower created above. The same id
    // "hall" is expected in the level-up request at the end.
    GameDataManager::sharedGameDataManager()->addBuildInfo("hall", 3, hall.class_, 2, kGreatHall, 1, 0, 0, 0);

    // Cancel is tried only now that OK would open the window, so its absence is owed to Cancel and
    // not to missing data.
    ask(player, PopupType::AskBuildingInfo, "Look at the great hall?");
    player.tap(kCancel);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::InfoLevelUp));

    ask(player, PopupType::AskBuildingInfo, "Look at the great hall?");
    saveScreenshot("boxes-building-info");
    player.tap(kOk);
    player.waitFor(PopupType::InfoLevelUp);
    player.settle();
    EXPECT_FALSE(player.sees(PopupType::AskBuildingInfo));
    // The inner call gives the hall's own text, which the outer one sets into text 7996.
    EXPECT_TRUE(player.sees(formatText(TextId{7996}, formatText(hall.text1_id))));
    // The hall stands at level 2, so the window must show the capacity for 2 + 1 = 3.
    EXPECT_TRUE(player.reads(std::to_string(hall.getmanufactureGoldCapacity(3)))) << "the store at the next level";
    EXPECT_TRUE(player.sees(kGoldStore));
    saveScreenshot("boxes-building-level-up");
    player.tap(kLevelUp);
    player.waitUntil([this] { return !server().requests(Command::LevelUp).empty(); }, "the level-up");
    EXPECT_EQ(server().requests(Command::LevelUp).back()["data"]["unique_id"], "hall");
}

TEST_F(BoxesJourney, ThePatchQuestionOnTheTitleLooksForPatchesAgain) {
    // Launching without logging in lets the test walk through the terms and the notice and stop at
    // the title.
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    player.tap(kAgree);
    player.tap(kOk);
    player.waitFor(PopupType::WebEvent);
    player.tap(kCloseNotice);
    player.waitFor(kStart);
    player.settle();
    // No update is offered before the package is written, so a later one must come from the
    // question.
    EXPECT_FALSE(player.sees(PopupType::NewUpdate));

    // A patch comes out while the player stands on the title.
    const std::string package = zipOf({{"saga.txt", "A new verse"}});
    // The same package goes under both resolutions, for example server/patches/hd/1.1.1.zip, so
    // the test does not depend on which one the client asks for.
    for (const char* resolution : {"hd", "sd"}) {
        engine::files::write(fmt::format("{}server/patches/{}/1.1.1.zip", engine::files::writablePath(), resolution),
                             package);
    }
    ask(player, PopupType::AskResourcePatch, "Look for new pictures and sounds?");
    EXPECT_TRUE(player.sees(Picture{"title/title_common_systempopups_bg.png"}));
    player.tap(kCancel);
    player.settle();
    // A popup that must not come cannot be waited for, so the test allows extra time before
    // checking that it is absent.
    player.wait(1);
    EXPECT_FALSE(player.sees(PopupType::NewUpdate)) << "Cancel looks for nothing";

    ask(player, PopupType::AskResourcePatch, "Look for new pictures and sounds?");
    saveScreenshot("boxes-resource-patch");
    // The package has been in place since before Cancel; only the answer differs this time.
    player.tap(kOk);
    player.waitFor(PopupType::NewUpdate);
}

}  // namespace
