/*
 * Fills the attack table by refreshing a spare cell, or making one when none is free.
 */
#include "modes/siege/AttackAlramTableLayer.h"

#include "modes/siege/AttackAlramTableViewCell.h"

using namespace engine;

AttackAlramTableLayer* AttackAlramTableLayer::create() {
    return make<AttackAlramTableLayer>();
}

void AttackAlramTableLayer::initTable(int count) {
    buildTable(count, kViewSize, {0, 65});
}

TableViewCell* AttackAlramTableLayer::tableCellAtIndex(TableView& table, int index) {
    if (auto* cell = table.dequeueCell<AttackAlramTableViewCell>()) {
        cell->refreshCell(index);
        return cell;
    }
    // Null when the index has no attack.
    return AttackAlramTableViewCell::create(index);
}
