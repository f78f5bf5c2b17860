// A layer whose rows stand in an engine table of its own, the first record at the top. The layer is the table's data
// source: each kind says how tall its rows are and builds or refreshes the row of a cell, and hears a tap on a row.
//
//     void PopupExampleLayer::initTable(int count) { buildTable(count, kViewSize); }
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

namespace kit {

class TableLayer : public engine::Layer {
public:
    int numberOfCellsInTableView() const { return m_rowCount; }
    virtual engine::Size cellSizeForTable() const = 0;
    /// The row of a cell: the one that the table gives back for reuse, refreshed, or a new one.
    virtual engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index) = 0;
    /// A tap on a row that did not drag the table.
    virtual void tableCellTouched(engine::TableViewCell&) {}

    engine::TableView* getTableView() const { return m_tableView; }
    /// Touches that begin outside this world rectangle do not reach the table.
    void setTouchRect(const engine::Rect& worldRect);

protected:
    /// A new vertical table of that many rows in place of the last one, its lower-left corner at `at` in the layer,
    /// with the rows in view built.
    void buildTable(int rowCount, engine::Size viewSize, engine::Vec2 at = {});

    /// The record that a cell shows: the table counts its cells from the bottom.
    int dataIndexOf(int cellIndex) const { return m_rowCount - 1 - cellIndex; }

    template <class Row, class Act>
    void forEachRowInView(Act act) const {
        if (!m_tableView) return;
        for (engine::TableViewCell* cell : m_tableView->getVisibleCells()) {
            if (auto* row = dynamic_cast<Row*>(cell)) act(*row);
        }
    }

private:
    int m_rowCount = 0;
    engine::TableView* m_tableView = nullptr;
};

}  // namespace kit
