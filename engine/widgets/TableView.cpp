#include "engine/widgets/TableView.h"

#include <algorithm>

namespace engine {

TableView::TableView(Size viewSize, DataSource source) : ScrollView(viewSize), m_source(std::move(source)) {
    setDirection(Direction::Vertical);
}

void TableView::reloadData() {
    for (auto cell = m_cells.begin(); cell != m_cells.end();) cell = retireCell(cell);
    const float belowTop = getContentOffset().y - getMinOffset().y;

    m_count = m_source.cellSizeForTable.height > 0 ? std::max(m_source.numberOfCellsInTableView(), 0) : 0;
    setContainerSize({getViewSize().width, m_source.cellSizeForTable.height * static_cast<float>(m_count)});
    setContentOffset(clampOffset({0, getMinOffset().y + belowTop}));
    showCellsInView();
}

void TableView::updateCellAtIndex(int index) {
    const auto cell = m_cells.find(index);
    if (cell == m_cells.end()) return;
    retireCell(cell);
    addCell(index);
}

TableViewCell* TableView::getCellAtIndex(int index) const {
    const auto cell = m_cells.find(index);
    return cell != m_cells.end() ? cell->second.get() : nullptr;
}

std::vector<TableViewCell*> TableView::getVisibleCells() const {
    std::vector<TableViewCell*> cells;
    for (const auto& [index, cell] : m_cells) cells.push_back(cell);
    return cells;
}

void TableView::showCellsInView() {
    if (m_count == 0) return;
    const float rowHeight = m_source.cellSizeForTable.height;
    const float bottom = -getContentOffset().y;
    const int first = std::max(static_cast<int>(std::floor(bottom / rowHeight)), 0);
    const int end = std::min(static_cast<int>(std::ceil((bottom + getViewSize().height) / rowHeight)), m_count);

    for (auto cell = m_cells.begin(); cell != m_cells.end();) {
        cell = cell->first >= first && cell->first < end ? std::next(cell) : retireCell(cell);
    }
    for (int index = first; index < end; ++index) {
        if (!m_cells.contains(index)) addCell(index);
    }

    // A source that never asks for spare cells must not make them pile up.
    const auto screenful = static_cast<size_t>(getViewSize().height / rowHeight) + 2;
    if (m_spareCells.size() > screenful) m_spareCells.resize(screenful);
}

void TableView::addCell(int index) {
    TableViewCell* cell = m_source.tableCellAtIndex(*this, index);
    if (!cell) return;
    cell->m_index = index;
    cell->setContentSize(m_source.cellSizeForTable);
    cell->setPosition(0, m_source.cellSizeForTable.height * static_cast<float>(index));
    m_cells[index] = addChild(cell);
}

TableView::Cells::iterator TableView::retireCell(Cells::iterator cell) {
    TableViewCell* retired = m_spareCells.emplace_back(cell->second);
    retired->m_index = TableViewCell::kNoIndex;
    // Without clean-up: its menus and timers are to work again when it is reused.
    retired->removeFromParent(false);
    return m_cells.erase(cell);
}

TableViewCell* TableView::takeSpareCell() {
    if (m_spareCells.empty()) return nullptr;
    TableViewCell* cell = m_spareCells.back();
    holdUntilFrameEnd(cell);
    m_spareCells.pop_back();
    return cell;
}

void TableView::onTapped(Vec2 worldPoint) {
    if (m_count == 0 || !m_source.tableCellTouched) return;
    const float row = getContainer()->convertToNodeSpace(worldPoint).y / m_source.cellSizeForTable.height;
    const RefPtr<TableViewCell> cell = getCellAtIndex(static_cast<int>(std::floor(row)));
    if (cell) m_source.tableCellTouched(*cell);
}

}  // namespace engine
