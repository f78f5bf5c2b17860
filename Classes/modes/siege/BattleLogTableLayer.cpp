#include "modes/siege/BattleLogTableLayer.h"

#include "modes/siege/BattleLogTableViewCell.h"

using namespace engine;

BattleLogTableLayer* BattleLogTableLayer::create() {
    return make<BattleLogTableLayer>();
}

void BattleLogTableLayer::initTable(int type, int count) {
    m_type = type;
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
    m_tableView->setPosition(0, 0);
    m_tableView->reloadData();
}

TableViewCell* BattleLogTableLayer::tableCellAtIndex(TableView& table, int index) {
    auto* cell = table.dequeueCell<BattleLogTableViewCell>();
    if (!cell) cell = make<BattleLogTableViewCell>();
    cell->refreshCell(m_type, index);
    return cell;
}
