/*
 * Exercises the interface kit inside a real popup: buttons, lists, tables, tabs, gauges, price
 * tags, reward lines and the check for inventory room. The fixture opens one window on the
 * Inventory screen, and the tests add their widgets to its frame. Taps and drags go through the
 * screen by caption or position, so covering, clipping and scrolling affect them as they would a
 * player's touch. Layout tests compare exact positions, measured from the bottom left with y
 * pointing up.
 */
#include <gmock/gmock.h>

#include "data/player/ResourceManager.h"
#include "support/FrameworkTest.h"
#include "templates/TemplateManager.h"
#include "templates/rewards/RewardMailTemplate.h"
#include "ui/kit/Button.h"
#include "ui/kit/Gauge.h"
#include "ui/kit/Image.h"
#include "ui/kit/InventoryRoom.h"
#include "ui/kit/PriceTag.h"
#include "ui/kit/RewardLine.h"
#include "ui/kit/ScrollList.h"
#include "ui/kit/TabRow.h"
#include "ui/kit/TableLayer.h"
#include "ui/kit/Window.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by all tests here: m_frame is the window's content node, and m_chosen collects, in order,
// the indices that buttons and tabs report.
class Kit : public FrameworkTest {
protected:
    Kit() {
        enter(SceneType::Inventory);
        m_frame = kit::window(open(kFirstPopup), "Longhouse", "ui_nonpack/advice_icon_book.png");
    }

    /// Four and a half rows show, each with a button that notes its index.
    kit::ScrollList* addList(int rows) {
        auto* list = kit::list(m_frame, {15, 60, 445, 200}, {.cell = {445, 44}});
        fill(*list, rows);
        return list;
    }

    void fill(kit::ScrollList& list, int rows) {
        // Row numbers are captured by value because the callbacks run long after fill has
        // returned. Calling this again on the same list replaces its rows.
        list.fill(rows, [this](Node* cell, int row) {
            kit::label(cell, fmt::format("Row {}", row), {.at = {10, 22}, .anchor = anchor::kLeft});
            kit::button(cell, kit::kSmallConfirmButton, fmt::format("Take {}", row), {400, 22},
                        [this, row] { m_chosen.push_back(row); });
        });
    }

    Node* m_frame = nullptr;
    std::vector<int> m_chosen;
};

TEST_F(Kit, ButtonsAndListsRestWhileTheirPopupIsCovered) {
    kit::ScrollList* list = addList(20);
    const Vec2 top = list->getContentOffset();
    open(kSecondPopup);
    // The second popup covers the list, so neither the tap nor the drag may reach it, even though
    // both are aimed at places where it lies.
    tapOn("Take 0");
    drag({200, 100}, {200, 200});
    EXPECT_THAT(m_chosen, IsEmpty());
    EXPECT_EQ(list->getContentOffset(), top);

    pressKey(KeyCode::Back);
    tapOn("Take 0");
    EXPECT_THAT(m_chosen, ElementsAre(0));
    // This point lies in the window's upper right corner, and tapping it must close the popup.
    tap(m_frame->convertToWorldSpace({452, 298}));
    EXPECT_TRUE(popups().isEmpty());
}

TEST_F(Kit, AButtonInAListScrollsItAndCannotBePressedOutOfSight) {
    kit::ScrollList* list = addList(20);
    const Vec2 top = list->getContentOffset();
    // Rows are 44 high and the list shows 200, so row 5 begins 220 below the top and is out of
    // sight. Its button exists but must not react.
    tapOn("Take 5");

    const Vec2 start = findLabel("Take 3")->getWorldBoundingBox().center();
    // The drag starts on a button. Once it moves, it has to count as scrolling and no longer as a
    // press, so nothing is chosen.
    drag(start, start + Vec2{0, 40});
    EXPECT_GT(list->getContentOffset().y, top.y);
    EXPECT_THAT(m_chosen, IsEmpty());

    runFor(3);
    // Two rows take 88 of the 200 points, so the shorter content must come back into view after
    // the scrolling for this tap to land.
    fill(*list, 2);
    tapOn("Take 1");
    EXPECT_THAT(m_chosen, ElementsAre(1));
}

TEST_F(Kit, ARefilledListStaysWhereItWas) {
    kit::ScrollList* list = addList(20);
    // The list's top edge is at 60 + 200 = 260 in the frame, so y = 250 falls in the topmost
    // visible row. Adding 30 gives 280, which is above the list, where no cell may be found even
    // though rows scrolled out of sight lie there.
    const Vec2 topRow = m_frame->convertToWorldSpace({100, 250});
    EXPECT_EQ(list->findCellAt(topRow), 0);
    list->scrollToCell(7);
    fill(*list, 30);
    EXPECT_EQ(list->findCellAt(topRow), 7);
    EXPECT_EQ(list->findCellAt(topRow + Vec2{0, 30}), std::nullopt);
}

TEST_F(Kit, AHorizontalGridFillsColumnByColumn) {
    auto* grid = kit::list(m_frame, {0, 0, 200, 100}, {.cell = {80, 50}, .across = 2, .horizontal = true});
    grid->fill(std::vector{10, 11, 12, 13, 14}, [](Node* cell, int tag) { cell->setTag(tag); });
    // Five cells, two to a column, need three columns: 3 × 80 = 240 wide and 2 × 50 = 100 high.
    // Cell 1 sits below cell 0 at y = 0, and cell 4 begins the third column at x = 160, in its
    // upper place.
    EXPECT_EQ(grid->getContainerSize(), Size(240, 100));
    EXPECT_EQ(grid->getCell(1)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(grid->getCell(4)->getPosition(), Vec2(160, 50));
    EXPECT_EQ(grid->getCell(4)->getTag(), 14);
}

TEST_F(Kit, ALeadLeavesRoomBeforeTheFirstCellInEitherDirection) {
    auto* rows = kit::list(m_frame, {0, 0, 200, 100}, {.cell = {200, 40}, .lead = 10});
    rows->fill(2, [](Node*, int) {});
    // Two rows of 40 and the lead of 10 make 90. Cell 0 spans 40 to 80, which leaves the lead
    // above it.
    EXPECT_EQ(rows->getContainerSize(), Size(200, 90));
    EXPECT_EQ(rows->getCell(0)->getPosition(), Vec2(0, 40));
    EXPECT_EQ(rows->getCell(1)->getPosition(), Vec2(0, 0));
    // The list opens at its top, lead and all.
    EXPECT_EQ(rows->getContentOffset(), Vec2(0, 10));

    auto* columns = kit::list(m_frame, {0, 0, 100, 50}, {.cell = {40, 50}, .horizontal = true, .lead = 10});
    columns->fill(3, [](Node*, int) {});
    // Sideways the lead comes on the left: 10 + 3 × 40 = 130, and cell 2 starts at 10 + 2 × 40 =
    // 90.
    EXPECT_EQ(columns->getContainerSize(), Size(130, 50));
    EXPECT_EQ(columns->getCell(0)->getPosition(), Vec2(10, 0));
    EXPECT_EQ(columns->getCell(2)->getPosition(), Vec2(90, 0));
}

/// Rows that name their record, in a table of 100 × 90 with rows of 30.
class RecordTable : public kit::TableLayer {
public:
    void initTable(int count) { buildTable(count, {100, 90}, {20, 40}); }
    Size cellSizeForTable() const override { return {100, 30}; }

    TableViewCell* tableCellAtIndex(TableView& table, int index) override {
        // A dequeued row still carries the label of the record it showed before, so its children
        // are removed before the new label goes in. A new row is made only when there is none to
        // reuse.
        auto* row = table.dequeueCell();
        if (!row) row = make<TableViewCell>();
        row->removeAllChildren();
        kit::label(row, fmt::format("Record {}", dataIndexOf(index)), {.at = {50, 15}});
        return row;
    }

    // Touches go through dataIndexOf just as the captions do, so the number noted is the one the
    // row displays.
    void tableCellTouched(TableViewCell& cell) override { touched.push_back(dataIndexOf(cell.getIndex())); }

    std::vector<int> touched;
};

TEST_F(Kit, ATableLayerShowsItsFirstRecordOnTopAndTellsWhichWasTouched) {
    auto* table = m_frame->addChild(make<RecordTable>());
    table->initTable(5);
    TableView* view = table->getTableView();
    EXPECT_EQ(view->getPosition(), Vec2(20, 40));
    EXPECT_GT(findLabel("Record 0")->getWorldBoundingBox().minY(), findLabel("Record 2")->getWorldBoundingBox().maxY());
    // The table is 90 high and shows three rows of 30, so no row has been made for record 4.
    EXPECT_EQ(findLabel("Record 4"), nullptr);

    tapOn("Record 1");
    EXPECT_THAT(table->touched, ElementsAre(1));

    // A second build takes the place of the first table.
    table->initTable(2);
    EXPECT_EQ(table->getChildrenCount(), 1u);
    EXPECT_EQ(table->numberOfCellsInTableView(), 2);
    tapOn("Record 0");
    EXPECT_THAT(table->touched, ElementsAre(1, 0));
}

TEST_F(Kit, OnlyAnotherTabCanBeChosen) {
    auto* tabs = kit::tabRow(m_frame, kit::kWindowTab, {"Heroes", "Equipment and more"}, {277, 290}, {80, 0},
                             [this](int tab) { m_chosen.push_back(tab); });
    // Heroes is chosen from the start, so the first tap reports nothing, and neither does the
    // second one on Equipment. That leaves 1 and then 0. The later select(1) from code must not
    // call back either.
    for (const char* caption : {"Heroes", "Equipment", "Equipment", "Heroes"}) tapOn(caption);
    tabs->select(1);
    EXPECT_THAT(m_chosen, ElementsAre(1, 0));
    EXPECT_LT(findLabel("Equipment")->getContentWidth(), tabs->getTab(1)->getContentWidth());

    addList(20);
    kit::priceTag(m_frame, ResourceType::Gold, 12500, {.at = {237, 35}, .size = 14});
    saveScreenshot("framework_kit");
}

TEST_F(Kit, ALongCaptionShrinksClearOfItsButtonsRivets) {
    // The rivets of a wide button reach 6 points in from either end; these captions overflow the narrower faces.
    constexpr float kRivets = 6;
    for (const kit::ButtonLook& look : {kit::kPlainButton, kit::kConfirmButton, kit::kMediumButton, kit::kWideButton}) {
        for (const char* text : {"Load Account", "Community", "Report a Bug"}) {
            // The buttons pile up in one place, which does no harm because each is measured
            // through its own pointer and none is tapped.
            const kit::Button* button = kit::button(m_frame, look, text, {240, 150}, {});
            const Rect face = button->getWorldBoundingBox();
            const Rect caption = button->getCaption()->getWorldBoundingBox();
            EXPECT_GE(caption.minX() - face.minX(), kRivets) << look.image << " " << text;
            EXPECT_GE(face.maxX() - caption.maxX(), kRivets) << look.image << " " << text;
        }
    }
}

TEST_F(Kit, AGaugeIsCutToItsShareAndNeverPastItsEnds) {
    auto* gauge = kit::gauge(m_frame, "", kit::kWideButton.image, {100, 100});
    // The full bar is 128 wide, so 1 of 4 gives 32. An amount above the total stops at 128, a
    // negative one at 0, and a total of 0 gives an empty bar instead of a division by zero.
    for (const auto& [amount, total, width] : {std::tuple{1, 4, 32}, {9, 4, 128}, {-1, 4, 0}, {1, 0, 0}}) {
        gauge->set(amount, total);
        EXPECT_EQ(gauge->getBar()->getContentWidth(), width);
    }
    // The last case left the gauge empty, so after half a second of running towards full it should
    // stand near one half.
    gauge->runTo(1, 1);
    runFor(0.5f);
    EXPECT_NEAR(gauge->getRatio(), 0.5, 0.05);
}

TEST_F(Kit, APriceIsRedWhileThePlayerIsShort) {
    // Both tags ask for the same gold color, but only the price compares its amount with what the
    // player owns. Owning exactly 100 is enough to turn it back.
    const auto* price = kit::priceTag(m_frame, ResourceType::Gold, 100, {.color = palette::kGold});
    const auto* reward = kit::amountTag(m_frame, ResourceType::Gold, 100, {.color = palette::kGold});
    step();
    EXPECT_EQ(price->getLabel()->getColor(), palette::kRed);
    EXPECT_EQ(reward->getLabel()->getColor(), palette::kGold);
    ResourceManager::getInstance()->SetResource(ResourceType::Gold, 100);
    step();
    EXPECT_EQ(price->getLabel()->getColor(), palette::kGold);
}

TEST_F(Kit, AHeroInARewardLineShowsItsSmallPortrait) {
    constexpr int kHeroAndDiamonds = 401900004;
    const RewardMailTemplate* mail = TemplateManager::sharedTemplateManager()->findRewardMailTemplate(kHeroAndDiamonds);
    ASSERT_NE(mail, nullptr);
    // Pins the data this test relies on. If the table's first item changes category, the test
    // stops here instead of checking some other kind of picture.
    ASSERT_EQ(mail->items[0].category, 11);
    Node* line = m_frame->addChild(kit::rewardMailLine(*mail, 10));
    line->setPosition(60, 150);
    step();
    saveScreenshot("reward-line-hero");
    ASSERT_FALSE(line->getChildren().empty());
    const auto* portrait = dynamic_cast<const Sprite*>(line->getChildren().front());
    ASSERT_NE(portrait, nullptr);
    EXPECT_GT(portrait->getContentWidth(), 0);
    // A picture that could not be found would be logged as missing, so an empty log shows that the
    // portrait was really there.
    EXPECT_THAT(logged(LogLevel::Missing), IsEmpty());
}

TEST_F(Kit, AFullInventoryOffersMoreRoom) {
    constexpr int kGoldItem = 160601001;
    // Gold takes no inventory place, so even a huge amount passes. The same number of units does
    // not fit, and that check also opens the question which the OK below answers.
    EXPECT_TRUE(kit::checkRoomFor(kGoldItem, 100000));
    EXPECT_FALSE(kit::checkRoomForUnits(100000));
    settle();
    tapOn("OK");
    EXPECT_TRUE(popups().isOpenPopup(PopupType::ConfirmExtendUnitInventory));
}

}  // namespace
