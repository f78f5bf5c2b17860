#include "social/guild/GuildBuffManageTableLayer.h"

#include "social/guild/GuildBuffManageScrollViewCell.h"

using namespace engine;

void GuildBuffManageTableLayer::initTable(int count) {
    m_count = count;
    removeAndClear(m_tableView);
    m_tableView = addChild(make<TableView>(
        kViewSize,
        TableView::DataSource{
            .numberOfCellsInTableView = [this] { return numberOfCellsInTableView(); },
            .cellSizeForTable = cellSizeForTable(),
            .tableCellAtIndex = [this](TableView& table, int index) { return tableCellAtIndex(table, index); },
            .tableCellTouched = [this](TableViewCell& cell) { tableCellTouched(cell); },
        }));
    m_tableView->scrollViewDidScroll = [this] { scrollViewDidScroll(); };
    m_tableView->scrollViewDidZoom = [this] { scrollViewDidZoom(); };
    m_tableView->setDirection(ScrollView::Direction::Vertical);
    m_tableView->reloadData();
    m_tableView->setTouchEnabled(false);
}

TableViewCell* GuildBuffManageTableLayer::tableCellAtIndex(TableView& table, int index) {
    // Rows keep what they were built with; a purchase builds a new table.
    if (auto* kept = table.dequeueCell<GuildBuffManageScrollViewCell>()) return kept;
    return GuildBuffManageScrollViewCell::create(m_count - 1 - index);
}

void GuildBuffManageTableLayer::enableMenu() {
    if (!m_tableView) return;
    for (TableViewCell* cell : m_tableView->getVisibleCells()) {
        if (auto* row = dynamic_cast<GuildBuffManageScrollViewCell*>(cell)) row->enableMenu();
    }
}

void GuildBuffManageTableLayer::disableMenu() {
    if (!m_tableView) return;
    for (TableViewCell* cell : m_tableView->getVisibleCells()) {
        if (auto* row = dynamic_cast<GuildBuffManageScrollViewCell*>(cell)) row->disableMenu();
    }
}

void GuildBuffManageTableLayer::update(float dt) {
    if (!m_tableView) return;
    for (TableViewCell* cell : m_tableView->getVisibleCells()) {
        if (auto* row = dynamic_cast<GuildBuffManageScrollViewCell*>(cell)) row->update(dt);
    }
}
