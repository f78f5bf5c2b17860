/*
 * Lays equal cells out in lines inside a scroll container and keeps the scroll position as a
 * distance from the list's start when it is refilled. The y axis points up, so the first cell sits
 * at the container's top and later rows get a smaller y. Filling and scrolling to a cell share one
 * calculation from index to position.
 */
#include "ui/kit/ScrollList.h"

#include "ui/kit/Image.h"
#include "ui/kit/TapGate.h"

using namespace engine;

namespace kit {

ScrollList::ScrollList(Size viewSize, const ListLayout& layout) : ScrollView(viewSize), m_layout(layout) {
    // At least 1, because the line and column calculations divide by it.
    m_layout.across = std::max(layout.across, 1);
    setDirection(layout.horizontal ? Direction::Horizontal : Direction::Vertical);
}

void ScrollList::fill(int count, const std::function<void(Node* cell, int index)>& build) {
    // Taken before the resize, since the start depends on the container's height. With a view 244
    // high, growing from 550 to 660 moves the start from -306 to -416, so an offset of -206, which
    // is 100 from the start, becomes -316.
    const Vec2 scrolled = getContentOffset() - getStartOffset();
    getContainer()->removeAllChildren();
    m_cells.clear();

    const Size cell = m_layout.cell;
    // Rounds up, so that a partly filled last line gets its room: 7 cells at 3 across make 3
    // lines.
    const int lines = (count + m_layout.across - 1) / m_layout.across;
    const float lead = m_layout.lead;
    setContainerSize(m_layout.horizontal ? Size{lead + cell.width * lines, getViewSize().height}
                                         : Size{getViewSize().width, lead + cell.height * lines});

    const Vec2 first = m_layout.horizontal ? Vec2{lead, getContainerSize().height - cell.height}
                                           : Vec2{0, getContainerSize().height - cell.height - lead};
    for (int index = 0; index < count; ++index) {
        m_cells.push_back(group(this, first + getDistanceOfCell(index)));
        m_cells.back()->setContentSize(cell);
        build(m_cells.back(), index);
    }
    setContentOffset(clampOffset(getStartOffset() + scrolled));
}

std::optional<int> ScrollList::findCellAt(Vec2 worldPoint) const {
    // Cells scrolled out of the view still have a place in the world, so the view is tested first.
    if (!containsWorldPoint(worldPoint)) return std::nullopt;
    for (int index = 0; index < getCellCount(); ++index) {
        if (m_cells[index]->containsWorldPoint(worldPoint)) return index;
    }
    return std::nullopt;
}

void ScrollList::scrollToCell(int index, bool animated) {
    // The first cell of a line has no distance across it, so the target moves along the scrolling
    // axis only: at 3 across, cell 7 scrolls to cell 6.
    const int firstOfLine = index - index % m_layout.across;
    setContentOffset(clampOffset(getStartOffset() - getDistanceOfCell(firstOfLine)), animated);
}

bool ScrollList::takesTouchAt(Vec2 worldPoint) const {
    return ScrollView::takesTouchAt(worldPoint) && ownerAcceptsTaps(*this);
}

Vec2 ScrollList::getStartOffset() const {
    return {0, getViewSize().height - getContainerSize().height};
}

Vec2 ScrollList::getDistanceOfCell(int index) const {
    int column = index % m_layout.across;
    int row = index / m_layout.across;
    // A horizontal list fills each column downwards before the next: at 2 across, index 5 is
    // column 2, row 1.
    if (m_layout.horizontal) std::swap(column, row);
    return {m_layout.cell.width * column, -m_layout.cell.height * row};
}

ScrollList* list(Node* parent, const Rect& view, const ListLayout& layout) {
    ScrollList* made = parent->addChild(make<ScrollList>(view.size(), layout));
    made->setPosition(view.origin());
    return made;
}

}  // namespace kit
