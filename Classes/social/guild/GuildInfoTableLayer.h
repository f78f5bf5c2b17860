// The member list of a guild's page as an engine table, the first member at the top. A touched row selects its
// member for the community box.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class GuildInfoTableLayer : public engine::Layer {
public:
    static constexpr engine::Size kViewSize{218, 243};
    static constexpr engine::Size kCellSize{215, 42};

    void initTable(int count);
    /// Touches that begin outside this world rectangle do not reach the table.
    void setTouchRect(const engine::Rect& worldRect);
    void enableTable();
    void disableTable();

    int numberOfCellsInTableView() const { return m_count; }
    engine::Size cellSizeForTable() const { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index);
    void tableCellTouched(engine::TableViewCell& cell);
    void scrollViewDidScroll() {}
    void scrollViewDidZoom() {}

    engine::TableView* getTableView() const { return m_tableView; }

protected:
    /// The selection dies with the rows that show it.
    void onExit() override;

private:
    int m_count = 0;
    engine::TableView* m_tableView = nullptr;
};
