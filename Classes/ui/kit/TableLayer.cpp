/*
 * Creates an engine table whose data source calls back into the layer, so that a subclass supplies
 * the rows through its overrides.
 */
#include "ui/kit/TableLayer.h"

using namespace engine;

namespace kit {

void TableLayer::buildTable(int rowCount, Size viewSize, Vec2 at) {
    m_rowCount = rowCount;
    removeAndClear(m_tableView);
    // The cell size is read once here, while the row count is read anew at each call, so a changed
    // size needs another buildTable.
    m_tableView = addChild(make<TableView>(
        viewSize,
        TableView::DataSource{
            .numberOfCellsInTableView = [this] { return m_rowCount; },
            .cellSizeForTable = cellSizeForTable(),
            .tableCellAtIndex = [this](TableView& table, int index) { return tableCellAtIndex(table, index); },
            .tableCellTouched = [this](TableViewCell& cell) { tableCellTouched(cell); },
        }));
    m_tableView->setDirection(ScrollView::Direction::Vertical);
    m_tableView->setPosition(at);
    m_tableView->reloadData();
}

// Reaches the current table alone: without one it does nothing, and a rebuilt table does not take
// the rectangle over.
void TableLayer::setTouchRect(const Rect& worldRect) {
    if (m_tableView) m_tableView->setTouchRect(worldRect);
}

}  // namespace kit
