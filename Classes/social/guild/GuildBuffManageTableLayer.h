// The rows of the guild's buff shop as an engine table, the first guild level at the top. It does not scroll: what
// does not fit stays out of sight.
#pragma once

#include "ui/kit/TableLayer.h"

class GuildBuffManageTableLayer : public kit::TableLayer {
public:
    static constexpr engine::Size kViewSize{405, 228};
    static constexpr engine::Size kCellSize{405, 46};

    void initTable(int count);
    void enableMenu();
    void disableMenu();
    void update(float dt) override;

    engine::Size cellSizeForTable() const override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index) override;
};
