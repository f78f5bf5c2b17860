// A vertical list of equal rows that builds only the cells in view and reuses those that scroll out of it. Cells are
// numbered from the bottom, so the last one is the top row.
#pragma once

#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace engine {

/// A row: the table sizes it and places it by its lower-left corner.
class TableViewCell : public Node {
public:
    static constexpr int kNoIndex = -1;

    int getIndex() const { return m_index; }

private:
    friend class TableView;

    int m_index = kNoIndex;
};

class TableView : public ScrollView {
public:
    struct DataSource {
        std::function<int()> numberOfCellsInTableView;
        Size cellSizeForTable;
        /// Fills the cell that `dequeueCell` answers, or a new one when that is null.
        std::function<TableViewCell*(TableView& table, int index)> tableCellAtIndex;
        /// A tap without a drag. May be left empty.
        std::function<void(TableViewCell& cell)> tableCellTouched;
    };

    /// Empty until `reloadData`.
    TableView(Size viewSize, DataSource source);

    /// Asks for the count and the cells in view afresh. It starts at the top, and later keeps its distance from there.
    void reloadData();
    void updateCellAtIndex(int index);

    /// A cell that has left the view, or null when there is none of that kind.
    template <class Cell = TableViewCell>
    Cell* dequeueCell() {
        return dynamic_cast<Cell*>(takeSpareCell());
    }

    /// Null unless that cell is in view.
    TableViewCell* getCellAtIndex(int index) const;
    std::vector<TableViewCell*> getVisibleCells() const;

protected:
    void onScrolled() override { showCellsInView(); }
    void onTapped(Vec2 worldPoint) override;

private:
    using Cells = std::map<int, RefPtr<TableViewCell>>;

    void showCellsInView();
    void addCell(int index);
    Cells::iterator retireCell(Cells::iterator cell);
    TableViewCell* takeSpareCell();

    DataSource m_source;
    int m_count = 0;
    Cells m_cells;
    std::vector<RefPtr<TableViewCell>> m_spareCells;
};

}  // namespace engine
