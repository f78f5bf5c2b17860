#include "social/guild/GuildInfoTableLayer.h"

#include "social/guild/GuildInfoScrollViewCell.h"
#include "social/guild/PopupGuildInfoWindow.h"

using namespace engine;

void GuildInfoTableLayer::initTable(int count) {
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
    m_tableView->setPosition(0, 0);
    m_tableView->reloadData();
}

TableViewCell* GuildInfoTableLayer::tableCellAtIndex(TableView& table, int index) {
    const int member = m_count - 1 - index;
    if (auto* recycled = table.dequeueCell<GuildInfoScrollViewCell>()) {
        recycled->refreshCell(member);
        return recycled;
    }
    return GuildInfoScrollViewCell::create(member);
}

void GuildInfoTableLayer::tableCellTouched(TableViewCell& cell) {
    if (auto* row = dynamic_cast<GuildInfoScrollViewCell*>(&cell)) row->onTouched(m_count - 1 - cell.getIndex());
}

void GuildInfoTableLayer::setTouchRect(const Rect& worldRect) {
    if (m_tableView) m_tableView->setTouchRect(worldRect);
}

void GuildInfoTableLayer::enableTable() {
    if (m_tableView) m_tableView->setTouchEnabled(true);
}

void GuildInfoTableLayer::disableTable() {
    if (m_tableView) m_tableView->setTouchEnabled(false);
}

void GuildInfoTableLayer::onExit() {
    g_pGuildInfoSelected = nullptr;
    g_SelectedIndex = -1;
    Layer::onExit();
}
