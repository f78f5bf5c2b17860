// A step of a sale's purchase, or the adventure board's claim, lost on the way or its reply lost: the box's OK sends it
// again and the purchase or the claim goes through once; its Cancel leads to the title with no purchase left under way,
// and the sale or the board, reached again, takes the same request.
#include <functional>

#include "data/rewards/AdventureDataManager.h"
#include "data/social/ChatManager.h"
#include "engine/core/Settings.h"
#include "net/NetworkManager.h"
#include "net/platform/PurchaseManager.h"
#include "popups/rewards/PopupAdventureWindow.h"
#include "scenes/units/TeamUIManager.h"
#include "support/Journey.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"

namespace {

// Loses one request or its reply on the way and follows both answers to the retry box that comes
// up. Each row of the table brings an account, the command to lose, and three steps: reach the
// screen, send the request, and check that it landed. The fixture's loseIt logs in and runs a row
// up to the open box, and the two tests then tap OK or Cancel. The cancelling test runs the three
// steps a second time, so they must work again after a return to the lobby.
constexpr TextId kOk{610};
constexpr TextId kPurchase{608};
constexpr TextId kRecommendedTab{7664};
constexpr TextId kReceive{313};

constexpr int kWarbandBundle = 681900001;

PopupManager& popups() {
    return *PopupManager::sharedPopupManager();
}

bool purchasing() {
    return PurchaseManager::sharedPurchaseManager()->isPurchasing();
}

AdventureDataManager& adventure() {
    return *AdventureDataManager::sharedAdventureDataManager();
}

using Steps = std::function<void(const Player&)>;

void toTheSpecialSale(const Player& player) {
    engine::settings::set("store", "accept");
    player.open(PopupType::SpecialSaleShop);
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    player.tap(kRecommendedTab);
    // buyTheBundle taps without waiting, so the bundle has to be in sight when this returns.
    player.waitFor(TextId{kWarbandBundle});
}

void buyTheBundle(const Player& player) {
    player.tap(TextId{kWarbandBundle});
    if (player.sees(PopupType::AskGuestPurchase)) player.tap(kPurchase);
}

void boughtOnce(const Player& player) {
    player.waitFor(PopupType::PackageBought);
    player.tap(kOk);
    player.settle();
    // Checked only after the box is closed and the screen has settled, when the purchase must have
    // ended and the sale must take taps again.
    EXPECT_FALSE(purchasing());
    EXPECT_TRUE(popups().findPopup(PopupType::SpecialSaleShop)->isEnable());
}

void toTheBoard(const Player& player) {
    NetworkManager::sharedNetworkManager()->requestAdventureInfo();
    player.open(PopupType::Adventure);
    player.waitFor(kReceive);
}

void claimed(const Player& player) {
    // The seed has step 0 done and unclaimed, so a claim that goes through moves the index from 0
    // to 1. A claim that is lost leaves it at 0, and the wait fails with this text.
    player.waitUntil([] { return adventure().getCurAdventureIndex() == 1; }, "the marker to walk on");
    EXPECT_EQ(adventure().getCurAdventureIndex(), 1);
}

/// The first step of the adventure done and its reward waiting.
Seed firstStepDone() {
    return {.more = [](server::World&, server::Account& account) {
        account.sections["adventure"]["steps"]["0"] = server::object({{"rcnt", 1}, {"comp_date", 1}});
    }};
}

struct Lost {
    const char* name;
    Seed seed;
    Command command;
    bool reply;  // The reply is lost, after the server has done the request; else the request itself.
    Steps reach;
    // Sends the request and returns without waiting for its outcome, because on the first run the
    // retry box comes instead.
    Steps send;
    Steps landed;
};

void PrintTo(const Lost& row, std::ostream* out) {
    *out << row.name;
}

// With a lost reply the server has already acted, so the resent request must end in the same
// single purchase. The names become test names and have to be unique.
const Lost kLost[]{
    {"SaleReady", {.level = 10}, Command::InappPurchaseReady, false, toTheSpecialSale, buyTheBundle, boughtOnce},
    {"SaleReadyReply", {.level = 10}, Command::InappPurchaseReady, true, toTheSpecialSale, buyTheBundle, boughtOnce},
    {"SaleVerification",
     {.level = 10},
     Command::InappPurchaseVerifier,
     false,
     toTheSpecialSale,
     buyTheBundle,
     boughtOnce},
    {"SaleVerificationReply",
     {.level = 10},
     Command::InappPurchaseVerifier,
     true,
     toTheSpecialSale,
     buyTheBundle,
     boughtOnce},
    {"AdventureClaim", firstStepDone(), Command::AdventureReward, false, toTheBoard,
     [](const Player& player) { player.tap(kReceive); }, claimed},
};

class ShopRetriesJourney : public Journey, public testing::WithParamInterface<Lost> {
protected:
    Player loseIt() {
        const Lost& row = GetParam();
        const Player player = logIn(row.seed);
        row.reach(player);
        // Arranged after the screen is reached, so that the loss meets the request from send and
        // none made on the way there.
        server().arrange(row.command,
                         row.reply ? server::Mishap{.loseReply = true} : server::Mishap{.loseRequest = true});
        row.send(player);
        // Returns with the box still open; the caller decides which button to tap.
        player.waitFor("Cancel");
        return player;
    }
};

INSTANTIATE_TEST_SUITE_P(Lost, ShopRetriesJourney, testing::ValuesIn(kLost),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(ShopRetriesJourney, ARequestSentAgainGoesThroughOnce) {
    const Player player = loseIt();
    player.tap("OK");
    GetParam().landed(player);
    // Two are expected because the lost attempt is counted along with the resent one. A third
    // would mean that one OK sent the request twice.
    EXPECT_EQ(server().requests(GetParam().command).size(), 2u);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());
}

TEST_P(ShopRetriesJourney, ACancelledRetryLeavesNothingUnderWay) {
    const Player player = loseIt();
    player.tap("Cancel");
    player.waitFor(SceneType::Title);
    player.goTo(SceneType::MainLobby);
    player.settle();
    EXPECT_FALSE(purchasing()) << "no purchase is left under way";
    // A scene left disabled, a paused chat or a network box still showing would each mean that the
    // cancelled request had not let go of the game.
    EXPECT_TRUE(SceneManager::sharedSceneManager()->getCurrentScene()->isEnable());
    EXPECT_FALSE(ChatManager::sharedChatManager()->IsChatPaused());
    EXPECT_FALSE(player.seesNetworkBox());
    // No new loss is arranged, so this run must go through. In the rows with a lost reply, the
    // server accepts the request although it has already carried out the first.
    GetParam().reach(player);
    GetParam().send(player);
    GetParam().landed(player);
}
