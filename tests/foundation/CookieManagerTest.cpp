/*
 * Exercises the shared store that carries purchase results, reserved stages and other small values
 * from one screen to another. There is no fixture and the store is one object for the whole
 * process, so what a test leaves behind is still there for the next one. That is why some tests
 * begin by resetting or end by draining what they use.
 */
#include <gmock/gmock.h>

#include "data/player/GameDataManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Util.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/TemplateType.h"

namespace {

CookieManager& cookies() {
    return *CookieManager::sharedCookieManager();
}

// Taking a result also removes it from the list, which is what ends the loop.
std::vector<int> parkAndTakeFourResults() {
    for (int id = 1; id <= 4; ++id) cookies().addGachaResultInfo(1, 2, id, 1);
    std::vector<int> taken;
    while (cookies().getGachaResultInfoCount() > 0) taken.push_back(cookies().getBuyResultInfo().templateId);
    return taken;
}

}  // namespace

TEST(CookieManager, ResultsComeInOrderOrByTheSharedGenerator) {
    cookies().resetGachaResultInfo();
    Util::setRandomSeed(5489);
    cookies().setGachaResultType(GachaResultType::InOrder);
    EXPECT_THAT(parkAndTakeFourResults(), testing::ElementsAre(1, 2, 3, 4));
    cookies().resetGachaResultInfo();
    // The reset has also ended the in-order mode, so this round is drawn at random. The order is
    // repeatable only because of the seed above: an extra draw from the shared generator before
    // this point would change it.
    EXPECT_THAT(parkAndTakeFourResults(), testing::ElementsAre(3, 1, 4, 2));
}

TEST(CookieManager, AParkedResultGoesBeforeTheListAndIsHandedOverOnce) {
    cookies().addGachaResultInfo(1, 2, 3, 4, 5, 6);
    cookies().setBuyResultInfo({.type = 6, .count = 500});
    // Reading hands over the parked result first and clears it, so the next read reaches the list.
    // There the fourth argument of addGachaResultInfo comes out in the seventh field, after the
    // fifth and sixth.
    EXPECT_EQ(cookies().getBuyResultInfo().count, 500);
    EXPECT_THAT(cookies().getBuyResultInfo(), testing::FieldsAre(1, 2, 3, 5, 6, testing::Each(0), 4, true));
    cookies().setBuyResultInfo({.type = 6, .count = 500});
    cookies().resetBuyResultInfo();
    // With the parked result dropped and the list empty, a read still returns a record, with zeros
    // in all but its last field.
    EXPECT_THAT(cookies().getBuyResultInfo(), testing::FieldsAre(0, 0, 0, 0, 0, testing::Each(0), 0, true));
}

TEST(CookieManager, TheNewestResultOfACategoryCanBeTakenOutOfTheList) {
    constexpr int kUnit = 110101011;
    constexpr int kFirstMachine = 120101001;
    constexpr int kItem = 160401111;
    constexpr int kSecondMachine = 120114001;
    for (const int id : {kUnit, kFirstMachine, kItem, kSecondMachine}) cookies().addGachaResultInfo(1, 2, id, 1);
    std::vector<int> taken;
    // The call in the loop condition fills the record and returns false once no result of the
    // category is left. It searches from the newest, so the second machine comes out before the
    // first.
    for (C_BuyResultInfo machine; cookies().takeLastGachaResultOf(TemplateType::Tank, machine);) {
        taken.push_back(machine.templateId);
    }
    EXPECT_THAT(taken, testing::ElementsAre(kSecondMachine, kFirstMachine));
    // Without this the two remaining results could come in either order.
    cookies().setGachaResultType(GachaResultType::InOrder);
    EXPECT_EQ(cookies().getBuyResultInfo().templateId, kUnit);
    EXPECT_EQ(cookies().getBuyResultInfo().templateId, kItem);
}

TEST(CookieManager, AReservedStageIsOneThatThePlayerHasReached) {
    GameDataManager::sharedGameDataManager()->setMaxStage(7);
    // The asked stage is clamped between 1 and the highest stage reached, here 7: 0 becomes 1 and
    // 9 becomes 7. Reserving a stage also sets the popup to open, and the reset below clears it.
    for (const auto& [asked, reserved] : {std::pair{0, 1}, {5, 5}, {9, 7}}) {
        cookies().setReservedStage(asked);
        EXPECT_EQ(cookies().getReservedStage(), reserved);
        EXPECT_EQ(cookies().getReservePopupType(), PopupType::StageInfo);
    }
    cookies().resetReservedStageInfo();
    EXPECT_FALSE(cookies().IsReservedPopup());
}

TEST(CookieManager, ACollectionIsAnnouncedOnce) {
    cookies().AddCompleteTankCollection(12);
    cookies().AddCompleteTankCollection(12);
    EXPECT_EQ(cookies().GetCompleteTankCollection(), 12);
    // The number is remembered after it has been handed over, so adding it again announces
    // nothing. Zero means that nothing is waiting.
    cookies().AddCompleteTankCollection(12);
    EXPECT_EQ(cookies().GetCompleteTankCollection(), 0);
}

TEST(CookieManager, TheExperienceGaugeWaitsForTheGameData) {
    cookies().setToLevel(9);
    EXPECT_EQ(cookies().getToLevel(), 1);
    // The zero is needed: before it a level of 9 is not taken and reads back as 1, after it the
    // same 9 is kept.
    cookies().setToLevel(0);
    cookies().setToLevel(9);
    EXPECT_EQ(cookies().getToLevel(), 9);

    GlobalTemplate globals;
    globals.m_expAniDivisor = 30;
    // The divisor is read from the shared global template, so it has to be in place before the
    // interval is calculated: (200 - 100) / 30 gives the whole number 3.
    TemplateManager::sharedTemplateManager()->SetGlobalTemplate(globals);
    cookies().setFromExp(100);
    cookies().setToExp(200);
    cookies().CalcExpAniInterval();
    EXPECT_EQ(cookies().getExpAniInterval(), 3);
}

TEST(CookieManager, StrayValuesAreKeptInBounds) {
    cookies().setDebateSortBy(5);
    EXPECT_EQ(cookies().getDebateSortBy(), 1);
    cookies().setAdventurePoint({4, 4}, 3);
    // Index 3 lies outside the stored points: the write is dropped and the read gives the zero
    // point.
    EXPECT_EQ(cookies().getAdventurePoint(3), engine::Vec2());
    cookies().setUnlockStageInfo(true, 8);
    cookies().setUnlockStageInfo(false, 0);
    // The second call leaves the true and the 8 of the first one in place.
    EXPECT_THAT(cookies().getUnockStageInfo(), testing::FieldsAre(false, true, 8));
    cookies().setFirstBuyDiamondState(2, false);
    EXPECT_FALSE(cookies().isFirstBuyDiamondState(2));
    EXPECT_TRUE(cookies().isFirstBuyDiamondState(3));
}
