// The attacks on the base as an engine table, one reused cell per visible attack. Touching and scrolling it do
// nothing more than move it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class AttackAlramTableLayer : public engine::Layer {
public:
    static constexpr engine::Size kViewSize{340, 180};
    static constexpr engine::Size kCellSize{350, 30};

    static AttackAlramTableLayer* create();

    void initTable(int count);
    engine::TableView* getTableView() const { return m_tableView; }

    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index);
    int numberOfCellsInTableView() const { return m_count; }

private:
    int m_count = 0;
    engine::TableView* m_tableView = nullptr;
};
