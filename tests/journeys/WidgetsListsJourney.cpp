// Scroll views and tables under a real finger. Each view is 100 points square, at the window's lower-left corner.
#include "engine/input/Input.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/TableView.h"
#include "support/WidgetsJourney.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Drags, flicks, zooms and turns the wheel over scrolling views, lets frames run, and compares the
// content's offset with one worked out by hand. The offset is where the content's lower-left
// corner stands in the view, so a long list is at its top at view height minus content height, a
// negative number, and at its bottom at 0. A finger moving up raises the offset. Movement after a
// release needs frames, so the tests call step() before they read the final offset.
constexpr Size kView{100, 100};
// In frames. Thirty of them are half a second in the camera test, so this is four seconds, enough
// for a glide, bounce or snap to finish.
constexpr int kLongEnough = 240;

TEST_F(WidgetsJourney, AFlickGlidesOnButARestingFingerThrowsNothing) {
    ScrollView* list = place(make<ScrollView>(kView, plate({100, 2000})), {});
    list->scrollToTop();

    // The finger also strays 20 points sideways, which must not show in x. From the top at 100 -
    // 2000 = -1900 it drags the list 60 up, to -1840.
    slide({50, 20}, {70, 80});
    EXPECT_TRUE(list->isTouchMoved());
    // The finger holds still for twenty frames, so that the speed of the slide is forgotten before
    // the release.
    step(20);
    lift({70, 80});
    step(kLongEnough);
    EXPECT_EQ(list->getContentOffset(), Vec2(0, -1840));

    slide({50, 20}, {50, 80});
    lift({50, 80});
    EXPECT_FALSE(list->isTouchMoved());
    step(kLongEnough);
    // The second slide alone brings the list from -1840 to -1780. Anything beyond that is the
    // glide, which must exceed 100 points.
    EXPECT_GT(list->getContentOffset().y, -1780 + 100);
    EXPECT_TRUE(list->isAtRest());
}

TEST_F(WidgetsJourney, AListBouncesBackFromBeyondItsEnds) {
    // One list shorter than the view and one longer. At rest the short one hangs from the top
    // edge, at 100 - 60 = 40, and the long one stands at -200.
    for (const float height : {60.0f, 300.0f}) {
        ScrollView* list = place(make<ScrollView>(kView, plate({100, height})), {});
        list->scrollToTop();
        const float top = kView.height - height;

        slide({50, 99}, {50, 0});
        // The finger pulls 99 points down past the end, and the content has to follow for more
        // than 54 of them.
        EXPECT_LT(list->getContentOffset().y, top - 54);
        lift({50, 0});
        step(kLongEnough);
        EXPECT_EQ(list->getContentOffset().y, top);
        // The next list takes the same place and must not have this one lying over it.
        list->removeFromParent();
    }
}

TEST_F(WidgetsJourney, APickerSnapsToAWholeItem) {
    // Room for twenty steps of 54 beyond the first screen. The list begins at offset 0, which is
    // item 0, and item n is at -54 * n.
    ScrollView* list = place(make<ScrollView>(kView, plate({100, 100 + 54 * 20})), {});
    std::vector<int> picked;
    list->setPickerMode(54);
    list->scrollViewDidPicker = [&](int index) { picked.push_back(index); };

    // 27 is exactly half of an item and falls back to 0, while 28 is past the half and goes on to
    // 1.
    for (const int distance : {27, 28}) {
        slide({50, 90}, {50, 90 - distance}, 1);
        // Held still so that the distance decides, not the speed.
        step(20);
        lift({50, 90 - distance});
        step(kLongEnough);
    }
    EXPECT_THAT(picked, ElementsAre(0, 1));

    slide({50, 90}, {50, 20});
    lift({50, 20});
    step(kLongEnough);
    ASSERT_EQ(picked.size(), 3u);
    // From -54 the drag of 70 reaches -124, or 2.3 items, which would snap to 2. More than 2 means
    // that the throw counted too.
    EXPECT_GT(picked.back(), 2);
    EXPECT_EQ(list->getContentOffset().y, -54.0f * picked.back());
}

TEST_F(WidgetsJourney, ACameraViewKeepsToItsLimitsAndItsTouchRectangle) {
    ScrollView* camera = place(make<ScrollView>(kView, plate({300, 100})), {});
    int scrolls = 0;
    camera->setDirection(ScrollView::Direction::Horizontal);
    camera->setBounceable(false);
    camera->setTouchRect({40, 0, 60, 100});
    camera->scrollViewDidScroll = [&] { ++scrolls; };

    // Begins at x 30, left of the touch rectangle that starts at 40, so the view ignores the whole
    // gesture.
    slide({30, 50}, {0, 50});
    lift({0, 50});
    // Begins inside, but pulls right when the content is already at its left limit, and upward in
    // a horizontal view. Without bouncing there is nowhere to go.
    slide({50, 50}, {150, 90});
    EXPECT_EQ(scrolls, 0);
    // Switched off while the finger is still down. The move to x 0 would otherwise scroll the
    // view.
    camera->setTouchEnabled(false);
    Input::get().touchMoved({0, 50});
    lift({0, 50});
    camera->setZoomScale(0.75f);
    // No zoom limits were set, so the scale stays at 1.
    EXPECT_EQ(camera->getZoomScale(), 1);
    EXPECT_EQ(scrolls, 0);

    camera->setContentOffsetInDuration({-200, 0}, 1);
    step(30);
    EXPECT_NEAR(camera->getContentOffset().x, -100, 0.1);
    // One report for each frame of the animation. Switching touch off does not stop code from
    // scrolling.
    EXPECT_EQ(scrolls, 30);
    camera->setContentOffset({-999, 0});
    // The content is 300 wide in a view of 100, so -200 is as far as it goes.
    EXPECT_EQ(camera->getContentOffset().x, -200);
}

TEST_F(WidgetsJourney, ZoomingKeepsTheMiddleOfTheViewAndStopsAtItsLimits) {
    auto* view = place(make<ScrollView>(Size{100, 100}, plate({400, 400})), {});
    view->setContentOffset({-100, -150});
    view->setZoomLimits(0.5f, 2);
    view->setZoomScale(3);
    EXPECT_EQ(view->getZoomScale(), 2);
    // Before zooming, the middle of the view shows 50 + 100 = 150 across and 50 + 150 = 200 up.
    // The same point must be there at double size.
    EXPECT_EQ(view->getContainer()->convertToNodeSpace({50, 50}), Vec2(150, 200));
}

TEST_F(WidgetsJourney, TheWheelScrollsTheListUnderThePointer) {
    ScrollView* list = place(make<ScrollView>(kView, plate({100, 400})), {});
    list->scrollToTop();
    // The second pointer is outside the view and does not count. The other two turns come without
    // a frame between them and must add up: -300 + 2 * 40 = -220.
    for (const Vec2 pointer : {Vec2{50, 50}, Vec2{200, 50}, Vec2{50, 50}}) Input::get().wheelTurned(pointer, {0, -1});
    step(kLongEnough);
    EXPECT_EQ(list->getContentOffset().y, -220);
}

TEST_F(WidgetsJourney, ATableOfAThousandRowsHoldsAScreenfulOfCells) {
    int rows = 1000;
    int built = 0;
    int buttonTaps = 0;
    std::vector<int> touched;
    const auto supply = [&](TableView& table, int index) {
        // Null when there is no spare cell to use again. Only then is a new one built, which is
        // what the count measures.
        TableViewCell* cell = table.dequeueCell();
        if (!cell) {
            ++built;
            cell = make<TableViewCell>();
            auto* button = make<MenuItemSprite>(plate({20, 20}), nullptr, [&] { ++buttonTaps; });
            cell->addChild(make<Menu>(button))->setPosition(90, 10);
        }
        // Written on every supply, because a cell used again still carries the tag of its former
        // row.
        cell->setTag(index);
        return cell;
    };
    const TableView::DataSource source{
        [&] { return rows; }, {100, 20}, supply, [&](TableViewCell& cell) { touched.push_back(cell.getTag()); }};
    TableView* table = place(make<TableView>(kView, source), {});
    table->reloadData();
    // Rows count upward from the bottom, so the top row of a fresh table is 999.
    tap({50, 95});

    // One flick covers only part of the 20000 points, so it is repeated until the offset reaches 0
    // and row 0 is in view.
    while (table->getContentOffset().y < 0) {
        slide({50, 5}, {50, 95}, 2);
        lift({50, 95});
        step(kLongEnough);
    }
    tap({50, 5});
    // Row 1 spans y 20 to 40 and its button is centred at 90, 30. The button takes the tap, so the
    // row is not reported as touched.
    tap({90, 30});
    EXPECT_THAT(touched, ElementsAre(999, 0));
    EXPECT_EQ(buttonTaps, 1);
    // Five rows of 20 fill the view, and a sixth shows when the edges cut through rows.
    EXPECT_LE(built, 6);

    rows = 2;
    table->reloadData();
    // Two rows are 40 high and hang from the top edge, so nothing is at y 5, while y 95 falls in
    // row 1.
    tap({50, 5});
    tap({50, 95});
    EXPECT_THAT(touched, ElementsAre(999, 0, 1));
    EXPECT_EQ(table->getVisibleCells().size(), 2u);
}

}  // namespace
