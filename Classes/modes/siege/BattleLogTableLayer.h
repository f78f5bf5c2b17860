// One of the base's battle logs as an engine table. Touching, scrolling and zooming it do nothing more than move it.
#pragma once

#include "ui/kit/TableLayer.h"

class BattleLogTableLayer : public kit::TableLayer {
public:
    static constexpr engine::Size kViewSize{270, 251};
    static constexpr engine::Size kCellSize{264, 116};

    static BattleLogTableLayer* create();

    void initTable(int type, int count);
    int getType() const { return m_type; }

    engine::Size cellSizeForTable() const override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index) override;

private:
    int m_type = 0;
};
