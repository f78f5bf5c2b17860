// Every list of the guild window in one table, whose kind decides the rows, their size and what a touch on a row
// does. The first record is the top row. The ranking asks for the next or the previous page when it is dragged past
// its last or first row.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"
#include "social/guild/GuildTableType.h"

class GuildScrollViewCell;

class GuildTableLayer : public engine::Layer {
public:
    explicit GuildTableLayer(GuildTableType type);

    void initTable(int rowCount, bool weekly);
    /// Touches that begin outside this world rectangle do not reach the table.
    void setTouchRect(const engine::Rect& worldRect);
    void setDisable();
    void setEnable();
    /// After a request that waits for the master, the search rows and the recommended guilds mark the guild asked.
    void refreshGuildSearch();

    GuildTableType getType() const { return m_type; }
    int getPage() const { return m_page; }
    /// The ranking page that the rows show, when a reply has brought another one.
    void setPage(int page) { m_page = page; }
    engine::TableView* getTableView() const { return m_tableView; }

    int numberOfCellsInTableView() const { return m_rowCount; }
    engine::Size cellSizeForTable() const;
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index);
    void tableCellTouched(engine::TableViewCell& cell);

    /// How many ranking pages there are; one when the list's page size is below 1.
    static int getPageCount(int total, int pageSize);

protected:
    void onExit() override;

private:
    GuildScrollViewCell* makeRow() const;
    void turnPage(int dataIndex);

    int m_rowCount = 0;
    engine::TableView* m_tableView = nullptr;
    GuildTableType m_type;
    int m_page = 1;
};
