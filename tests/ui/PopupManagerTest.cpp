/*
 * Checks how popups() builds, stacks, enables and closes popups, and how dialogues and advice
 * appear on them. A request is only noted when it is made and the popup is built while frames run,
 * so tests go through open and close or call settle before they look. The popups share the
 * screen's enabled state and a single backdrop: whatever opens or closes must leave just the top
 * one enabled, and the screen only when none is left. StandInPopup::whileConstructing lets a test
 * change a popup before its opening starts.
 */
#include <gmock/gmock.h>

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "support/FrameworkTest.h"
#include "support/Tables.h"
#include "templates/GlobalTemplate.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Popups : public FrameworkTest {
protected:
    Popups() { enter(SceneType::Inventory); }

    // Gives the z-orders of all backdrops among the screen's direct children. The cast yields null
    // for a child that is no sprite, and matching the end of the image name leaves the folder out
    // of it.
    static std::vector<int> backdropOrders() {
        std::vector<int> orders;
        for (Node* child : screen().getChildren()) {
            const auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite && sprite->getImageName().ends_with("popupblack_bg.png")) orders.push_back(child->getZOrder());
        }
        return orders;
    }

    static void close(PopupType type) {
        // Deleting only marks the popup; the frames run by settle take it away. The popup must be
        // open, since the result of the search is used unchecked.
        popups().findPopup(type)->setDeleted(true);
        settle();
    }
};

TEST_F(Popups, OnlyTheFirstRequestOfAFrameIsBuilt) {
    popups().showPopup(kFirstPopup);
    // The second and third requests are dropped and not put off: frames pass and the count is
    // still 1.
    popups().showOkPopup(PopupType::Message, "lost");
    popups().showPopup(kSecondPopup);
    settle();
    // Asking again for a popup that is open does not add a second one.
    open(kFirstPopup);
    EXPECT_EQ(popups().getPopupCount(), 1);
    EXPECT_TRUE(popups().isOpenPopup(kFirstPopup));
}

TEST_F(Popups, OnlyTheTopOneIsEnabledAndTheOneBackdropLiesUnderIt) {
    // Makes the first popup do without its black layer, hence no backdrop while it is alone.
    StandInPopup::whileConstructing = [](StandInPopup& popup) { popup.setBlackLayer(false); };
    const PopupBaseWindow* first = open(kFirstPopup);
    EXPECT_THAT(backdropOrders(), IsEmpty());
    const PopupBaseWindow* second = open(kSecondPopup);
    EXPECT_EQ(open(kThirdPopup)->getZOrder(), 106);
    // Each popup takes two places in the order, its backdrop right below it: the third lies at 106
    // with the backdrop at 105.
    EXPECT_THAT(backdropOrders(), ElementsAre(105));

    close(kThirdPopup);
    EXPECT_TRUE(second->isEnable());
    EXPECT_FALSE(first->isEnable());
    close(kSecondPopup);
    // The backdrop has moved down from 105 to 103, below the second popup, and there is still only
    // one of it.
    EXPECT_THAT(backdropOrders(), ElementsAre(103));
    // One popup is left, so the screen stays disabled until that one closes too.
    EXPECT_FALSE(screen().isEnable());
    close(kFirstPopup);
    EXPECT_THAT(backdropOrders(), IsEmpty());
    EXPECT_TRUE(screen().isEnable());
}

TEST_F(Popups, EachOpeningEndsAtItsPlaceAndIsReportedOnce) {
    using Action = PopupBaseWindow::OpenAction;
    // A dropped popup comes to rest 8 higher than the others, at 168 instead of 160.
    for (const auto& [action, y] : {std::pair{Action::Scale, 160}, {Action::Drop, 168}, {Action::Slide, 160}}) {
        StandInPopup::whileConstructing = [action](StandInPopup& popup) { popup.setActionType(action); };
        const auto* popup = static_cast<StandInPopup*>(open(kFirstPopup));
        EXPECT_EQ(popup->getPosition(), Vec2(284, y));
        EXPECT_EQ(popup->getScale(), 1);
        EXPECT_EQ(popup->openings, 1);
        // Closed before the next round, because an open popup would not be built again with the
        // next action.
        close(kFirstPopup);
    }
    // This type opens without reporting it, so the count stays at 0.
    EXPECT_EQ(static_cast<StandInPopup*>(open(PopupType::SweepResult))->openings, 0);
}

TEST_F(Popups, QueuedPopupsOpenInTurnAndOneWithoutAClassDoesNotBlock) {
    // Type 2 has no class to build. The queue must step over it, or the two behind it would never
    // open.
    for (const PopupType type : {PopupType{2}, kFirstPopup, kSecondPopup}) popups().addPrePopupType(type);
    settle();
    EXPECT_THAT(heard, ElementsAre("screen 96"));
    EXPECT_FALSE(popups().isOpenPopup(kSecondPopup));
    close(kFirstPopup);
    // The second 96 comes when the next popup in the queue opens, which happens only after the
    // first has closed.
    EXPECT_THAT(heard, ElementsAre("screen 96", "screen 96"));
    EXPECT_TRUE(popups().isOpenPopup(kSecondPopup));
}

TEST_F(Popups, AChangeOfScreenClosesThemAndTheStageOnlyOpensOnTheMap) {
    // Asked for outside the map, the stage popup is not built and open returns null.
    EXPECT_FALSE(open(PopupType::StageInfo));
    open(kFirstPopup);
    // Queued as well as open, so the change of scene must also keep the waiting one from opening.
    popups().addPrePopupType(kFirstPopup);
    enter(SceneType::WorldMap);
    EXPECT_TRUE(popups().isEmpty());
    EXPECT_TRUE(open(PopupType::StageInfo));
}

TEST_F(Popups, TheBackKeyReachesOnlyTheTopOneAndSomeIgnoreIt) {
    open(kFirstPopup);
    open(PopupType::Option);
    pressKey(KeyCode::Back);
    // Option ignores the key, and the key does not pass on to the popup beneath either.
    EXPECT_EQ(popups().getPopupCount(), 2);
    close(PopupType::Option);
    // An ordinary key closes nothing; only Back does.
    pressKey(KeyCode::A);
    EXPECT_EQ(popups().getPopupCount(), 1);
    pressKey(KeyCode::Back);
    EXPECT_TRUE(popups().isEmpty());
}

TEST_F(Popups, OneThatSwitchesItselfOnAgainUnderAnotherTakesNoTapThroughIt) {
    int screenTaps = 0;
    int coveredTaps = 0;
    const Vec2 screenButton{60, 60};
    const Vec2 centre = Director::get().getWinSize().center();
    kit::button(&screen(), kit::kSmallConfirmButton, screenButton, [&](kit::Button*) { ++screenTaps; });
    PopupBaseWindow* covered = open(kFirstPopup);
    // A popup's own origin lies at the centre of the window, so this button is hit by a tap on the
    // centre.
    kit::button(covered, kit::kSmallConfirmButton, {0, 0}, [&](kit::Button*) { ++coveredTaps; });
    open(kSecondPopup);

    // As a late reply or the end of an animation may do beneath the popup on top.
    covered->enableWindow();
    // Both calls come at a wrong moment, while another popup is on top. The taps must still miss,
    // and both must be found disabled again afterwards.
    screen().enableScene();
    tap(centre);
    tap(screenButton);
    EXPECT_EQ(coveredTaps, 0);
    EXPECT_EQ(screenTaps, 0);
    EXPECT_FALSE(covered->isEnable());
    EXPECT_FALSE(screen().isEnable());

    close(kSecondPopup);
    // The same tap now gets through, which shows that the buttons were placed right and that only
    // the cover stopped them.
    tap(centre);
    EXPECT_EQ(coveredTaps, 1);
    close(kFirstPopup);
    tap(screenButton);
    EXPECT_EQ(screenTaps, 1);
}

TEST_F(Popups, TheFirstOpeningShowsADialogueThatDisablesThePopup) {
    const PopupBaseWindow* popup = open(PopupType::Collection);
    saveScreenshot("framework_dialogue");
    // The first tap completes the line and keeps the dialogue open, with the popup still disabled.
    // The second ends it and enables the popup.
    tap({300, 200});
    EXPECT_TRUE(findLabel("Complete a set"));
    EXPECT_FALSE(popup->isEnable());
    tap({300, 200});
    EXPECT_FALSE(popup->hasDialogue());
    EXPECT_TRUE(popup->isEnable());

    close(PopupType::Collection);
    // That the dialogue was shown is remembered, so the second opening goes without it.
    EXPECT_FALSE(open(PopupType::Collection)->hasDialogue());
}

TEST_F(Popups, ADialogueThatEndsUnderAnotherPopupLeavesItsOwnDisabled) {
    const PopupBaseWindow* covered = open(PopupType::Collection);
    open(kFirstPopup);
    // The dialogue still takes its two taps while covered, but its end may not enable its popup,
    // as another one lies on top.
    tap({300, 200});
    tap({300, 200});
    EXPECT_FALSE(covered->hasDialogue());
    EXPECT_FALSE(covered->isEnable());
}

TEST_F(Popups, ALineMovesOnByItselfAndAQuestionWaitsForItsAnswer) {
    loadRows(TemplateType::Dialogue, R"([
        {"id": 1, "auto_skip_time": 3, "next_id": 2, "dialogue_text1_id": 508, "dialogue_text2_id": 508,
         "dialogue_box_img": "dialogue_box.png", "dialogue_cha_img": "dialogue_raven.png"},
        {"id": 2, "type": 1, "dialogue_layout": 2, "dialogue_text1_id": 516, "dialogue_text2_id": 516,
         "dialogue_box_img": "dialogue_box.png", "dialogue_cha_img": "dialogue_raven.png",
         "button_1_text_id": 608, "button_2_text_id": 607}])");
    PopupBaseWindow* popup = open(kFirstPopup);
    popup->showDialogue(1);
    // 2.9 seconds fall just short of the 3, and the 0.2 that follow go past it to 3.1.
    runFor(2.9f);
    EXPECT_FALSE(popup->hasDialogueBtn());
    runFor(0.2f);
    // Completes the text of the question, after which its buttons are there to tap.
    tap({300, 200});
    EXPECT_TRUE(popup->hasDialogueBtn());
    tapOn("Purchase");
    EXPECT_THAT(logged(LogLevel::Info), testing::Contains("PopupBaseWindow::onDialogueBtn1"));
}

TEST_F(Popups, AdviceIsOfferedOnceAndThenWaitsBehindTheHelpButton) {
    open(PopupType::UnitEnchant);
    settle();
    saveScreenshot("framework_advice_once");
    tapOn("How it works");
    settle();
    close(PopupType::Advice);
    close(PopupType::UnitEnchant);

    open(PopupType::UnitEnchant);
    // On the second opening the large button is gone, and the balloon comes only once its interval
    // has passed.
    EXPECT_FALSE(findLabel("How it works"));
    EXPECT_FALSE(findLabel("word of advice"));
    runFor(templates().globals().m_balloonInterval + 0.4f);
    EXPECT_TRUE(findLabel("word of advice"));
    saveScreenshot("framework_advice_always");
    // The help button is hit by its position, since it is not found by a label here.
    tap({553, 265});
    EXPECT_TRUE(popups().isOpenPopup(PopupType::Advice));
}

TEST_F(Popups, AOneTimeAdviceLeavesByItselfForHalfAWindowBeyondTheEdge) {
    open(PopupType::UnitEnchant);
    // The label sits on the button, so its parent is the node that moves. The button is moved out
    // and not removed, and can still be read afterwards.
    const Node* button = findLabel("How it works")->getParent();
    runFor(templates().globals().m_adviceButtonTime + 1);
    EXPECT_EQ(button->getPosition(), Vec2(winSize().width + 65, 85));
}

TEST_F(Popups, NoGuidanceIsLookedUpWhileTheTitleMayBeLoadingTheTables) {
    // A row that asks for advice is loaded, so finding none at the Title shows that the tables are
    // not consulted there.
    loadRows(TemplateType::SceneDefinition, R"([{"id": 1, "type": 2, "always_advice_check": 1}])");
    enter(SceneType::Title);
    EXPECT_FALSE(screen().getSceneDefinitionTemplate());
    // Both popups would show advice or a dialogue in the Inventory; here they open bare.
    EXPECT_EQ(open(PopupType::UnitEnchant)->getChildrenCount(), 0);
    EXPECT_FALSE(open(PopupType::Collection)->hasDialogue());
}

}  // namespace
