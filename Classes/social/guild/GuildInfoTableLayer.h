// The member list of a guild's page as an engine table, the first member at the top. A touched row selects its
// member for the community box.
#pragma once

#include "ui/kit/TableLayer.h"

class GuildInfoTableLayer : public kit::TableLayer {
public:
    static constexpr engine::Size kViewSize{218, 243};
    static constexpr engine::Size kCellSize{215, 42};

    void initTable(int count);
    void enableTable();
    void disableTable();

    engine::Size cellSizeForTable() const override { return kCellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index) override;
    void tableCellTouched(engine::TableViewCell& cell) override;

protected:
    /// The selection dies with the rows that show it.
    void onExit() override;
};
