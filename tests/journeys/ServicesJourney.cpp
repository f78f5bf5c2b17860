/*
 * Plays whole journeys through purchases, platform sign-ins, profile photos and resource updates,
 * and checks how each one leaves the game. A test logs in or launches, arranges replies on the
 * scripted server, on a loopback server or in a replaced Java bridge, acts through the player, and
 * lets things settle before it looks. Results are read from the game's managers, from the requests
 * and balances the server recorded, and from files under the writable path. What the helpers note
 * lies in function-local statics that outlive a test, so a test clears the list it relies on
 * before it acts. Addresses of the update check are set while the terms are still open, since the
 * check follows the consent.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/core/View.h"
#include "engine/java/JavaBridge.h"
#include "engine/render/Image.h"
#include "foundation/CookieManager.h"
#include "foundation/Util.h"
#include "foundation/UtilJson.h"
#include "foundation/VHLoadingBar.h"
#include "foundation/VhProfileSprite.h"
#include "foundation/vocabulary/RefreshCode.h"
#include "host/desktop/DesktopBridge.h"
#include "net/NetworkManager.h"
#include "net/NetworkPopupManager.h"
#include "net/patch/AssetBundleManager.h"
#include "net/patch/ResourceUpdateLayer.h"
#include "net/patch/VHHttpClient.h"
#include "net/platform/GooglePlayIAB.h"
#include "net/platform/NativeMethods.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PurchaseManager.h"
#include "socketlib/VHSocket.h"
#include "support/Journey.h"
#include "support/LoopbackServer.h"
#include "support/Tables.h"
#include "support/Zip.h"
#include "ui/PopupBaseWindow.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"
#include "ui/boxes/MessageBox.h"

namespace {

// The template id that the purchase tests buy. One settled purchase of it takes the balance from 0
// to 100 diamonds, and the store lists it as diamonds_1.
constexpr int kHundredDiamonds = 200030001;
// Buttons and headings are looked up by text id and not by wording, so a changed translation does
// not break a test.
constexpr TextId kStart{1003};
constexpr TextId kAgree{5109};
constexpr TextId kCancel{607};
constexpr TextId kNameHeading{51067};
constexpr TextId kOk{610};
constexpr TextId kCloseNotice{8909};
constexpr TextId kRestored{720000401};
constexpr TextId kStoreFailed{7678};
// A popup type that the game already has; the fixture's PopupRow puts ListeningPopup behind it
// while a test runs.
constexpr PopupType kListeningPopup = PopupType::Debate;

// The list lives outside the popup, so codes heard earlier survive when the popup is released and
// opened again. Nothing empties it by itself: shopper() and the loops over cases do.
std::vector<RefreshCode>& heard() {
    static std::vector<RefreshCode> codes;
    return codes;
}

/// Stands for the resource store, which hears how a purchase ended.
class ListeningPopup : public PopupBaseWindow {
public:
    void initWindow() override {}
    void refreshPopup(RefreshCode code, RefreshData*) override {
        // Other refresh codes are dropped, so a test can demand with ElementsAre that exactly one
        // ending was told.
        if (code == RefreshCode::PurchaseVerified || code == RefreshCode::PurchaseFailed) heard().push_back(code);
    }
};

PurchaseManager& purchases() {
    return *PurchaseManager::sharedPurchaseManager();
}

// Text that does not parse becomes a null value, so a missing or broken file shows up in the
// caller's expectations instead of ending the test here.
Json::Value fileOf(std::string_view name) {
    return UtilJson::parse(engine::files::read(engine::files::writablePath() + std::string(name)))
        .value_or(Json::Value());
}

/// The transactions on file, in their order.
std::vector<std::string> tidsOnFile() {
    std::vector<std::string> tids;
    // This file is read through readSecureFile, unlike the plain JSON files that fileOf reads, so
    // the two helpers cannot stand in for each other.
    const Json::Value file =
        UtilJson::parse(VHSocket::readSecureFile("purchase_ready_data.json")).value_or(Json::Value());
    for (const Json::Value& entry : UtilJson::asArray(file, "datas")) tids.push_back(UtilJson::asString(entry, "t_id"));
    return tids;
}

/// Whether the game keeps the transaction on file, as the next start would find it.
bool onFile(const std::string& tid) {
    // Reads the file anew at each call, so the answer is what is on disk at that moment and not
    // what PurchaseManager holds in memory.
    return std::ranges::count(tidsOnFile(), tid) > 0;
}

/// The stand-in store, which also notes whether the transaction was on file when the store was asked.
class WitnessedStore : public engine::JavaBridge {
public:
    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override {
        // The second argument of requestIAB is the transaction id. The lookup comes before the
        // call is passed on, so the note describes the moment of asking and not what the store's
        // answer leaves behind.
        if (method.name == "requestIAB") onFileWhenAsked().push_back(onFile(std::get<std::string>(arguments[1])));
        return m_store.callStatic(method, arguments);
    }

    // Static because the bridge is handed to the engine as a unique_ptr and the test keeps no
    // pointer to it. Clear it before use, as it keeps the notes of earlier purchases.
    static std::vector<bool>& onFileWhenAsked() {
        static std::vector<bool> answers;
        return answers;
    }

private:
    desktop::DesktopBridge m_store;
};

/// A store that takes the purchase request and never answers it, and notes the purchases that it is told to consume.
class SilentStore : public engine::JavaBridge {
public:
    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override {
        // An optional that holds a default value reports the call as taken, while the desktop
        // store behind it hears nothing and so holds no payment. The purchase then waits until a
        // test calls responseIAB or the game abandons it.
        if (method.name == "requestIAB") return engine::JavaValue();
        // Unlike the purchase request, the consumption is noted and then still passed on to the
        // desktop store.
        if (method.name == "purchaseConsumeAsync") consumed().push_back(std::get<std::string>(arguments[0]));
        return m_rest.callStatic(method, arguments);
    }

    static std::vector<std::string>& consumed() {
        static std::vector<std::string> tids;
        return tids;
    }

private:
    desktop::DesktopBridge m_rest;
};

/// The purchases that the stand-in store holds paid and not consumed.
std::vector<std::string> unconsumed() {
    // The keys are transaction ids and the values product names. JsonCpp keeps keys sorted, so the
    // order says nothing about which purchase came first, and a store file without the member
    // gives an empty list.
    return UtilJson::member(fileOf("desktop-services.json"), "unconsumed").getMemberNames();
}

// The fixture of all the tests below. It adds the purchase helpers and the listening popup to
// Journey, which supplies the player, the server and the launches.
class ServicesJourney : public Journey {
protected:
    // Starts from 0 diamonds, so a later balance of 100 means one grant and 0 means none. The list
    // of codes is emptied after the popup opens, so each test begins with nothing heard.
    Player shopper() {
        const Player player = logIn({.diamonds = 0});
        player.open(kListeningPopup);
        heard().clear();
        return player;
    }

    // With the desktop store the settling carries the purchase through the ready request, payment,
    // verification and consumption. With SilentStore it comes to rest at SentToStore, and the test
    // goes on from there.
    void buy(const Player& player, int templateId = kHundredDiamonds) {
        purchases().requestInappPurchaseReady(templateId);
        player.settle();
    }

    /// Logged in, with the ids on file read as the title reads them.
    Player signedIn() {
        const Player player = logIn();
        PlatformManager::getInstance()->loadPlatformInfo();
        return player;
    }

    // A member because it needs launch() and the log expectations of the fixture; its body stands
    // next to the tests that use it.
    std::vector<std::string> storeOpened(const std::string& address);
    void expectRefused(const std::string& listed, const std::string& served);

    static bool loadingShown() { return VHLoadingBar::sharedLoadingBar()->isLoadingBar(); }

private:
    // Registers ListeningPopup under its type for as long as the fixture lives. Without it,
    // opening kListeningPopup would bring up the game's own popup and no code would be heard.
    const PopupRow<ListeningPopup> m_listening{kListeningPopup};
};

TEST_F(ServicesJourney, BuyingDiamondsOpensPaysVerifiesAndConsumes) {
    const Player player = shopper();
    WitnessedStore::onFileWhenAsked().clear();
    engine::setJavaBridge(std::make_unique<WitnessedStore>());
    buy(player);

    // A single true says two things: the store was asked once, and the id was already on file by
    // then. If it were filed only after the payment, a crash in between would leave a paid
    // purchase that the next start could not match.
    EXPECT_THAT(WitnessedStore::onFileWhenAsked(), testing::ElementsAre(true));
    ASSERT_THAT(server().requests(Command::InappPurchaseReady), testing::SizeIs(1));
    const auto verifications = server().requests(Command::InappPurchaseVerifier);
    ASSERT_THAT(verifications, testing::SizeIs(1));
    EXPECT_FALSE(verifications[0]["data"]["receiptData"]["TID"].asString().empty());
    EXPECT_EQ(server().amount(server::Resource::Diamond), 100);
    // Consumed at the store and gone from the file below: both have to happen, or the next start
    // would find something left to restore.
    EXPECT_THAT(unconsumed(), testing::IsEmpty());
    EXPECT_FALSE(onFile(verifications[0]["data"]["receiptData"]["TID"].asString()));
    EXPECT_EQ(purchases().getPurchaseProcType(), PurchaseProcType::Idle);
    EXPECT_THAT(heard(), testing::ElementsAre(RefreshCode::PurchaseVerified));
    EXPECT_FALSE(loadingShown());
}

TEST_F(ServicesJourney, ACancelledPaymentClosesTheTransactionAndReturnsToIdle) {
    const Player player = shopper();
    // Makes the desktop store turn the payment down, so the chain runs from the ready reply to the
    // store and then to the cancel command instead of the verification.
    engine::settings::set("store", "decline");
    buy(player);

    const auto cancels = server().requests(Command::InappPurchaseReadyCancel);
    ASSERT_THAT(cancels, testing::SizeIs(1));
    // The cancel has to name the transaction that the ready reply opened; without an id the server
    // could not tell which one to close.
    EXPECT_FALSE(cancels[0]["data"]["tid"].asString().empty());
    EXPECT_THAT(server().requests(Command::InappPurchaseVerifier), testing::IsEmpty());
    EXPECT_EQ(purchases().getPurchaseProcType(), PurchaseProcType::Idle);
    EXPECT_THAT(heard(), testing::Contains(RefreshCode::PurchaseFailed));
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(server().amount(server::Resource::Diamond), 0);
}

// Every way that a purchase can end short of a grant leaves the game ready for the next one.
TEST_F(ServicesJourney, EveryFailedEndingReturnsToIdleAndTellsTheStore) {
    struct Case {
        const char* what;
        std::function<void(Backstage&)> arrange;
    };
    // The first four cases fail at the ready reply, before any payment is asked for. The last gets
    // as far as the store, which declines, and then receives a cancel reply that names a different
    // transaction from the one being closed.
    const std::vector<Case> cases{
        {"a refused ready reply",
         [](Backstage& server) { server.arrange(Command::InappPurchaseReady, {.error = server::Error{131}}); }},
        {"a ready reply without data",
         [](Backstage& server) { server.answerWith(Command::InappPurchaseReady, "null"); }},
        {"a ready reply of an unknown product",
         [](Backstage& server) {
             server.answerWith(Command::InappPurchaseReady, R"({"tid": "t1", "product_id": 1})");
         }},
        {"a ready reply of a package that is not in the tables",
         [](Backstage& server) {
             server.answerWith(Command::InappPurchaseReady, R"({"tid": "t1", "product_id": 689999999})");
         }},
        {"a cancel reply of another transaction",
         [](Backstage& server) {
             engine::settings::set("store", "decline");
             server.answerWith(Command::InappPurchaseReadyCancel, R"({"tid": "other", "product_id": 1})");
         }},
    };
    const Player player = shopper();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        heard().clear();
        // Puts the store setting back before each case arranges its own, so that a decline set by
        // one case does not carry over into another if the list is reordered or extended.
        engine::settings::set("store", "");
        entry.arrange(server());
        buy(player);
        // Takes down the error box and, with it, the listening popup, which is therefore opened
        // again for the next case. The codes heard during this purchase stay in the list and are
        // checked below.
        PopupManager::sharedPopupManager()->releaseAllPopup();
        player.open(kListeningPopup);
        EXPECT_EQ(purchases().getPurchaseProcType(), PurchaseProcType::Idle);
        EXPECT_FALSE(loadingShown());
        EXPECT_THAT(heard(), testing::Contains(RefreshCode::PurchaseFailed));
    }
    // Checked once after the loop: the balance and the store file add up over all the cases, so a
    // grant or payment in any one of them would show here.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 0);
    EXPECT_THAT(unconsumed(), testing::IsEmpty());
}

// With no network box open the pointer is null. Turning that into PopupType::None lets a wait
// compare types in each frame without a check of its own.
PopupType networkBox() {
    const MessageBox* box = NetworkPopupManager::getInstance()->getPopup();
    return box ? box->getType() : PopupType::None;
}

// The payment is made, and the player gives up on reaching the server: the store still holds it, and so does the file.
TEST_F(ServicesJourney, APurchaseGivenUpAtANetworkBoxEndsAndStaysOnFile) {
    struct Case {
        PopupType box;
        server::Mishap mishap;
        TextId answer;
    };
    // A lost request brings the box that offers a retry, which is answered with cancel. A reply
    // that is no JSON brings the failure box, which has just an OK. Both answers give the purchase
    // up.
    const std::vector<Case> cases{
        {PopupType::NetworkRetry, {.loseRequest = true}, MessageBox::kCancel},
        {PopupType::NetworkFailure, {.text = "<html>"}, kOk},
    };
    // The "<html>" reply makes the parser log an error. It is announced up front as part of this
    // test.
    expectInLog("json parse");
    const Player player = shopper();
    for (const Case& entry : cases) {
        SCOPED_TRACE(static_cast<int>(entry.box));
        heard().clear();
        server().arrange(Command::InappPurchaseVerifier, entry.mishap);
        buy(player);
        player.waitUntil([&] { return networkBox() == entry.box; }, "the network box");
        player.tap(entry.answer);
        // Giving up leads back to the title, and the purchase has to be ended on the way: the
        // state is idle, the store is not paying, the loading bar is gone and the failure has been
        // told once.
        EXPECT_EQ(player.scene(), SceneType::Title);
        EXPECT_EQ(purchases().getPurchaseProcType(), PurchaseProcType::Idle);
        EXPECT_FALSE(GooglePlayIAB::sharedInstance()->isPaying());
        EXPECT_FALSE(loadingShown());
        EXPECT_THAT(heard(), testing::ElementsAre(RefreshCode::PurchaseFailed));
        // The listening popup did not outlast the change to the title, so each case ends by moving
        // to a blank scene and opening it afresh for the next one.
        player.goTo(kBlankScene);
        player.open(kListeningPopup);
    }
    // One payment from each case, as neither was verified. The balance of 0 below confirms that
    // the server granted nothing for them.
    ASSERT_THAT(unconsumed(), testing::SizeIs(2));
    for (const std::string& tid : unconsumed()) EXPECT_TRUE(onFile(tid)) << tid;
    EXPECT_EQ(server().amount(server::Resource::Diamond), 0);
}

TEST_F(ServicesJourney, AReturnToTheTitleEndsAPurchaseThatTheStoreLeftUnanswered) {
    const Player player = shopper();
    engine::setJavaBridge(std::make_unique<SilentStore>());
    buy(player);
    // Establishes the starting point: the purchase hangs at the store with the loading bar up.
    // Without this the idle state checked after the title could have been there all along.
    ASSERT_EQ(purchases().getPurchaseProcType(), PurchaseProcType::SentToStore);
    ASSERT_TRUE(loadingShown());

    player.goTo(SceneType::Title);
    EXPECT_EQ(purchases().getPurchaseProcType(), PurchaseProcType::Idle);
    EXPECT_FALSE(GooglePlayIAB::sharedInstance()->isPaying());
    EXPECT_FALSE(loadingShown());
    EXPECT_THAT(server().requests(Command::InappPurchaseVerifier), testing::IsEmpty());
}

TEST_F(ServicesJourney, AStoreAnswerWithoutAReceiptSaysSoAndClosesTheTransaction) {
    const Player player = shopper();
    engine::setJavaBridge(std::make_unique<SilentStore>());
    buy(player);
    // Plays the store's callback with neither receipt nor signature. The purchase is then treated
    // as failed: a message appears, the transaction is cancelled at the server and no verification
    // is sent.
    NativeMethods::responseIAB("", "");
    player.settle();

    EXPECT_TRUE(player.sees(kStoreFailed));
    ASSERT_THAT(server().requests(Command::InappPurchaseReadyCancel), testing::SizeIs(1));
    EXPECT_THAT(server().requests(Command::InappPurchaseVerifier), testing::IsEmpty());
    EXPECT_EQ(purchases().getPurchaseProcType(), PurchaseProcType::Idle);
    EXPECT_FALSE(loadingShown());
}

// Only the error decides: a verification that the server accepts settles the purchase whatever "isValidated" says.
TEST_F(ServicesJourney, AnAcceptedVerificationSettlesThePurchaseWhateverItsValidatedFlagSays) {
    const Player player = shopper();
    SilentStore::consumed().clear();
    engine::setJavaBridge(std::make_unique<SilentStore>());
    buy(player);
    ASSERT_THAT(tidsOnFile(), testing::SizeIs(1));
    // Read while the purchase is open, because the verification takes the id off the file, and the
    // reply below and the last checks both need it.
    const std::string tid = tidsOnFile()[0];
    // Arranged between the purchase and the store's answer: the reply has to carry the id, which
    // is known only after the ready reply, and it has to be in place before responseIAB sets off
    // the verification. Doubled braces come out of fmt as single ones.
    server().answerWith(Command::InappPurchaseVerifier,
                        fmt::format(R"({{"isValidated": false, "product_id": 200030001, "tid": "{}", "gaintype": 2,
                                                 "resources": []}})",
                                    tid));
    NativeMethods::responseIAB("receipt", "signature");
    player.settle();

    EXPECT_EQ(purchases().getPurchaseProcType(), PurchaseProcType::Idle);
    EXPECT_THAT(heard(), testing::ElementsAre(RefreshCode::PurchaseVerified));
    // Exactly one consumption, for this very id. A purchase that was verified but not consumed
    // would stay with the store and come up again at the next start.
    EXPECT_THAT(SilentStore::consumed(), testing::ElementsAre(tid));
    EXPECT_FALSE(onFile(tid));
}

/// What a returning player keeps on file.
void keepReturningPlayersId() {
    PlatformManager::getInstance()->setID_platform(PlatformType::Guest, "device-of-Astrid");
    // Writes the id to platformInfo.json, where the launch after earlierRun finds it; setting it
    // in memory alone would not reach that launch.
    PlatformManager::getInstance()->savePlatformInfo();
}

// Meant for a returning player: it waits straight for the event board. A first start shows the
// terms before that, which consent() answers.
Player startAndLogIn(const Player& player) {
    player.waitFor(PopupType::WebEvent);
    player.tap(kCloseNotice);
    player.tap(kStart);
    return player;
}

TEST_F(ServicesJourney, APurchasePaidButNotVerifiedIsGrantedOnceAtTheNextStart) {
    // The lambda plays out one run of the game and ends it. The launch after it is a new run that
    // knows the earlier one by the files and the server account it left.
    earlierRun([this] {
        const Player player = shopper();
        keepReturningPlayersId();
        // The verification is lost on its way, so the store holds the payment while the server has
        // granted nothing. The full 100 diamonds are then due at the next start.
        server().arrange(Command::InappPurchaseVerifier, {.loseRequest = true});
        purchases().requestInappPurchaseReady(kHundredDiamonds);
        // Stops the run as soon as the store has answered, the moment at which the purchase is
        // paid but not yet settled.
        player.waitUntil([] { return purchases().getPurchaseProcType() == PurchaseProcType::StoreAnswered; });
        ASSERT_THAT(unconsumed(), testing::SizeIs(1));
        EXPECT_TRUE(onFile(unconsumed()[0]));
    });

    const Player player = startAndLogIn(launch());
    player.waitFor(PopupType::PurchaseRestored);
    EXPECT_TRUE(player.sees(kRestored));
    saveScreenshot("services-restored");

    EXPECT_EQ(server().amount(server::Resource::Diamond), 100);
    const auto verifications = server().requests(Command::InappPurchaseVerifier);
    ASSERT_THAT(verifications, testing::SizeIs(1));
    // Ties the single verification of the new start to the file: the id that was sent is the one
    // that was removed.
    EXPECT_FALSE(onFile(verifications[0]["data"]["receiptData"]["TID"].asString()));
    EXPECT_THAT(unconsumed(), testing::IsEmpty());
}

// Only the first is restored in a run; the other waits, paid and on file, for the next.
TEST_F(ServicesJourney, OfTwoPaidPurchasesOneIsRestoredAtAStartAndTheOtherKept) {
    earlierRun([this] {
        const Player player = shopper();
        keepReturningPlayersId();
        engine::setJavaBridge(std::make_unique<SilentStore>());
        for (int purchase = 0; purchase < 2; ++purchase) {
            buy(player);
            // Returns the manager to idle without closing the transaction at the server, so the
            // first id stays on file and a second purchase can begin. Two rounds leave two ids.
            purchases().abandonPurchase();
        }
        // Both were paid just before the game was closed.
        const std::vector<std::string> tids = tidsOnFile();
        ASSERT_THAT(tids, testing::SizeIs(2));
        // SilentStore took no payment, so the payments are written straight into the desktop
        // store's file, one entry for each id. The launch then finds two purchases that are both
        // on file and unconsumed.
        engine::files::write(
            engine::files::writablePath() + "desktop-services.json",
            fmt::format(R"({{"unconsumed": {{"{}": "diamonds_1", "{}": "diamonds_1"}}}})", tids[0], tids[1]));
    });

    // Both ids are taken before the launch, because the restoring removes one of them from the
    // file.
    const std::vector<std::string> tids = tidsOnFile();
    const Player player = startAndLogIn(launch());
    player.waitFor(PopupType::PurchaseRestored);
    EXPECT_EQ(server().amount(server::Resource::Diamond), 100);
    ASSERT_THAT(server().requests(Command::InappPurchaseVerifier), testing::SizeIs(1));
    const std::string restored =
        server().requests(Command::InappPurchaseVerifier)[0]["data"]["receiptData"]["TID"].asString();
    // The test does not fix which of the two is restored. It takes the id from the verification
    // and works out the other: if tids[0] was restored, tids[1] must be what remains both on file
    // and at the store.
    const std::string kept = restored == tids[0] ? tids[1] : tids[0];
    EXPECT_THAT(tidsOnFile(), testing::ElementsAre(kept));
    EXPECT_THAT(unconsumed(), testing::ElementsAre(kept));
}

// The server granted it, but its answer never came: the next start hears that it is settled and only consumes it.
TEST_F(ServicesJourney, APurchaseSettledWhoseAnswerWasLostIsConsumedAtTheNextStart) {
    earlierRun([this] {
        const Player player = shopper();
        keepReturningPlayersId();
        // Here the request does arrive and only the reply is lost. The server has therefore
        // granted the 100 diamonds while the game still counts the purchase as unverified, the
        // opposite of a lost request.
        server().arrange(Command::InappPurchaseVerifier, {.loseReply = true});
        purchases().requestInappPurchaseReady(kHundredDiamonds);
        player.waitUntil([] { return purchases().getPurchaseProcType() == PurchaseProcType::StoreAnswered; });
        player.settle();
        ASSERT_EQ(server().amount(server::Resource::Diamond), 100);
        ASSERT_THAT(unconsumed(), testing::SizeIs(1));
    });

    const Player player = startAndLogIn(launch());
    // No popup is expected, so the test waits for the title to end instead. Looking for the absent
    // popup any earlier would pass simply because the restoring had not finished.
    player.waitUntil([&] { return player.scene() != SceneType::Title; }, "the title to end");
    EXPECT_FALSE(player.sees(PopupType::PurchaseRestored));
    // Still 100 and not 200: verifying the transaction a second time must not grant it again.
    EXPECT_EQ(server().amount(server::Resource::Diamond), 100);
    EXPECT_THAT(server().requests(Command::InappPurchaseVerifier), testing::SizeIs(1));
    EXPECT_THAT(tidsOnFile(), testing::IsEmpty());
    EXPECT_THAT(unconsumed(), testing::IsEmpty());
}

TEST_F(ServicesJourney, AProfilePhotoIsKeptAsJpegUnderTheHashOfItsAddress) {
    const Player player = logIn();
    const std::string drawn = engine::files::writablePath() + "drawn.png";
    // Width and height differ, so swapped sides would be noticed. The colour is half transparent,
    // which JPEG cannot store, so keeping the photo takes a real conversion and not a copy of the
    // PNG.
    ASSERT_TRUE(engine::Image(8, 6, {200, 40, 40, 128}).save(drawn));
    LoopbackServer photos;
    photos.serve("/astrid.png", engine::files::read(drawn), "image/png");
    photos.serve("/torn.png", "half a picture", "image/png");
    const std::string good = photos.url("/astrid.png");
    const std::string torn = photos.url("/torn.png");
    auto* records = ProfileImageDataManager::sharedProfileImageDataManager();
    // Three outcomes: a proper picture, a reply that claims to be a PNG but does not decode, and
    // an address with no route behind it. The record is added before the download, and the results
    // are read back from it.
    for (const std::string& url : {good, torn, photos.url("/missing.png")}) {
        records->addProfileImageData(url);
        VHHttpClient::getInstance()->downloadImageUrl(url);
    }
    player.settle();

    const ProfileImageData* kept = records->getProfileImageData(good);
    EXPECT_TRUE(kept->downloaded);
    EXPECT_EQ(kept->filePath,
              fmt::format("{}profile/{}.jpg", engine::files::writablePath(), Util::getHashString(good)));
    // Decoded from the file's contents and not judged by its name. Sizes are compared and no
    // pixels, as JPEG is lossy.
    const std::optional<engine::Image> photo = engine::Image::decode(engine::files::read(kept->filePath));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->getWidth(), 8);
    EXPECT_EQ(photo->getHeight(), 6);
    for (const std::string& url : {torn, photos.url("/missing.png")}) {
        EXPECT_FALSE(records->getProfileImageData(url)->downloaded) << url;
        EXPECT_TRUE(records->getProfileImageData(url)->filePath.empty()) << url;
    }

    // The kept photo is shown as it is; an address without one, known or not, gets the stand-in.
    const VhProfileSprite* shown = records->getProfilePhotoSprite(good);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isApply());
    EXPECT_EQ(shown->getImageUrl(), good);
    const float photoWidth = engine::Sprite::create(kept->filePath)->getContentWidth();
    const float standInWidth = engine::Sprite::create("image/default_photo.png")->getContentWidth();
    // Guards the checks below, which tell the photo from the default picture by width alone. If
    // both were equally wide they would prove nothing.
    ASSERT_NE(photoWidth, standInWidth);
    EXPECT_FLOAT_EQ(shown->getContentWidth(), photoWidth);
    // The torn address has a record without a photo, the other has no record at all. Both give a
    // sprite of the default picture that still remembers the address it was asked for.
    for (const std::string& url : {torn, photos.url("/never-asked.png")}) {
        const VhProfileSprite* standIn = records->getProfilePhotoSprite(url);
        ASSERT_TRUE(standIn) << url;
        EXPECT_FALSE(standIn->isApply()) << url;
        EXPECT_EQ(standIn->getImageUrl(), url);
        EXPECT_FLOAT_EQ(standIn->getContentWidth(), standInWidth) << url;
    }
}

/// The platform ids that the game keeps, by their codes.
std::map<std::string, std::string> storedIds() {
    std::map<std::string, std::string> ids;
    const Json::Value file = fileOf("platformInfo.json");
    for (const Json::Value& entry : UtilJson::asArray(file, "platform")) {
        // Entries without an id are left out, so contains("GP") means that an id is really stored.
        // Asking with square brackets for a code that is absent gives an empty string.
        if (const std::string id = UtilJson::asString(entry, "id"); !id.empty()) {
            ids[UtilJson::asString(entry, "type")] = id;
        }
    }
    return ids;
}

// Replaces the whole file of the desktop store, so it has to come before the sign-in; anything
// else the store kept there is lost.
void giveStoreGoogleId(const std::string& id) {
    engine::files::write(engine::files::writablePath() + "desktop-services.json",
                         fmt::format(R"({{"ids": {{"google": "{}"}}}})", id));
}

TEST_F(ServicesJourney, AFirstStartKeepsAGuestIdForItsOwnerOnly) {
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    player.tap(kAgree);
    player.tap(kOk);
    player.waitFor(PopupType::WebEvent);
    player.tap(kCloseNotice);
    player.tap(kStart);
    player.waitFor(kNameHeading);

    EXPECT_FALSE(storedIds()["GS"].empty());
    struct stat file {};
    ASSERT_EQ(::stat((engine::files::writablePath() + "platformInfo.json").c_str(), &file), 0);
    // The mode also carries the file type, so the mask keeps just the permission bits: a regular
    // file of mode 0100600 gives 0600, which lets the owner read and write and shuts out group and
    // others.
    EXPECT_EQ(file.st_mode & 0777, 0600);
}

TEST_F(ServicesJourney, LinkingGooglePlayAddsTheIdAndGivesTheWarMachineOnce) {
    giveStoreGoogleId("gp-of-Astrid");
    const Player player = signedIn();
    PlatformManager::getInstance()->login_platform(PlatformType::GooglePlay);
    player.settle();

    // One call to login_platform sets off the chain: the server is asked who has the id, nobody
    // does, so it is added to the account and the reward is fetched. The size is asserted first
    // because the next line takes the first request.
    ASSERT_THAT(server().requests(Command::CheckPlatformUser), testing::SizeIs(1));
    EXPECT_EQ(server().requests(Command::CheckPlatformUser)[0]["data"]["platform_id"], "gp-of-Astrid");
    ASSERT_THAT(server().requests(Command::AddPlatform), testing::SizeIs(1));
    EXPECT_THAT(server().requests(Command::SocialLoginTankReward), testing::SizeIs(1));
    EXPECT_EQ(server().account().sections["platforms"]["GP"], "gp-of-Astrid");
    EXPECT_TRUE(server().account().sections["link_rewarded"].asBool());
    // The link has to show in three places: on the server account, on file for the next start, and
    // in the login state in memory.
    EXPECT_EQ(storedIds()["GP"], "gp-of-Astrid");
    EXPECT_TRUE(PlatformManager::getInstance()->isLogined_gooleplus());
}

// The Naver sign-in answers with a token; the id is in the profile, which comes as XML.
TEST_F(ServicesJourney, ANaverSignInLinksTheIdOfItsProfile) {
    const Player player = signedIn();
    PlatformManager::getInstance()->login_platform(PlatformType::Naver);
    player.settle();

    // The test does not know the profile's id beforehand. It takes the one that ended up on the
    // account and demands the same one in the check request and on file, then makes sure that it
    // is not the token.
    const std::string id = server().account().sections["platforms"]["NV"].asString();
    ASSERT_FALSE(id.empty());
    ASSERT_THAT(server().requests(Command::CheckPlatformUser), testing::SizeIs(1));
    EXPECT_EQ(server().requests(Command::CheckPlatformUser)[0]["data"]["platform_id"], id);
    EXPECT_EQ(storedIds()["NV"], id);
    EXPECT_NE(id, UtilJson::asString(UtilJson::member(fileOf("desktop-services.json"), "ids"), "naver"))
        << "the token is not the id";
    EXPECT_TRUE(PlatformManager::getInstance()->isPlatformLoginState(PlatformType::Naver));
}

TEST_F(ServicesJourney, ANaverProfileWithoutAnIdEndsTheSignInQuietly) {
    LoopbackServer profiles;
    // Well-formed XML that lacks the id, JSON that has an id but is no XML, and an empty body.
    // None of them may produce an id.
    for (const auto& [path, body] : std::vector<std::pair<std::string, std::string>>{
             {"/no-id", "<data><response><name>Astrid</name></response></data>"},
             {"/not-xml", R"({"response": {"id": "1"}})"},
             {"/empty", ""}}) {
        profiles.serve(path, body, "text/xml");
    }
    const Player player = signedIn();
    for (const char* path : {"/no-id", "/not-xml", "/empty"}) {
        SCOPED_TRACE(path);
        // Each round points the profile request at another of these bodies. The sign-in itself
        // still succeeds, so the flow ends at the profile and not earlier.
        engine::settings::set("naver_profile_url", profiles.url(path));
        PlatformManager::getInstance()->login_platform(PlatformType::Naver);
        player.settle();
        EXPECT_THAT(player.popups(), testing::IsEmpty());
    }
    // Counted over all three rounds: without an id the server must not be asked at all, since it
    // would be asked about nobody.
    EXPECT_THAT(server().requests(Command::CheckPlatformUser), testing::IsEmpty());
    EXPECT_FALSE(storedIds().contains("NV"));
}

// What the server says of a Facebook id that the player has just signed in with.
TEST_F(ServicesJourney, ThePlatformCheckStoresLinksAsksOrRefusesByWhoOwnsTheId) {
    constexpr TextId kOtherFacebookLinked{720000817};
    // The fields down to error describe the situation and the reply; from storedAfter on they hold
    // what is expected. Fields that a case leaves out keep their defaults, so "a free id" means
    // nothing on file, no owner and no links.
    struct Case {
        const char* what;
        std::string stored;  // The Facebook id on file before.
        bool initialSet;
        bool ownAccount;
        std::vector<std::pair<const char*, const char*>> links;  // Of the account in the reply.
        int error = 0;
        std::string storedAfter;
        bool loggedIn = false;
        bool linkAsked = false;
        bool refusal = false;
    };
    const std::vector<Case> cases{
        {.what = "a refusal", .stored = "fb-old", .error = 131, .storedAfter = "fb-old"},
        {.what = "the list after login",
         .initialSet = true,
         .ownAccount = true,
         .links = {{"FB", "fb-listed"}, {"GS", "device"}},
         .storedAfter = "fb-listed"},
        {.what = "an id the account has",
         .ownAccount = true,
         .links = {{"FB", "fb-new"}},
         .storedAfter = "fb-new",
         .loggedIn = true},
        {.what = "an id the account lacks", .ownAccount = true, .storedAfter = "fb-new", .linkAsked = true},
        {.what = "a free id while another is on file", .stored = "fb-old", .storedAfter = "fb-old", .refusal = true},
        {.what = "a free id", .linkAsked = true},
    };
    const Player player = signedIn();
    auto* platforms = PlatformManager::getInstance();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.what);
        // A popup left by the previous case would otherwise answer for this one, for instance the
        // refusal when the next id is free.
        PopupManager::sharedPopupManager()->releaseAllPopup();
        player.settle();
        // The server's record of requests grows over all the cases, so each case compares against
        // the count at its start: 1 more if a link was asked for, 0 if not.
        const std::size_t linksAsked = server().requests(Command::AddPlatform).size();
        platforms->setID_platform(PlatformType::Facebook, entry.stored);
        // Every case begins signed in, so a login state that is false afterwards was changed by
        // the reply and not inherited.
        platforms->setPlatformLoginState(PlatformType::Facebook, true);
        CookieManager::sharedCookieManager()->setplatformLoginInfo(2, "fb-new", entry.initialSet);
        // The reply names the owner of the id: the player's own account, or an empty account id
        // when the id belongs to nobody.
        Json::Value data = server::object({{"account_id", entry.ownAccount ? platforms->getAccountID() : ""}});
        data["platforms"] = Json::arrayValue;
        for (const auto& [code, id] : entry.links) {
            data["platforms"].append(server::object({{"platform_type", code}, {"platform_id", id}}));
        }
        // Hands the reply straight to the handler, so owner, links and error can be chosen freely
        // without a matching account on the server.
        platforms->responseCheckUserFlatform(data, entry.error);
        player.settle();

        EXPECT_EQ(platforms->getID_Platform(PlatformType::Facebook), entry.storedAfter);
        EXPECT_EQ(storedIds()["FB"], entry.storedAfter) << "on file";
        EXPECT_EQ(server().requests(Command::AddPlatform).size() - linksAsked, entry.linkAsked ? 1u : 0u);
        EXPECT_EQ(player.sees(kOtherFacebookLinked), entry.refusal);
        // Once a link has been asked for, the state depends on the reply to AddPlatform as well,
        // so it is compared in the other cases only. In the list case it is initialSet that makes
        // the expected state true.
        if (!entry.linkAsked) {
            EXPECT_EQ(platforms->isPlatformLoginState(PlatformType::Facebook), entry.loggedIn || entry.initialSet);
        }
    }
}

TEST_F(ServicesJourney, AnIdOfAnotherAccountAsksAndDecliningLogsOut) {
    giveStoreGoogleId("gp-of-Other");
    // A plain account for the player to log in as, followed by Other, who owns the Google id. The
    // id is entered both through world.link and in the account's own section.
    server().addAccount({});
    server().addAccount({.name = "Other", .more = [](server::World& world, server::Account& account) {
                             world.link(account, {"GP", "gp-of-Other"});
                             account.sections["platforms"]["GP"] = "gp-of-Other";
                         }});
    const Player player = signedIn();
    PlatformManager::getInstance()->login_platform(PlatformType::GooglePlay);
    player.settle();
    player.waitFor(PopupType::PlatformDataLoad);
    // An id that belongs to someone else must not be added to this account; the player is asked
    // first.
    EXPECT_THAT(server().requests(Command::AddPlatform), testing::IsEmpty());
    saveScreenshot("services-other-account");

    player.tap(kCancel);
    EXPECT_FALSE(PlatformManager::getInstance()->isLogined_gooleplus());
    EXPECT_FALSE(storedIds().contains("GP"));
    // Declining reaches the store too: its own file shows Google signed out, in addition to the
    // game's login state and stored ids.
    EXPECT_FALSE(UtilJson::asBool(UtilJson::member(fileOf("desktop-services.json"), "signed_in"), "google"));
}

TEST_F(ServicesJourney, AnIdOfAnotherAccountAcceptedPlaysAsThatAccountFromTheTitle) {
    giveStoreGoogleId("gp-of-Other");
    server().addAccount({});
    std::string other;
    server().addAccount({.name = "Other", .more = [&](server::World& world, server::Account& account) {
                             world.link(account, {"GP", "gp-of-Other"});
                             account.sections["platforms"]["GP"] = "gp-of-Other";
                             // Noted while the account is being made, so that the test can later
                             // tell by uuid whose account the game took over.
                             other = account.uuid;
                         }});
    const Player player = signedIn();
    PlatformManager::getInstance()->login_platform(PlatformType::GooglePlay);
    player.settle();
    player.waitFor(PopupType::PlatformDataLoad);
    player.tap(TextId{720000806});
    player.waitFor(SceneType::Title);
    EXPECT_EQ(storedIds()["GP"], "gp-of-Other");
    // The uuid is already Other's at the title, before the player taps start, so the login that
    // follows is made as that account.
    EXPECT_EQ(NetworkManager::sharedNetworkManager()->getUUID(), other);

    player.waitFor(kStart);
    player.settle();
    player.tap(kStart);
    player.waitUntil([&] { return player.scene() != SceneType::Title; }, "the lobby");
    // The latest login is the one that counts, as signedIn has logged in before it.
    EXPECT_EQ(server().requests(Command::Login).back()["data"]["platform"], "GP");
    EXPECT_EQ(GameDataManager::sharedGameDataManager()->getName(), "Other");
}

TEST_F(ServicesJourney, LeavingTheGameLogsOutOfEveryPlatformAndKeepsTheIdsOnFile) {
    giveStoreGoogleId("gp-of-Astrid");
    const Player player = signedIn();
    PlatformManager::getInstance()->login_platform(PlatformType::GooglePlay);
    player.settle();
    // Kept as the measure for later: leaving the game has to leave exactly these ids on file.
    const std::map<std::string, std::string> linked = storedIds();
    ASSERT_TRUE(linked.contains("GP"));

    server().answerWith(Command::UnregLast, "{}");
    NetworkManager::sharedNetworkManager()->requestUnregisterLast("key");
    player.waitUntil([] { return NetworkManager::sharedNetworkManager()->getUUID().empty(); }, "the account to go");
    // The checks below have to run in the gap after the account is gone and before the title
    // opens. The title reads the ids from file again, and the empty id in memory could no longer
    // be seen.
    EXPECT_NE(player.scene(), SceneType::Title);
    EXPECT_TRUE(PlatformManager::getInstance()->getID_Platform(PlatformType::GooglePlay).empty());
    EXPECT_FALSE(PlatformManager::getInstance()->isLogined_gooleplus());
    // The id is forgotten in memory but stays on file, where only the login state is turned off.
    EXPECT_EQ(storedIds(), linked);
    for (const Json::Value& entry : UtilJson::asArray(fileOf("platformInfo.json"), "platform")) {
        EXPECT_FALSE(UtilJson::asBool(entry, "state")) << entry;
    }

    // The title reads them again and signs in with the Google Play id on file.
    player.waitFor(SceneType::Title);
    player.settle();
    EXPECT_EQ(PlatformManager::getInstance()->getSelectedDevicePlatform(), "GP");
    EXPECT_EQ(storedIds()["GP"], "gp-of-Astrid");
}

constexpr TextId kDownload{100017};
constexpr TextId kNotInstalled{100003};
constexpr TextId kCheckFailed{100005};

// Written for both resolutions, so the test does not depend on which one the game picks. Calling
// it again with the same version replaces the package, which expectRefused makes use of.
void offerPackage(const std::string& version, std::string_view bytes) {
    for (const char* resolution : {"hd", "sd"}) {
        engine::files::write(
            fmt::format("{}server/patches/{}/{}.zip", engine::files::writablePath(), resolution, version), bytes);
    }
}

// Packages are unpacked into the writable path. A file that was never installed reads as empty
// text.
std::string installed(std::string_view name) {
    return engine::files::read(engine::files::writablePath() + std::string(name));
}

// Returns the player so that it can wrap launch() directly. It waits for the terms first and
// therefore hangs on them if the title does not show any.
Player consent(const Player& player) {
    player.waitFor(PopupType::WebTerms);
    player.tap(kAgree);
    player.tap(kOk);
    return player;
}

TEST_F(ServicesJourney, AnUpdateOfTwoPackagesShowsTheirSizeAndInstallsBoth) {
    // Both packages carry saga.txt, so its final text tells that 1.1.2 was unpacked after 1.1.1.
    // The file found in the first alone shows that the second adds to what is there and does not
    // replace it.
    offerPackage("1.1.1", zipOf({{"saga.txt", "The first verse"}, {"verses/one.txt", "one"}}));
    offerPackage("1.1.2", zipOf({{"saga.txt", "The second verse"}}));
    const Player player = consent(launch());
    player.waitFor(PopupType::NewUpdate);
    // The two packages together are far smaller than a tenth of a megabyte, yet the player is
    // shown 0.1MB and not a size of zero.
    EXPECT_TRUE(player.reads("0.1MB"));
    saveScreenshot("services-update");
    player.tapQuickly(player.reach(kDownload));
    player.waitFor(PopupType::WebEvent);

    EXPECT_EQ(AssetBundleManager::getInstance()->getPatchFileVersion(), "1.1.2");
    EXPECT_EQ(installed("saga.txt"), "The second verse");
    EXPECT_EQ(installed("verses/one.txt"), "one");
    EXPECT_GT(UtilJson::asInt(fileOf("file_group_id.json"), "file_group_id"), 0);
}

TEST_F(ServicesJourney, ThePackagesThatComeWithTheGameAreOfferedAndInstalled) {
    // Called for its effect alone: the server is set up first, and then its patches are removed,
    // so that what is offered afterwards comes from the packages shipped with the game.
    server();
    std::filesystem::remove_all(engine::files::writablePath() + "server/patches");
    const Player player = consent(launch());
    player.waitFor(PopupType::NewUpdate);
    player.tapQuickly(player.reach(kDownload));
    player.waitFor(PopupType::WebEvent);
    EXPECT_EQ(AssetBundleManager::getInstance()->getPatchFileVersion(), "1.1.2");
    EXPECT_THAT(installed("patch_notes/1.1.1.txt"), testing::StartsWith("1.1.1: "));
    EXPECT_THAT(installed("patch_notes/1.1.2.txt"), testing::StartsWith("1.1.2: "));
    player.tap(kCloseNotice);
    player.waitUntil([&] { return !player.sees(Picture{"info_graphic_01.png"}); }, "the slide show to end");
    saveScreenshot("services-patched");
}

/// Offers a package of about this many megabytes for the resolution in use, and a much larger one for the other. Before
/// the launch the game has not yet chosen, and the window tells: its high-definition art is for 960 pixels wide and
/// more.
void offerSized(const std::string& version, double megabytes, const std::string& verse) {
    const bool hd = engine::Director::get().getView()->getFrameSize().width >= 960;
    for (const char* resolution : {"hd", "sd"}) {
        // The resolution not in use gets 3 megabytes. Had the game measured the wrong package, the
        // window would not read 1.4MB or 0.3MB.
        const double size = resolution == std::string_view(hd ? "hd" : "sd") ? megabytes : 3;
        // The length is cut to whole bytes: 1.4 gives 1468006 and 0.3 gives 314572. The verse
        // beside it is too short to change the rounded size.
        const std::string bytes = zipOf({{"saga.txt", verse}, {"ballast", std::string(size * 1024 * 1024, '~')}});
        engine::files::write(
            fmt::format("{}server/patches/{}/{}.zip", engine::files::writablePath(), resolution, version), bytes);
    }
}

TEST_F(ServicesJourney, AListThatArrivesOnAReturnToTheTitleIsInstalledTooAndCountsOnlyWhatIsMissing) {
    offerSized("1.1.1", 1.4, "The first verse");
    const Player player = consent(launch());
    player.waitFor(PopupType::NewUpdate);
    EXPECT_TRUE(player.reads("1.4MB"));
    player.tapQuickly(player.reach(kDownload));
    player.waitFor(PopupType::WebEvent);
    ASSERT_EQ(AssetBundleManager::getInstance()->getPatchFileVersion(), "1.1.1");

    // Both packages are on offer now, 1.7 megabytes together. As 1.1.1 is already installed, the
    // window has to read 0.3MB.
    offerSized("1.1.2", 0.3, "The second verse");
    player.goTo(SceneType::Title);
    consent(player);
    player.waitFor(PopupType::NewUpdate);
    EXPECT_TRUE(player.reads("0.3MB"));
    player.tapQuickly(player.reach(kDownload));
    player.waitFor(PopupType::WebEvent);
    EXPECT_EQ(AssetBundleManager::getInstance()->getPatchFileVersion(), "1.1.2");
    EXPECT_EQ(installed("saga.txt"), "The second verse");
}

TEST_F(ServicesJourney, AnAnswerThatFindsTheTitleGoneIsDropped) {
    LoopbackServer service;
    // Two signals between the threads: the first tells the test that the request has reached the
    // server, the second tells the handler that it may answer.
    std::promise<void> asked;
    const std::future<void> arrived = asked.get_future();
    std::promise<void> released;
    std::shared_future<void> release = released.get_future().share();
    // The shared future is captured by value, so the handler waits on a copy of its own. A promise
    // can be set only once, so this route takes a single request.
    service.routes().Get("/late", [&, release](const httplib::Request&, httplib::Response& reply) {
        asked.set_value();
        release.wait();
        reply.set_content(R"({"Code": "3"})", "text/plain");
    });
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    // Set while the terms hold the title up; after the consent the check would already have gone
    // to the usual address.
    engine::settings::set("update_check_url", service.url("/late?"));
    player.whileNetworkHangs([&] {
        consent(player);
        // Frames are cheap while the clock runs freely, so each also gives the request a little real time to arrive.
        player.waitUntil([&] { return arrived.wait_for(std::chrono::milliseconds(5)) == std::future_status::ready; },
                         "the update check to reach the server", 600);
        // The title is left only after the request has arrived. Leaving sooner would test a
        // request that was never made, not an answer that comes too late.
        player.goTo(kBlankScene);
    });
    // Frees the handler, which has been blocking a server thread until now. Its answer would
    // normally go on to the list of updates, but the title that asked for it is gone.
    released.set_value();
    player.settle();
    EXPECT_EQ(player.scene(), kBlankScene);
    EXPECT_THAT(player.popups(), testing::IsEmpty());
}

TEST_F(ServicesJourney, AnUpdateCheckNamesTheGatewayAndOnlyStatusFiveMeansReview) {
    struct Case {
        const char* path;
        Json::Value data;
        bool review;
    };
    const std::vector<Case> cases{
        {"/review", server::object({{"versionStatus", "5"}}), true},
        {"/released", server::object({{"versionStatus", "4"}}), false},
        {"/plain", Json::Value(), false},
    };
    LoopbackServer service;
    for (const Case& entry : cases) {
        // The address is that of the scripted server, as the game takes its gateway from this
        // answer and has to be able to go on with it.
        Json::Value answer = server::object({{"Code", "0"}, {"Url", server().endpoints().address}, {"Msg", "Hail"}});
        // The case "/plain" sends no data at all, which has to count as no review just like any
        // status other than 5.
        if (!entry.data.isNull()) answer["data"] = entry.data;
        service.serve(entry.path, server::toText(answer));
    }
    const Player player = launch();
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.path);
        engine::settings::set("update_check_url", service.url(std::string(entry.path) + "?"));
        // Set to the opposite of what is expected, so that the right value can come only from this
        // answer and not from the case before.
        GameManager::sharedGameManager()->setKestrinStatus_Review(!entry.review);
        // The first case is still at the title from the launch; the later ones return to it from
        // the blank scene.
        if (player.scene() != SceneType::Title) player.goTo(SceneType::Title);
        consent(player);
        // The event board comes at the first visit of the title only.
        player.waitUntil([&] { return player.sees(PopupType::WebEvent) || player.sees(kStart); }, "the title to go on");
        EXPECT_EQ(GameManager::sharedGameManager()->isKestrinStatus_Review(), entry.review);
        EXPECT_EQ(VHHttpClient::getInstance()->getHostUrl(), server().endpoints().address);
        player.goTo(kBlankScene);
    }
}

// The answer names the gateway and the packages, so it has to come from a service that the game can verify.
TEST_F(ServicesJourney, TheUpdateServiceIsReachedOverHttpsThatTheGameVerifies) {
    // Called for its effect alone, before the settings are read: the addresses checked are those
    // in force with the scripted server running.
    server();
    for (const char* address : {"update_check_url", "update_info_url", "package_storage_url", "naver_profile_url"}) {
        EXPECT_THAT(engine::settings::get(address), testing::StartsWith("https://")) << address;
    }
    // Speaks HTTPS with a certificate that the game cannot verify, while its answer is otherwise
    // usable. The check therefore fails because of the certificate and not because of the
    // contents.
    LoopbackServer stranger(engine::files::writablePath() + "stranger.pem", "127.0.0.1");
    stranger.serve("/check", R"({"Code": "0", "Url": "127.0.0.1"})");
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    engine::settings::set("update_check_url", stranger.url("/check?"));
    consent(player);
    player.waitFor(PopupType::UpdateCheckFailed);
    // The address in the rejected answer must not have been taken over as the gateway.
    EXPECT_TRUE(VHHttpClient::getInstance()->getHostUrl().empty());
}

TEST_F(ServicesJourney, AnUpdateCheckThatAsksToWaitShowsItsMessageAndGoesNoFurther) {
    LoopbackServer service;
    service.serve("/wait", R"({"Code": "1", "Msg": "The smiths are mending the bridge. Come back soon."})");
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    engine::settings::set("update_check_url", service.url("/wait?"));
    consent(player);
    player.waitFor(PopupType::UpdateCheckMessage);
    EXPECT_TRUE(player.reads("Come back soon."));
    saveScreenshot("services-check-message");
    player.tap(kOk);
    // Gives the title time to go on by mistake; right after the tap, the absence of popups and
    // requests would prove little.
    player.wait(5);
    EXPECT_THAT(player.popups(), testing::IsEmpty());
    EXPECT_THAT(server().requests(Command::ServerInfo), testing::IsEmpty());
}

/// What the store popup of an update check that answers with this address opens.
std::vector<std::string> ServicesJourney::storeOpened(const std::string& address) {
    LoopbackServer service;
    service.serve("/store",
                  server::toText(server::object({{"Code", "2"}, {"Url", address}, {"Msg", "A new version"}})));
    std::vector<std::string> opened;
    // Records the address in place of opening it and reports success. An address that the game
    // turns down never gets here, so the returned list stays empty.
    engine::setUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    // Like the other addresses of the check, this one goes in before the consent. Code 2 then
    // brings up the store popup, and its OK button is what hands the address on.
    engine::settings::set("update_check_url", service.url("/store?"));
    consent(player);
    player.waitFor(PopupType::UpdateFromStore);
    player.tap(kOk);
    player.settle();
    return opened;
}

TEST_F(ServicesJourney, TheStoreAddressOfAnUpdateIsOpenedWhenItIsAStoreLink) {
    EXPECT_THAT(storeOpened("market://details?id=vornhale"), testing::ElementsAre("market://details?id=vornhale"));
}

TEST_F(ServicesJourney, TheStoreAddressOfAnUpdateIsNotOpenedWhenItIsAFile) {
    // The refusal has to appear in the log as well, so an empty list cannot come from a tap that
    // simply did nothing.
    expectInLog("not a web or store link");
    EXPECT_THAT(storeOpened("file:///etc/passwd"), testing::IsEmpty());
}

// The first package installed brings a picture of its own to the next download; every other download has another.
TEST_F(ServicesJourney, TheSlideShowOfADownloadPicksItsPicturesByTheInstalledVersion) {
    struct Case {
        const char* installed;
        const char* own;
    };
    const Player player = logIn();
    for (const Case& entry : {Case{"1.1.1", "info_graphic_03.png"}, Case{"", "info_graphic_04.png"},
                              Case{"1.1.2", "info_graphic_04.png"}}) {
        SCOPED_TRACE(entry.installed);
        // Set before the layer is made, because the slide show chooses its last picture by the
        // installed version.
        engine::preferences::setString("current-version-code", entry.installed);
        SceneBase* scene = SceneManager::sharedSceneManager()->getCurrentScene();
        auto* show = scene->addChild(engine::make<ResourceUpdateLayer>(), 21);
        // A set folds repeated pictures into one and sorts them by name, so the expected list does
        // not depend on the order or the number of showings.
        std::set<std::string> seen;
        // Sixty looks in steps of 0.5 cover a span of 30, long enough for each picture of the show
        // to have its turn.
        for (int frame = 0; frame < 60; ++frame) {
            player.wait(0.5f);
            for (int number = 1; number <= 4; ++number) {
                const std::string picture = fmt::format("info_graphic_{:02}.png", number);
                if (player.sees(Picture{picture})) seen.insert(picture);
            }
        }
        EXPECT_THAT(seen, testing::ElementsAre("info_graphic_01.png", "info_graphic_02.png", entry.own));
        // Ends and removes the show before the next round, or its pictures would be counted for
        // the following version too.
        show->endResourceUpdate();
        show->removeFromParent();
    }
}

// With no picture to show, the black behind the pictures goes as the download ends, not at a change that never comes.
TEST_F(ServicesJourney, ADownloadWithoutInformationPicturesLeavesTheTitleInSightWhenItEnds) {
    offerPackage("1.1.1", zipOf({{"saga.txt", "A verse"}}));
    const Player player = consent(launch());
    player.waitFor(PopupType::NewUpdate);
    // Emptied while the update window waits, so the rows are gone by the time the download starts
    // its slide show.
    loadRows(TemplateType::InfoGraphic, "[]");
    player.tapQuickly(player.reach(kDownload));
    player.waitFor(PopupType::WebEvent);
    player.tap(kCloseNotice);
    player.waitFor(kStart);

    // The layer may still hang in the scene after the download, so being a child proves nothing.
    // It covers the title only if the layer is visible and at least one of its parts is too.
    const auto blackOver = [] {
        for (const engine::Node* child : SceneManager::sharedSceneManager()->getCurrentScene()->getChildren()) {
            if (!dynamic_cast<const ResourceUpdateLayer*>(child) || !child->isVisible()) continue;
            for (const engine::Node* part : child->getChildren()) {
                if (part->isVisible()) return true;
            }
        }
        return false;
    };
    EXPECT_FALSE(blackOver());
    saveScreenshot("services-patched-without-pictures");
}

// The list measured the package; what arrives afterwards is another file.
void ServicesJourney::expectRefused(const std::string& listed, const std::string& served) {
    // The order is the point here: the first package is listed, the window opens with its size and
    // digest taken, and only then is the file swapped. Swapped any earlier, the new file would
    // itself be listed and accepted.
    offerPackage("1.1.1", listed);
    const Player player = consent(launch());
    player.waitFor(PopupType::NewUpdate);
    offerPackage("1.1.1", served);
    player.tapQuickly(player.reach(kDownload));
    player.waitFor(kNotInstalled);
    // A refusal has to leave no trace: no version is recorded and nothing of the package is
    // unpacked.
    EXPECT_EQ(AssetBundleManager::getInstance()->getPatchFileVersion(), "");
    EXPECT_EQ(installed("saga.txt"), "");
}

TEST_F(ServicesJourney, APackageOfAnotherSizeThanListedIsNotInstalled) {
    expectRefused(zipOf({{"saga.txt", "A verse"}}), zipOf({{"saga.txt", "A longer verse"}}));
}

TEST_F(ServicesJourney, APackageOfTheListedSizeButAnotherDigestIsNotInstalled) {
    // "A verse" and "A curse" are both seven characters long, so the packages are equally large
    // and the digest alone tells them apart.
    expectRefused(zipOf({{"saga.txt", "A verse"}}), zipOf({{"saga.txt", "A curse"}}));
}

TEST_F(ServicesJourney, AnUpdateCheckWithoutAUsableAnswerSaysSoAndAsksAgain) {
    // The line that the code "9" of "/unknown" leaves in the log.
    expectInLog("CodeType Error = 9");
    LoopbackServer service;
    // The order matters at one end: "/fine" has to stay last, as the loop stops there. "/no-count"
    // gives a proper code but leads on to a list whose count is empty, so that case fails one step
    // later than the others.
    const std::vector<std::pair<const char*, std::string>> answers{
        {"/empty", ""},
        {"/garbled", "<html>"},
        {"/no-code", R"({"Msg": ""})"},
        {"/refused", R"({"Code": "-2"})"},
        {"/unknown", R"({"Code": "9"})"},
        {"/no-count", R"({"Code": "3"})"},
        {"/fine", R"({"Code": "0"})"},
    };
    for (const auto& [path, body] : answers) service.serve(path, body);
    service.serve("/list", R"({"QRX": {"@UpdateFileCount": "", "Update": []}})");

    const Player player = launch();
    player.waitFor(PopupType::WebTerms);
    engine::settings::set("update_info_url", service.url("/list?"));
    for (const auto& [path, body] : answers) {
        SCOPED_TRACE(path);
        // Each failure is closed with OK, which brings the title and its terms back. The next
        // address is set before they are agreed to, so every round checks a different answer.
        engine::settings::set("update_check_url", service.url(std::string(path) + "?"));
        consent(player);
        if (path == std::string_view("/fine")) break;
        player.waitFor(PopupType::UpdateCheckFailed);
        EXPECT_TRUE(player.sees(kCheckFailed));
        player.tap(kOk);  // The title starts again, and with it the check.
    }
    // After six failures in a row, a usable answer still lets the title go on to the event board.
    player.waitFor(PopupType::WebEvent);
}

}  // namespace
