// Leaving the game while the store's purchase window is up, on the real application with a stand-in screen.
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "foundation/GameApplication.h"
#include "net/platform/GooglePlayIAB.h"
#include "net/platform/PurchaseManager.h"
#include "support/EngineTest.h"
#include "support/StandIns.h"
#include "ui/SceneBase.h"
#include "ui/SceneManager.h"
#include "ui/SceneTable.h"

using namespace engine;

namespace {

constexpr double kMinute = 60'000;

class Bystander : public SceneBase {};

class FoundationJourneyPurchase : public EngineTest {
protected:
    void SetUp() override {
        m_standIns.screens<Bystander>({SceneType::Logo, SceneType::Credits});
        useScreen({.frame = {1280, 720}, .design = {1, 1}, .contentScale = 1});
        ASSERT_TRUE(application.onLaunch());
        runFor(0.5f);
        scenes.changeScene(SceneType::Credits);
        runFor(1);
    }

    StandIns m_standIns;
    GameApplication application;
    SceneManager& scenes = *SceneManager::sharedSceneManager();
};

}  // namespace

// A short absence long ago, play for nine minutes, then a minute in the store's window: the return counts that
// minute, not the ten since the earlier absence.
TEST_F(FoundationJourneyPurchase, AnAbsenceInTheStoresWindowCountsFromWhenItBegan) {
    application.enterBackground();
    clock::advanceByHand(1000);
    application.enterForeground();
    runFor(1);
    clock::advanceByHand(9 * kMinute);

    PurchaseManager::sharedPurchaseManager()->setPurchaseProcType(PurchaseProcType::SentToStore);
    GooglePlayIAB::sharedInstance()->setPaying(true);
    application.enterBackground();
    clock::advanceByHand(kMinute);
    // The store answered while the game was away.
    GooglePlayIAB::sharedInstance()->setPaying(false);
    PurchaseManager::sharedPurchaseManager()->setPurchaseProcType(PurchaseProcType::Idle);
    application.enterForeground();
    runFor(1);
    EXPECT_EQ(scenes.getCurrentSceneType(), SceneType::Credits);

    // A long stay in the store's window is an absence like any other.
    PurchaseManager::sharedPurchaseManager()->setPurchaseProcType(PurchaseProcType::SentToStore);
    GooglePlayIAB::sharedInstance()->setPaying(true);
    application.enterBackground();
    clock::advanceByHand(10 * kMinute);
    GooglePlayIAB::sharedInstance()->setPaying(false);
    PurchaseManager::sharedPurchaseManager()->setPurchaseProcType(PurchaseProcType::Idle);
    application.enterForeground();
    runFor(1);
    EXPECT_EQ(scenes.getCurrentSceneType(), SceneType::Logo);
}
