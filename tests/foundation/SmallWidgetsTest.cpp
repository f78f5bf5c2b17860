/*
 * Checks small interface widgets by driving them as a player would, with taps, drags and typed
 * text, and by reading back pixels of the drawn scene. Test pictures are painted in memory with a
 * different colour in each half, so a picture that is upside down or wrongly masked shows at once.
 */
#include <gmock/gmock.h>

#include "battle/session/GameManager.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "foundation/UtilGraphic.h"
#include "foundation/UtilString.h"
#include "foundation/debug/DrawCollisionBoxNode.h"
#include "foundation/widgets/Blade.h"
#include "foundation/widgets/ScrollMenu.h"
#include "foundation/widgets/VHEditBox.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kBlue{0, 0, 255};

// Holds the shared helpers. addEditBox overrides the size and position it is given, because enter
// always taps at (200, 100) and would miss a box placed elsewhere.
class SmallWidgets : public EngineTest {
protected:
    /// 40 points square.
    static Image halves(Color4 top, Color4 bottom) {
        Image image(80, 80);
        // Row 0 is the top of the picture. Two pixels make one point, so the 80 pixels here become
        // 40 points.
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) image.at(x, y) = y < 40 ? top : bottom;
        }
        return image;
    }

    static VHEditBox* addEditBox(EditTextInfo info) {
        provideImage("field.png", halves(kBlue, kBlue));
        info.size = {200, 30};
        info.position = {200, 100};
        auto* box = scene()->addChild(VHEditBox::create());
        box->initEditBox("field.png", info);
        return box;
    }

    static void enter(std::string_view text) {
        tap({200, 100});
        Input::get().textTyped(text);
        pressKey(KeyCode::Enter);
    }
};

}  // namespace

TEST_F(SmallWidgets, AnEditBoxCutsToItsWidthOnlyWhenAskedTo) {
    struct Case {
        bool cuts;
        std::string_view typed;
        std::string_view kept;
    };
    // A Korean letter counts as two and a Latin one as one, so a width of 20 keeps 10 of the 11
    // Korean letters or 20 of the 21 Latin ones. Without cutting, the same 21 letters stay.
    for (const Case& entry : {Case{true, "가나다라마바사아자차카", "가나다라마바사아자차"},
                              Case{true, "abcdefghijklmnopqrstu", "abcdefghijklmnopqrst"},
                              Case{false, "abcdefghijklmnopqrstu", "abcdefghijklmnopqrstu"}}) {
        auto* box = addEditBox({.cutsToWidth = entry.cuts, .maxWidth = 20});
        EXPECT_EQ(box->getContentSize(), (Size{200, 30}));
        enter(entry.typed);
        EXPECT_EQ(box->getText(), entry.kept);
        // The next round puts its box in the same place, so this one must not be left to catch the
        // tap.
        box->removeFromParent();
    }
}

TEST_F(SmallWidgets, AnEditBoxReportsItsEventsAndLogsNothingTyped) {
    auto* box = addEditBox({.placeholder = "Coupon"});
    EXPECT_EQ(box->getText(), "");
    std::vector<std::string> events;
    const auto note = [&](std::string event) {
        // The event name is copied into the returned callback, which outlives this call. It also
        // notes whether the box still counts as being edited at that moment.
        return
            [&events, event](VHEditBox* sender) { events.push_back(event + (sender->isEditing() ? " editing" : "")); };
    };
    box->setEditBeginCallback(note("begin"));
    box->setTextChangeCallback(note("change"));
    box->setEditEndCallback(note("end"));
    box->setReturnCallback(note("return"));

    enter("GOLD-1234");
    // Enter reports only the return, without an end event, and editing is already over by then.
    EXPECT_THAT(events, testing::ElementsAre("begin editing", "change editing", "return"));
    // A tap elsewhere closes the keyboard without confirming, and the box is no longer being edited.
    events.clear();
    tap({200, 100});
    Input::get().textTyped("5");
    tap({400, 250});
    EXPECT_THAT(events, testing::ElementsAre("begin editing", "change editing", "end"));
    // Editing again continues the old text instead of starting afresh.
    EXPECT_EQ(box->getText(), "GOLD-12345");
    EXPECT_THAT(logged(LogLevel::Info), testing::Each(testing::Not(testing::HasSubstr("GOLD"))));
}

TEST_F(SmallWidgets, AScrollMenuTellsATapFromADragAndSwallowsNeither) {
    int fired = 0;
    int heardBehind = 0;
    // The count is never zero here, so the listener always claims the touch.
    scene()->listen<TouchListener>()->onBegan = [&](const Touch&) { return ++heardBehind; };
    auto* item = make<MenuItem>([&] { ++fired; });
    item->setContentSize({100, 100});
    scene()->addChild(ScrollMenu::create(item))->setPosition(100, 100);

    // Movement is measured on each axis separately: 15 points both ways, about 21 in a straight
    // line, is still a tap, while 15.5 or 16 along one axis is a drag.
    drag({100, 100}, {115, 85});
    EXPECT_EQ(fired, 1);
    drag({100, 100}, {115.5, 100});
    drag({100, 100}, {100, 84});
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(item->isPressed());
    // All three touches also reached the listener behind the menu, whether they fired the item or
    // not.
    EXPECT_EQ(heardBehind, 3);
}

TEST_F(SmallWidgets, AMaskedPictureStandsUprightAndShowsOnlyUnderItsMask) {
    provideImage("picture.png", halves(kRed, kBlue));
    provideImage("mask.png", halves(kWhite, {0, 0, 0, 0}));
    scene()
        ->addChild(UtilGraphic::maskedSpriteWithSprite(Sprite::create("picture.png"), Sprite::create("mask.png")))
        ->setPosition(100, 100);
    // The mask is opaque only in its upper half, where the picture is red. Blue here would mean a
    // flipped picture, and any colour below the middle a flipped mask.
    EXPECT_EQ(pixelAt({100, 110}), kRed);
    EXPECT_EQ(pixelAt({100, 90}), kBlack);
}

TEST_F(SmallWidgets, ALabelShrinksUntilItFits) {
    const std::string name = "Hrafnkell Freysgodi";
    Label* label = Label::create("", kFont, 20);
    UtilString::setAutoSizeString_notGlobal(label, name, {90, 30}, 20);
    EXPECT_LE(label->getContentWidth(), 90);
    // One size larger must already be too wide, so the label has not shrunk further than needed.
    EXPECT_GT(Label::create(name, kFont, label->getFontSize() + 1)->getContentWidth(), 90);
}

TEST_F(SmallWidgets, ATrailKeepsItsNewestPointsAndDrainsAway) {
    provideImage("trail.png", halves(kRed, kRed));
    Blade* blade = scene()->addChild(Blade::create("trail.png", 10, 5));
    blade->push({100, 100});
    blade->push({109.9, 100});
    // Two points this close together are not yet enough to draw a strip.
    EXPECT_TRUE(blade->getStrip().empty());

    blade->push({134.9, 100});
    // The path runs from newest to oldest. The gap of 25 was filled in three equal steps, so the
    // point after the newest lies at 109.9 + 25 * 2 / 3 = 126.57.
    EXPECT_NEAR(blade->getPath()[1].x, 126.57, 0.01);
    blade->push({140, 100});
    // The trail holds five points at most, so this push drops the oldest one at 100.
    EXPECT_EQ(blade->getPath().back(), Vec2(109.9, 100));
    EXPECT_EQ(blade->getStrip().size(), 8u);
    EXPECT_EQ(pixelAt({134, 106}), kRed);
    // At the same distance from the centre line the head is covered but the tail is not: the trail
    // narrows towards its oldest end.
    EXPECT_EQ(pixelAt({118, 106}), kBlack);
    blade->setOpacity(128);
    EXPECT_EQ(pixelAt({134, 106}), kRed);
    blade->setOpacity(255);

    blade->autoCleanup();
    // After autoCleanup the trail loses its points as time passes and then removes itself, which
    // happens on the third step. The pointer must not be used after that.
    step(2, 0.02f);
    EXPECT_EQ(scene()->getChildrenCount(), 1);
    step(1, 0.02f);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(SmallWidgets, AHitBoxShowsOnlyWhileTheSwitchIsOn) {
    scene()->addChild(DrawCollisionBoxNode::create())->initNodeWithRect({10, 10, 20, 20}, {1, 0, 0, 1});
    EXPECT_EQ(pixelAt({20, 20}), kBlack);
    GameManager::sharedGameManager()->setDrawCollisionBox(true);
    // The box was set up before the switch went on and appears without being set up again.
    EXPECT_EQ(pixelAt({20, 20}), kRed);
}
