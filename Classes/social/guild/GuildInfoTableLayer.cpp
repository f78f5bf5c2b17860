/*
 * Supplies the member table with rows and passes touches on to them. Drawing and touching both
 * turn the table's index into a member through dataIndexOf, so that a touch reaches the member
 * that the row shows.
 */
#include "social/guild/GuildInfoTableLayer.h"

#include "social/guild/GuildInfoScrollViewCell.h"
#include "social/guild/PopupGuildInfoWindow.h"

using namespace engine;

void GuildInfoTableLayer::initTable(int count) {
    buildTable(count, kViewSize);
}

TableViewCell* GuildInfoTableLayer::tableCellAtIndex(TableView& table, int index) {
    const int member = dataIndexOf(index);
    if (auto* recycled = table.dequeueCell<GuildInfoScrollViewCell>()) {
        recycled->refreshCell(member);
        return recycled;
    }
    return GuildInfoScrollViewCell::create(member);
}

void GuildInfoTableLayer::tableCellTouched(TableViewCell& cell) {
    if (auto* row = dynamic_cast<GuildInfoScrollViewCell*>(&cell)) row->onTouched(dataIndexOf(cell.getIndex()));
}

void GuildInfoTableLayer::enableTable() {
    // Until the table is built there is nothing to switch.
    if (getTableView()) getTableView()->setTouchEnabled(true);
}

void GuildInfoTableLayer::disableTable() {
    if (getTableView()) getTableView()->setTouchEnabled(false);
}

void GuildInfoTableLayer::onExit() {
    // The pointer leads to a sprite inside a row and must not outlive it. The index goes too, or
    // the next list would light up the member at the same place.
    g_pGuildInfoSelected = nullptr;
    g_SelectedIndex = -1;
    Layer::onExit();
}
