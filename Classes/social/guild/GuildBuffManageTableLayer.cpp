/*
 * Passes the button switches and the frame tick on to the rows in view, which do the work.
 */
#include "social/guild/GuildBuffManageTableLayer.h"

#include "social/guild/GuildBuffManageScrollViewCell.h"

using namespace engine;

void GuildBuffManageTableLayer::initTable(int count) {
    // A view 228 high holds four whole rows of 46 and 44 of the fifth.
    buildTable(count, kViewSize);
    getTableView()->setTouchEnabled(false);
}

TableViewCell* GuildBuffManageTableLayer::tableCellAtIndex(TableView& table, int index) {
    // Rows keep what they were built with; a purchase builds a new table.
    if (auto* kept = table.dequeueCell<GuildBuffManageScrollViewCell>()) return kept;
    return GuildBuffManageScrollViewCell::create(dataIndexOf(index));
}

void GuildBuffManageTableLayer::enableMenu() {
    forEachRowInView<GuildBuffManageScrollViewCell>([](auto& row) { row.enableMenu(); });
}

void GuildBuffManageTableLayer::disableMenu() {
    forEachRowInView<GuildBuffManageScrollViewCell>([](auto& row) { row.disableMenu(); });
}

// A row out of view can miss ticks: its time left comes from the end time, not from adding up dt.
void GuildBuffManageTableLayer::update(float dt) {
    forEachRowInView<GuildBuffManageScrollViewCell>([dt](auto& row) { row.update(dt); });
}
