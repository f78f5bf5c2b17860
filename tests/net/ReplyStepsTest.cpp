// The steps that many replies share, given entries that are missing, of another kind or cut short: what the player
// holds stays as it was, and nothing is stored or shown from defaults.
#include "foundation/CookieManager.h"
#include "net/NetworkManager.h"
#include "net/commands/SharedSteps.h"
#include "socketlib/VHSocket.h"
#include "support/PlayerTest.h"

namespace {

using ReplyStepsTest = PlayerTest;

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

TEST_F(ReplyStepsTest, AResourceWithoutAReadableTotalKeepsWhatThePlayerHolds) {
    logIn();
    const struct {
        const char* more;
        int gold;
    } cases[]{
        {R"({"variation": [380, 120, 500]})", 500},
        {R"({"count": 7, "variation": null})", 7},
        {R"({"variation": [0, 5, "40"]})", 40},
        {R"({"variation": "a lot"})", 40},
        {R"({"variation": [380, 120]})", 40},
        {R"({"variation": [380, 120, {}]})", 40},
        {R"({"count": null})", 40},
        {R"({"count": "many"})", 40},
    };
    for (const auto& [more, gold] : cases) {
        player().ProcessAcquire(entry(kGoldItem, "", more), true, false);
        EXPECT_EQ(resources().GetResource(ResourceType::Gold), gold) << more;
    }
}

TEST_F(ReplyStepsTest, AThingWithoutItsUniqueIdIsShownButNotStored) {
    logIn();
    for (const int thing : {kWarrior, kTank, kSword}) {
        SCOPED_TRACE(thing);
        player().ProcessAcquire(entry(thing, ""), true, false);
        player().ProcessAcquire(entry(thing, "", R"({"unique_id": null})"), true, false);
        EXPECT_EQ(owned().getItemData(""), nullptr);
        EXPECT_EQ(owned().getItemCount(thing), 0);
    }
    player().ProcessAcquire(entry(kWarrior, "w-1"), true, false);
    EXPECT_NE(owned().getItemData("w-1"), nullptr);

    cookies().resetGachaResultInfo();
    player().ProcessAcquire(entry(kSword, ""), false, true);
    EXPECT_EQ(cookies().getGachaResultInfoCount(), 1);
}

// A claim's resources each open the acquisition popup with their picture; an entry that names no resource of the
// tables has none to show, and is passed over.
TEST_F(ReplyStepsTest, AClaimShowsOnlyTheResourcesThatTheTablesKnow) {
    logIn();
    showScreen();
    cookies().resetGachaResultInfo();
    ReplySteps::takeClaim(json(R"({"resources": ["gold", 5, null, {"template_id": 0, "variation": [0, 9, 9]},
                                   {"template_id": 160601001, "variation": [0, 30, 30]}]})"));
    ASSERT_EQ(cookies().getGachaResultInfoCount(), 1);
    EXPECT_EQ(cookies().getGachaResultInfo()[0].templateId, kGoldItem);
    EXPECT_EQ(resources().GetResource(ResourceType::Gold), 30);
}

// Pushed tables that did not come do not take the place of those stored; the server hears of it as a refusal.
TEST_F(ReplyStepsTest, TableDataWithoutItsFileStoresNothing) {
    logIn();
    showScreen();
    ASSERT_GT(VHSocket::writeSecureFile("templates", "[\"the tables before\"]"), 0);
    for (const char* reply : {R"({"error": 0})", R"({"error": 0, "data": {}})",
                              R"({"error": 0, "data": {"filedata": {"rows": []}}})", R"({"error": 1})"}) {
        NetworkManager::sharedNetworkManager()->responseTemplateData(json(reply));
        EXPECT_EQ(VHSocket::readSecureFile("templates"), "[\"the tables before\"]") << reply;
        EXPECT_NE(takeRequestedPopup(), PopupType::None) << reply;
    }
    NetworkManager::sharedNetworkManager()->responseTemplateData(json(R"({"error": 0, "data": {"filedata": "[1]"}})"));
    EXPECT_EQ(VHSocket::readSecureFile("templates"), "[1]");
}

}  // namespace
