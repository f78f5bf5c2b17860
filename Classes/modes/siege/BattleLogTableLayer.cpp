/*
 * Serves one battle log, chosen by type, through reused cells.
 */
#include "modes/siege/BattleLogTableLayer.h"

#include "modes/siege/BattleLogTableViewCell.h"

using namespace engine;

BattleLogTableLayer* BattleLogTableLayer::create() {
    return make<BattleLogTableLayer>();
}

void BattleLogTableLayer::initTable(int type, int count) {
    // Set before the build, so that a cell requested during it already reads the right log.
    m_type = type;
    buildTable(count, kViewSize);
}

TableViewCell* BattleLogTableLayer::tableCellAtIndex(TableView& table, int index) {
    auto* cell = table.dequeueCell<BattleLogTableViewCell>();
    if (!cell) cell = make<BattleLogTableViewCell>();
    cell->refreshCell(m_type, index);
    return cell;
}
