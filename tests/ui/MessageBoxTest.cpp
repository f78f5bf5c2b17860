/*
 * Opens message boxes over a scene, answers them by tap or key, and checks who is told, in which
 * order, which scene follows and how many popups remain. Answers gather in heard as entries such
 * as "popup 83" or "screen 83", and the tests that observe notifications push the names into the
 * same list, so one comparison covers both content and order. A box is opened first, then
 * answered, and the frames have to settle before the outcome is read.
 */
#include <gmock/gmock.h>

#include "data/player/GameDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Files.h"
#include "engine/core/Notifications.h"
#include "foundation/CookieManager.h"
#include "support/FrameworkTest.h"
#include "ui/boxes/PopupInGameOkCancelWindow.h"

using namespace engine;
using enum PopupType;
using testing::ElementsAre;

namespace {

// Every test starts in the Inventory; those that need another scene, or a fresh one for each
// round, enter it themselves.
class MessageBoxes : public FrameworkTest {
protected:
    MessageBoxes() { enter(SceneType::Inventory); }

    static void confirm() {
        // Some questions label their accepting button Purchase instead of OK. The frames run
        // afterwards let the answer arrive and the box go.
        tapOn(findLabel("OK") ? "OK" : "Purchase");
        settle();
    }
};

TEST_F(MessageBoxes, EachAnswerReachesItsRecipientsInOrder) {
    // The order differs from box to box: some tell the popup first, some the screen, some only one
    // of them, and Question60 nobody.
    const std::vector<std::pair<PopupType, std::vector<std::string>>> cases{
        {AskUnequipMaterial, {"popup 83", "screen 83"}},
        {AskPartyMaterial, {"screen 135", "popup 135"}},
        {AskStopContinueBattle, {"screen 134", "popup 134"}},
        {AskFriendDelete, {"popup 17"}},
        {AskGuestPurchase, {"popup 126"}},
        {AskSellPartyUnit, {"screen 136"}},
        {Question60, {}},
    };
    // This popup lies under each box and is the one that hears the "popup" answers.
    open(kFirstPopup);
    for (const auto& [type, expected] : cases) {
        openQuestion(type);
        confirm();
        // The exchange empties the list, so every round is compared with its own answers only.
        EXPECT_EQ(std::exchange(heard, {}), expected) << static_cast<int>(type);
        // The box has gone and the popup beneath it is still there.
        EXPECT_EQ(popups().getPopupCount(), 1);
    }
    openNotice(GuildRaidError);
    saveScreenshot("framework_notice");
    confirm();
    EXPECT_THAT(heard, ElementsAre("screen 13", "popup 13"));
}

// No screen of the game opens these boxes; what they promise on OK still has to hold for whoever does.
TEST_F(MessageBoxes, TheBoxesThatNoScreenOpensStillKeepTheirWord) {
    struct Case {
        PopupType type;
        bool question;
        std::vector<std::string> expected;
    };
    for (const char* name : {"RequestTeamItemOffAllEquip", "CloseTeamItemEnchant", "RequestRecommendList"}) {
        // The observers write to the list that the popups and the screen use, so a stray answer
        // beside the notification would show up too.
        notifications::observe(&screen(), name, [name](const std::any&) { heard.push_back(name); });
    }
    open(kFirstPopup);
    // The number in a box's name is not the one it sends: Question134 answers with 57 and
    // Question135 with 56.
    for (const auto& [type, question, expected] :
         {Case{Question134, true, {"popup 57"}}, Case{Question135, true, {"popup 56"}},
          Case{AskUnequipAll, true, {"RequestTeamItemOffAllEquip"}},
          Case{CloseItemEnchant, false, {"CloseTeamItemEnchant"}},
          Case{RequestRecommendList, false, {"RequestRecommendList"}}}) {
        question ? openQuestion(type) : openNotice(type);
        confirm();
        EXPECT_EQ(std::exchange(heard, {}), expected) << static_cast<int>(type);
        EXPECT_EQ(popups().getPopupCount(), 1);
    }
}

TEST_F(MessageBoxes, AnyKeyCancelsAQuestion) {
    open(kFirstPopup);
    openQuestion(AskSellPartyUnit);
    pressKey(KeyCode::Q);
    // Cancelling sends 82 to both, popup first, where OK would send 136 to the screen alone.
    EXPECT_THAT(heard, ElementsAre("popup 82", "screen 82"));
}

TEST_F(MessageBoxes, AnAnsweredBoxTakesNoSecondAnswer) {
    openQuestion(AskSellPartyUnit);
    Director::get().pause();
    // The answers follow each other without a settle in between. Only the first may count, or the
    // unit could be sold twice or be sold and cancelled at once.
    tapOn("OK");
    tapOn("OK");
    tapOn("Cancel");
    pressKey(KeyCode::Back);
    EXPECT_THAT(heard, ElementsAre("screen 136"));
}

TEST_F(MessageBoxes, ACoveredBoxCannotBeAnswered) {
    openQuestion(AskSellPartyUnit);
    // The question is opened first and then covered, so the tap is aimed at a button that lies
    // under the top popup.
    open(kFirstPopup);
    confirm();
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(popups().getPopupCount(), 2);
}

TEST_F(MessageBoxes, TheBackKeyRunsOnlyTheActionsThatThePlayerCannotDoWithout) {
    struct Case {
        PopupType type;
        SceneType leadsTo;
        int staysOpen;
    };
    // The first three boxes close and run their action even on the Back key; for ChapterBossGone
    // that ends in the Inventory. ErrorLoginAgain does not react and stays open, hence the 1.
    for (const Case& expected : {Case{ChapterBossGone, SceneType::Inventory, 0},
                                 {UpdateCheckFailed, SceneType::Title, 0},
                                 {SessionEnded, SceneType::Title, 0},
                                 {ErrorLoginAgain, SceneType::Inventory, 1}}) {
        // Some rounds end at the Title, so each begins by going back.
        enter(SceneType::Inventory);
        openNotice(expected.type);
        pressKey(KeyCode::Back);
        settle();
        EXPECT_EQ(scenes().getCurrentSceneType(), expected.leadsTo) << static_cast<int>(expected.type);
        EXPECT_EQ(popups().getPopupCount(), expected.staysOpen);
    }
}

TEST_F(MessageBoxes, AShortageOfKeysLeadsToTheWorldBossUnlessTheStoreIsOpen) {
    open(StoreGold);
    openQuestion(NotEnoughKeys);
    confirm();
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::Inventory);
    // Removes the store, so that the second question is answered without it and may lead to the
    // lobby.
    popups().deleteAllPopup();
    openQuestion(NotEnoughKeys);
    confirm();
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::WorldBossLobby);
}

TEST_F(MessageBoxes, SkippingAReplayedPrologueResumesTheGameAndGoesBack) {
    // Marks the prologue as a replay. Skipping has to clear the mark again and lead back to the
    // Inventory.
    GameDataManager::sharedGameDataManager()->setOptionViewPrologue(true);
    enter(SceneType::Prologue);
    Director::get().pause();
    popups().createOkCancelPopup(AskSkipTutorial, "Skip?", false);
    confirm();
    EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::Inventory);
    EXPECT_FALSE(GameDataManager::sharedGameDataManager()->isOptionViewPrologue());
}

TEST_F(MessageBoxes, LoggingOutOrLosingTheAccountRemovesTheProfilePicturesAndAFailedLeavingIsRemembered) {
    struct Case {
        PopupType type;
        bool forgetsPictures;
    };
    for (const Case& each : {Case{LoggedOut, true}, {AccountDeleted, true}, {LeaveFailed, false}}) {
        enter(SceneType::Inventory);
        // Written anew in each round, as the rounds before may have deleted it.
        const std::string picture = files::writablePath() + "profile/friend.png";
        files::write(picture, "picture");
        openNotice(each.type);
        confirm();
        // Compares two bools for being different: the file must be gone exactly when the case says
        // that pictures are forgotten.
        EXPECT_NE(std::filesystem::exists(picture), each.forgetsPictures) << static_cast<int>(each.type);
        EXPECT_EQ(scenes().getCurrentSceneType(), SceneType::Title) << static_cast<int>(each.type);
    }
    EXPECT_TRUE(CookieManager::sharedCookieManager()->isUnregError());
}

TEST_F(MessageBoxes, TheBattlesOwnBoxAnswersByNotification) {
    for (const auto name : {PopupInGameOkCancelWindow::kAccepted, PopupInGameOkCancelWindow::kDeclined}) {
        notifications::observe(&screen(), name, [name](const std::any&) { heard.emplace_back(name); });
    }
    // This box is added to the screen directly and not through popups(), and it answers through
    // notifications named by its two constants. It still takes Cancel after OK, so both names are
    // heard in turn.
    screen().addChild(make<PopupInGameOkCancelWindow>());
    settle();
    saveScreenshot("framework_in_battle");
    tapOn("OK");
    tapOn("Cancel");
    EXPECT_THAT(heard, ElementsAre("PopupBuyHeart", "PopupClose"));
}

}  // namespace
