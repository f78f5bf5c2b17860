// The attacks on the base as an engine table, one reused cell per visible attack. Touching and scrolling it do
// nothing more than move it.
#pragma once

#include "ui/kit/TableLayer.h"

class AttackAlramTableLayer : public kit::TableLayer {
public:
    static constexpr engine::Size kViewSize{340, 180};
    static constexpr engine::Size kCellSize{350, 30};

    static AttackAlramTableLayer* create();

    void initTable(int count);

    engine::Size cellSizeForTable() const override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index) override;
};
