// Menus, buttons, check boxes and sliders under a real finger.
#include "engine/input/Input.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Slider.h"
#include "support/WidgetsJourney.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Puts one control at a time under a simulated finger and checks which handlers run, in what
// order, and which face is showing. slide() presses and moves but leaves the finger down, lift()
// releases it, and tap() does both on one spot, so a test can look at a control or change it in
// mid-press. Handlers write to local counters and lists, which are compared at the end of a
// gesture. The two alignment and face tests need no finger and check positions and child order
// alone.
constexpr Vec2 kHere{100, 100};
// 200 points to the right at the same height, so that a finger here has left the control at kHere.
constexpr Vec2 kAway{300, 100};

TEST_F(WidgetsJourney, AMenuItemFiresOnlyWhenReleasedOnIt) {
    int taps = 0;
    auto* item = make<MenuItemSprite>(plate(), plate(), [&] { ++taps; });
    place(make<Menu>(item), kHere);

    // From a point to itself: a press without movement, held so that the pressed face can be
    // looked at.
    slide(kHere, kHere);
    EXPECT_TRUE(item->getPressedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // Sent straight to the input because the finger is already down. Another slide() would begin
    // with a new press.
    Input::get().touchMoved(kAway);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    lift(kAway);
    EXPECT_EQ(taps, 0);

    slide(kHere, kHere);
    // Switched off under the finger. The release must not fire, and as the item has no disabled
    // face yet, it falls back to the normal one.
    item->setEnabled(false);
    lift(kHere);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(item->getNormalImage()->isVisible());

    item->setEnabled(true);
    tap(kHere);
    // Exactly one, so neither of the two earlier presses was kept and fired late.
    EXPECT_EQ(taps, 1);

    // A disabled item shows its disabled face alone, as a chosen tab or sort does.
    item->setDisabledImage(plate());
    item->setEnabled(false);
    EXPECT_TRUE(item->getDisabledImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getPressedImage()->isVisible());
    item->setEnabled(true);
    EXPECT_TRUE(item->getNormalImage()->isVisible());
    EXPECT_FALSE(item->getDisabledImage()->isVisible());
}

TEST_F(WidgetsJourney, AMenuSwallowsOnlyWhatItsItemsTake) {
    int heardBehind = 0;
    // Listens on the scene behind the menu, and so hears a touch only if the menu lets it through.
    scene()->listen<AllTouchesListener>()->onEnded = [&](const Touches&) { ++heardBehind; };
    // Without a handler the item still takes the touch, as the first check shows.
    auto* item = make<MenuItemSprite>(plate(), nullptr);
    Menu* menu = place(make<Menu>(item), kHere);
    // The count starts afresh at each call, so the answer is about this one tap, and hearing it
    // twice would not pass either.
    const auto getsThrough = [&] {
        heardBehind = 0;
        tap(kHere);
        return heardBehind == 1;
    };

    EXPECT_FALSE(getsThrough());
    EXPECT_THAT(findVisibleControls(*scene()), ElementsAre(item));
    menu->setVisible(false);
    EXPECT_TRUE(getsThrough());
    EXPECT_THAT(findVisibleControls(*scene()), testing::IsEmpty());
    menu->setVisible(true);
    // The rectangle starts at y 110 and the tap lands at y 100, so the item is under the finger
    // but cut off from it.
    menu->setContentsRect({0, 110, 200, 200});
    EXPECT_TRUE(getsThrough());
    // Lifted first, so that passing touches on is the only reason left for the tap to get through.
    menu->setContentsRectEnabled(false);
    menu->setPassesTouchesOn(true);
    EXPECT_TRUE(getsThrough());
}

TEST_F(WidgetsJourney, AnItemMayDestroyItsOwnMenu) {
    // Held weakly, so that the test does not keep the menu alive and can see it go.
    const WeakPtr<Menu> menu = place(make<Menu>(), kHere);
    int tag = 0;
    const auto destroy = [&](MenuItem* sender) {
        scene()->removeAllChildren();
        // Read after the menu has left the scene: the sender has to outlive its own handler.
        tag = sender->getTag();
    };
    menu->addChild(make<MenuItemSprite>(plate(), plate(), destroy), 0, 7);
    step();

    tap(kHere);
    EXPECT_EQ(tag, 7);
    // Whatever kept the item alive during the handler has let go by the end of the tap.
    EXPECT_EQ(menu.get(), nullptr);
}

TEST_F(WidgetsJourney, AToggleSwitchesBeforeItsHandlerRuns) {
    std::vector<int> seen;
    auto* toggle = make<MenuItemToggle>(make<MenuItemSprite>(plate(), plate()), make<MenuItemSprite>(plate(), plate()));
    // The index starts at 0 and the first value seen is 1, so the handler finds the new choice and
    // not the old one.
    toggle->setHandler([&] { seen.push_back(toggle->getSelectedIndex()); });
    place(make<Menu>(toggle), kHere);

    for (int taps = 0; taps < 3; ++taps) tap(kHere);
    EXPECT_THAT(seen, ElementsAre(1, 0, 1));
    EXPECT_FALSE(toggle->getItem(0)->isVisible());
    // The face on show fills the toggle exactly, so what can be touched is what can be seen.
    EXPECT_EQ(toggle->getItem(1)->getWorldBoundingBox(), toggle->getWorldBoundingBox());
}

TEST_F(WidgetsJourney, AReplacedFaceStaysBehindTheCaption) {
    auto* item = make<MenuItemSprite>(plate(), nullptr);
    Node* caption = item->addChild(plate());
    item->setNormalImage(plate({60, 20}));
    // Later children are drawn over earlier ones. A new face added at the end of the list would
    // cover the caption.
    EXPECT_THAT(item->getChildren(), ElementsAre(item->getNormalImage(), caption));
    EXPECT_EQ(item->getContentSize(), Size(60, 20));
}

TEST_F(WidgetsJourney, AMenuLinesItsItemsUpAboutItsOrigin) {
    auto* small = make<MenuItemSprite>(plate({20, 10}), nullptr);
    auto* large = make<MenuItemSprite>(plate({60, 30}), nullptr);
    auto* menu = make<Menu>(std::vector<MenuItem*>{small, large});
    menu->alignItemsHorizontally(10);
    // The row is 20 + 10 + 60 = 90 wide and runs from -45 to 45. The small item's middle is at -45
    // + 10 = -35, the large one's at -15 + 30 = 15.
    EXPECT_EQ(small->getPosition(), Vec2(-35, 0));
    EXPECT_EQ(large->getPosition(), Vec2(15, 0));
    menu->alignItemsVertically(10);
    // The column is 10 + 10 + 30 = 50 high and starts at 25, the first item on top: 25 - 5 = 20,
    // then 5 - 15 = -10. The x left by the row is set back to 0.
    EXPECT_EQ(small->getPosition(), Vec2(0, 20));
    EXPECT_EQ(large->getPosition(), Vec2(0, -10));
}

TEST_F(WidgetsJourney, AButtonReportsEveryPhase) {
    using enum TouchEventType;
    std::vector<TouchEventType> events;
    int clicks = 0;
    Button* button = place(make<Button>(plate(), plate(), plate()), kHere);
    button->setTouchHandler([&](Widget*, TouchEventType event) { events.push_back(event); });
    button->setClickHandler([&] { ++clicks; });

    // One step, so that exactly one Moved is reported.
    slide(kHere, kAway, 1);
    EXPECT_FALSE(button->isHighlighted());
    lift(kAway);
    // Changes only the look. The tap that follows is still reported and clicks, while the one
    // after setEnabled(false) is not.
    button->setBright(false);
    EXPECT_TRUE(button->getDisabledImage()->isVisible());
    tap(kHere);
    button->setEnabled(false);
    tap(kHere);
    EXPECT_THAT(events, ElementsAre(Began, Moved, Cancelled, Began, Ended));
    EXPECT_EQ(clicks, 1);
    // The three faces are not counted among the children, so code that walks the children does not
    // meet them.
    EXPECT_EQ(button->getChildrenCount(), 0);
}

TEST_F(WidgetsJourney, ACheckBoxReportsTapsButNotCode) {
    using enum CheckBox::EventType;
    std::vector<CheckBox::EventType> events;
    CheckBox* box = place(make<CheckBox>(plate(), plate(), plate()), kHere);
    box->setChangeHandler([&](CheckBox*, CheckBox::EventType event) { events.push_back(event); });

    // Reports nothing, which is why the first event is Unselected: the first tap clears what the
    // code has set.
    box->setSelected(true);
    tap(kHere);
    tap(kHere);
    EXPECT_THAT(events, ElementsAre(Unselected, Selected));
    EXPECT_TRUE(box->getMark()->isVisible());
}

TEST_F(WidgetsJourney, ASliderFollowsTheFingerWithinItsAllowedRange) {
    // A texture rectangle gives the sprite an exact size, which the sums below depend on.
    const auto picture = [](float width) {
        Sprite* sprite = make<Sprite>();
        sprite->setTextureRect({0, 0, width, 20});
        return sprite;
    };
    Sprite* bar = picture(120);
    Slider* slider = place(make<Slider>(*picture(120), *bar, *picture(20)), kHere);
    std::vector<float> values;
    slider->setRange(0, 30);
    slider->setAllowedRange(1, 30);
    // Set after the ranges, so that nothing they do to the value is recorded.
    slider->setValueHandler([&](Slider* sender) { values.push_back(sender->getValue()); });

    slider->setValue(1);
    slide(kHere, kAway, 1);
    lift(kAway);
    // The track runs from 40 to 160, and at the far end the 20 point thumb reaches 170, so 168 is
    // on the thumb though past the track.
    slide({168, 100}, {0, 100}, 1);  // By the half of the thumb that overhangs.
    // The first 1 comes from setValue(), which does report, unlike the check box. The press at 100
    // is half of the track, 15. Dragging to 0 would give 0, but the allowed range stops at 1.
    EXPECT_THAT(values, ElementsAre(1, 15, 30, 30, 1));
    // The bar is cut to the value: 1 of 30 on 120 points is 4.
    EXPECT_FLOAT_EQ(bar->getContentWidth(), 4);
}

}  // namespace
