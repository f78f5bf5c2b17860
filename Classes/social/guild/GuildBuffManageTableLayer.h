// The rows of the guild's buff shop as an engine table, the first guild level at the top. It does not scroll: what
// does not fit stays out of sight.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class GuildBuffManageTableLayer : public engine::Layer {
public:
    static constexpr engine::Size kViewSize{405, 228};
    static constexpr engine::Size kCellSize{405, 46};

    void initTable(int count);
    void enableMenu();
    void disableMenu();
    void update(float dt) override;

    int numberOfCellsInTableView() const { return m_count; }
    engine::Size cellSizeForTable() const { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index);
    void tableCellTouched(engine::TableViewCell&) {}
    void scrollViewDidScroll() {}
    void scrollViewDidZoom() {}

    engine::TableView* getTableView() const { return m_tableView; }

private:
    int m_count = 0;
    engine::TableView* m_tableView = nullptr;
};
