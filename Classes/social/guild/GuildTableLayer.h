// Every list of the guild window in one table, whose kind decides the rows, their size and what a touch on a row
// does. The first record is the top row. The ranking asks for the next or the previous page when it is dragged past
// its last or first row.
#pragma once

#include "social/guild/GuildTableType.h"
#include "ui/kit/TableLayer.h"

class GuildScrollViewCell;

class GuildTableLayer : public kit::TableLayer {
public:
    explicit GuildTableLayer(GuildTableType type);

    void initTable(int rowCount, bool weekly);
    void setDisable();
    void setEnable();
    /// After a request that waits for the master, the search rows mark the guild asked.
    void refreshGuildSearch();

    GuildTableType getType() const { return m_type; }
    int getPage() const { return m_page; }
    /// The ranking page that the rows show, when a reply has brought another one.
    void setPage(int page) { m_page = page; }

    engine::Size cellSizeForTable() const override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView& table, int index) override;
    void tableCellTouched(engine::TableViewCell& cell) override;

    /// How many ranking pages there are; one when the list's page size is below 1.
    static int getPageCount(int total, int pageSize);

protected:
    void onExit() override;

private:
    GuildScrollViewCell* makeRow() const;
    void turnPage(int dataIndex);

    GuildTableType m_type;
    int m_page = 1;
    /// A page was asked for and has not come.
    bool m_pageAsked = false;
    /// The page whose rows stand while another is asked for.
    int m_pageShown = 1;
};
