// One of the base's battle logs as an engine table. Touching, scrolling and zooming it do nothing more than move it.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

class BattleLogTableLayer : public engine::Layer {
public:
    static constexpr engine::Size kViewSize{270, 251};
    static constexpr engine::Size kCellSize{264, 116};

    static BattleLogTableLayer* create();

    void initTable(int type, int count);
    int getType() const { return m_type; }
    int numberOfCellsInTableView() const { return m_count; }
    engine::TableView* getTableView() const { return m_tableView; }

private:
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index);

    int m_type = 0;
    int m_count = 0;
    engine::TableView* m_tableView = nullptr;
};
