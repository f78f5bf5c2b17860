#include "modes/siege/AttackAlramTableLayer.h"

#include "modes/siege/AttackAlramTableViewCell.h"

using namespace engine;

AttackAlramTableLayer* AttackAlramTableLayer::create() {
    return make<AttackAlramTableLayer>();
}

void AttackAlramTableLayer::initTable(int count) {
    m_count = count;
    removeAndClear(m_tableView);
    m_tableView = addChild(make<TableView>(
        kViewSize,
        TableView::DataSource{
            .numberOfCellsInTableView = [this] { return m_count; },
            .cellSizeForTable = kCellSize,
            .tableCellAtIndex = [this](TableView& table, int index) { return tableCellAtIndex(table, index); },
        }));
    m_tableView->setDirection(ScrollView::Direction::Vertical);
    m_tableView->setPosition(0, 65);
    m_tableView->reloadData();
}

TableViewCell* AttackAlramTableLayer::tableCellAtIndex(TableView& table, int index) {
    if (auto* cell = table.dequeueCell<AttackAlramTableViewCell>()) {
        cell->refreshCell(index);
        return cell;
    }
    return AttackAlramTableViewCell::create(index);
}
