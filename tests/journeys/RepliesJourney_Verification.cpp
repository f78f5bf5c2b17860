// A diamond pack paid at the store whose verification comes back without saying what it settled: the player hears that
// the purchase failed instead of being told of diamonds that do not show, the purchase stays on file and unconsumed
// (the next start verifies it again, as after a lost answer), and the store sells again. At a start, the same
// verification restores nothing and keeps the purchase for the start after.
#include <fmt/format.h>

#include "data/player/ResourceManager.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "foundation/UtilJson.h"
#include "net/platform/PlatformManager.h"
#include "net/platform/PurchaseManager.h"
#include "scenes/units/TeamUIManager.h"
#include "shop/PopupResourceWindow.h"
#include "socketlib/VHSocket.h"
#include "support/Journey.h"
#include "ui/PopupManager.h"

namespace {

constexpr TextId kOk{610};
constexpr TextId kDiamondsReceived{720000132};
constexpr int kSecondPackRow = 200030002;
const Picture kSecondPack{"resourceshop_diamonds_02.png"};
constexpr const char* kTid = "t1";

/// What the pack brings, as the server names it.
constexpr const char* kBrought =
    R"([{"template_id": 160602001, "type": 16, "class": 2, "count": 775, "variation": [100, 775, 875]}])";

std::vector<std::string> tidsOnFile() {
    std::vector<std::string> tids;
    const Json::Value file =
        UtilJson::parse(VHSocket::readSecureFile("purchase_ready_data.json")).value_or(Json::Value());
    for (const Json::Value& entry : UtilJson::asArray(file, "datas")) tids.push_back(UtilJson::asString(entry, "t_id"));
    return tids;
}

/// The purchases that the stand-in store holds paid and not consumed.
std::vector<std::string> unconsumed() {
    const Json::Value file =
        UtilJson::parse(engine::files::read(engine::files::writablePath() + "desktop-services.json"))
            .value_or(Json::Value());
    return UtilJson::member(file, "unconsumed").getMemberNames();
}

struct SpoiltVerification {
    const char* name;
    std::string data;  // What the server answers, with error 0.
};

void PrintTo(const SpoiltVerification& row, std::ostream* out) {
    *out << row.name;
}

const SpoiltVerification kSpoiltVerifications[]{
    {"WithoutItsProduct",
     fmt::format(R"({{"tid": "{}", "isValidated": true, "gaintype": 2, "resources": {}, "vip_level": 2,
                     "vip_counter": 775}})",
                 kTid, kBrought)},
    {"WithAProductOfAnotherType",
     fmt::format(R"({{"tid": "{}", "product_id": {{}}, "isValidated": true, "gaintype": 2, "resources": {}}})", kTid,
                 kBrought)},
    {"WithoutWhatItBrought",
     fmt::format(R"({{"tid": "{}", "product_id": {}, "isValidated": true, "gaintype": 2, "vip_level": 2,
                     "vip_counter": 775}})",
                 kTid, kSecondPackRow)},
    {"WithoutWhatItGained", fmt::format(R"({{"tid": "{}", "product_id": {}, "isValidated": true, "resources": {}}})",
                                        kTid, kSecondPackRow, kBrought)},
    {"WithWhatItBroughtOfAnotherType",
     fmt::format(R"({{"tid": "{}", "product_id": {}, "isValidated": true, "gaintype": 2, "resources": "775"}})", kTid,
                 kSecondPackRow)},
};

class VerificationJourney : public Journey, public testing::WithParamInterface<SpoiltVerification> {};

INSTANTIATE_TEST_SUITE_P(Replies, VerificationJourney, testing::ValuesIn(kSpoiltVerifications),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(VerificationJourney, AVerificationThatDoesNotSayWhatItSettledIsAFailedPurchase) {
    const Player player = logIn({.level = 10, .diamonds = 100});
    engine::settings::set("store", "accept");
    ResourceManager& resources = *ResourceManager::getInstance();
    player.open(PopupType::StoreDiamonds);
    if (player.sees(PopupType::PlatformLogin)) player.pressBack();
    player.settle();
    server().answerWith(Command::InappPurchaseReady,
                        fmt::format(R"({{"tid": "{}", "product_id": {}}})", kTid, kSecondPackRow));
    server().answerWith(Command::InappPurchaseVerifier, GetParam().data);
    player.tap(kSecondPack);
    player.waitFor(PopupType::AskBuyDiamonds);
    player.tap(kOk);

    player.waitFor(PopupType::Message);
    EXPECT_FALSE(player.sees(kDiamondsReceived)) << player.describeScreen();
    EXPECT_EQ(resources.GetResource(ResourceType::Diamond), 100);
    EXPECT_THAT(tidsOnFile(), testing::ElementsAre(kTid)) << "the purchase stays on file for the next start";
    EXPECT_THAT(unconsumed(), testing::ElementsAre(kTid)) << "the store keeps the purchase";
    saveScreenshot(std::string("verification-unconfirmed-") + GetParam().name);
    player.tap(kOk);
    player.settle();
    EXPECT_EQ(PurchaseManager::sharedPurchaseManager()->getPurchaseProcType(), PurchaseProcType::Idle);
    EXPECT_FALSE(TeamUIManager::sharedTeamUIManager()->isNetworkUse());

    // The store takes taps again, and the next purchase lands.
    auto* store = PopupManager::sharedPopupManager()->findPopupAs<PopupResourceWindow>(PopupType::StoreDiamonds);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->isEnable());
    player.tap(kSecondPack);
    player.waitFor(PopupType::AskBuyDiamonds);
    player.tap(kOk);
    player.waitUntil([&] { return server().requests(Command::InappPurchaseVerifier).size() == 2; },
                     "the second verification");
    player.settle();
    EXPECT_GT(server().amount(server::Resource::Diamond), 100);
    EXPECT_EQ(resources.GetResource(ResourceType::Diamond), server().amount(server::Resource::Diamond));
}

namespace {

using RestoreJourney = Journey;

constexpr int kHundredDiamonds = 200030001;
constexpr TextId kStart{1003};
constexpr TextId kCloseNotice{8909};

PurchaseManager& purchases() {
    return *PurchaseManager::sharedPurchaseManager();
}

}  // namespace

// Paid, its verification lost; at the next start the verification comes back without what the pack brought. No
// "restored" box over diamonds that do not show: the purchase stays on file and unconsumed for the start after.
TEST_F(RestoreJourney, ARestoredPurchaseWhoseVerificationDoesNotSayWhatItBroughtIsKeptForTheNextStart) {
    earlierRun([this] {
        const Player player = logIn({.diamonds = 0});
        PlatformManager::getInstance()->setID_platform(PlatformType::Guest, "device-of-Astrid");
        PlatformManager::getInstance()->savePlatformInfo();
        server().arrange(Command::InappPurchaseVerifier, {.loseRequest = true});
        purchases().requestInappPurchaseReady(kHundredDiamonds);
        player.waitUntil([] { return purchases().getPurchaseProcType() == PurchaseProcType::StoreAnswered; });
        ASSERT_THAT(unconsumed(), testing::SizeIs(1));
    });

    ASSERT_THAT(tidsOnFile(), testing::SizeIs(1));
    const std::string tid = tidsOnFile()[0];
    server().answerWith(
        Command::InappPurchaseVerifier,
        fmt::format(R"({{"tid": "{}", "product_id": {}, "isValidated": true, "gaintype": 2}})", tid, kHundredDiamonds));
    expectInLog("lacks \"resources\"");
    const Player player = launch();
    player.waitFor(PopupType::WebEvent);
    player.tap(kCloseNotice);
    player.tap(kStart);
    player.waitUntil([&] { return player.scene() != SceneType::Title; }, "the title to end");

    EXPECT_FALSE(player.sees(PopupType::PurchaseRestored));
    EXPECT_FALSE(player.sees(PopupType::Message));
    EXPECT_THAT(server().requests(Command::InappPurchaseVerifier), testing::SizeIs(1));
    EXPECT_THAT(tidsOnFile(), testing::ElementsAre(tid));
    EXPECT_THAT(unconsumed(), testing::ElementsAre(tid));
    EXPECT_EQ(purchases().getPurchaseProcType(), PurchaseProcType::Idle);
}
