/*
 * Shows one guild list in a scrolling table; the kind given at construction picks the view size,
 * the row size, the row class and what a touch does. initTable builds the table, which then asks
 * tableCellAtIndex for cells and gets a reused row or a fresh one. Reused ranking rows also drive
 * the paging through turnPage, which requests the neighbouring page. The weekly flag and the
 * selected row live in globals outside the class, so the constructor resets the first and onExit
 * the second.
 */
#include "social/guild/GuildTableLayer.h"

#include "data/social/GuildDataManager.h"
#include "engine/core/Log.h"
#include "foundation/vocabulary/Command.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "social/guild/GuildScrollViewCell_GuildInfo.h"
#include "social/guild/GuildScrollViewCell_GuildSearch.h"
#include "social/guild/GuildScrollViewCell_JoinRequestnfo.h"
#include "social/guild/GuildScrollViewCell_MemberInfo.h"
#include "social/guild/GuildScrollViewCell_RankingInfo.h"

using namespace engine;

namespace {

struct Kind {
    Size view;
    Size row;
};

// A kind without a case, such as None, gets zero sizes here and no row from makeRow, so a new kind
// needs an entry in both switches.
Kind kindOf(GuildTableType type) {
    switch (type) {
        case GuildTableType::GuildList: return {{435, 170}, {432, 42}};
        case GuildTableType::Members: return {{218, 243}, {215, 46}};
        case GuildTableType::MasterMembers: return {{218, 212}, {215, 46}};
        case GuildTableType::JoinRequests: return {{218, 212}, {215, 46}};
        // A ranking row's contents reach further than its width; only its height places the rows.
        case GuildTableType::Ranking: return {{435, 200}, {215, 42}};
        case GuildTableType::Search: return {{435, 170}, {432, 42}};
        default: return {};
    }
}

}  // namespace

// The weekly flag is global, so a new table of any kind turns it off; a weekly ranking has to turn
// it on again through initTable.
GuildTableLayer::GuildTableLayer(GuildTableType type) : m_type(type) {
    g_rankingTypeWeekly = false;
}

// Rounds up: 41 guilds at 20 a page make 2 full pages and a rest of 1, so 3 pages, while 40 make
// exactly 2. A total of 0 gives 0 pages, which leaves turnPage nothing to go forward to.
int GuildTableLayer::getPageCount(int total, int pageSize) {
    if (pageSize < 1) return 1;
    return total / pageSize + (total % pageSize > 0 ? 1 : 0);
}

// The flag is set before the table is built, so rows made during the build already find the right
// span, and turnPage later requests the same one.
void GuildTableLayer::initTable(int rowCount, bool weekly) {
    if (m_type == GuildTableType::Ranking) g_rankingTypeWeekly = weekly;
    buildTable(rowCount, kindOf(m_type).view);
}

Size GuildTableLayer::cellSizeForTable() const {
    return kindOf(m_type).row;
}

// Both the table's scrolling and the rows in view are switched off, since the rows are told
// separately from the table.
void GuildTableLayer::setDisable() {
    if (!getTableView()) return;
    getTableView()->setTouchEnabled(false);
    forEachRowInView<GuildScrollViewCell>([](auto& row) { row.setDisable(); });
}

void GuildTableLayer::setEnable() {
    if (!getTableView()) return;
    getTableView()->setTouchEnabled(true);
    forEachRowInView<GuildScrollViewCell>([](auto& row) { row.setEnable(); });
}

void GuildTableLayer::refreshGuildSearch() {
    if (m_type != GuildTableType::Search) return;
    forEachRowInView<GuildScrollViewCell_GuildSearch>([](auto& row) { row.refreshLayer(); });
}

// The row count goes to each row's constructor; the ranking row, for one, keeps it in g_tableSize.
GuildScrollViewCell* GuildTableLayer::makeRow() const {
    const int rows = numberOfCellsInTableView();
    switch (m_type) {
        case GuildTableType::GuildList: return make<GuildScrollViewCell_GuildInfo>(rows);
        case GuildTableType::Members:
        case GuildTableType::MasterMembers: return make<GuildScrollViewCell_MemberInfo>(rows);
        case GuildTableType::JoinRequests: return make<GuildScrollViewCell_JoinRequestnfo>(rows);
        case GuildTableType::Ranking: return make<GuildScrollViewCell_RankingInfo>(rows);
        case GuildTableType::Search: return make<GuildScrollViewCell_GuildSearch>(rows);
        default: return nullptr;
    }
}

void GuildTableLayer::turnPage(int dataIndex) {
    // One page at a time: its reply brings a table of its own, and a drag that goes on meanwhile, past the end once
    // more, must not ask for the page after it.
    if (m_type != GuildTableType::Ranking || m_pageAsked || !getTableView()->isDragging()) return;
    const GuildDataManager* guilds = GuildDataManager::sharedGuildDataManager();
    const int pages = getPageCount(guilds->getGuildListTotalCount(), guilds->getGuildListPageSize());
    const int shown = m_page;
    // With 20 rows on page 1 of 3, reaching index 19 asks for page 2; on page 2, index 0 asks for
    // page 1. A table with a single row meets both tests, and the next page wins if there is one.
    if (dataIndex >= numberOfCellsInTableView() - 1 && m_page < pages) {
        ++m_page;
    } else if (dataIndex <= 0 && m_page > 1) {
        --m_page;
    } else {
        return;
    }
    m_pageAsked = true;
    m_pageShown = shown;
    // Refused, the page asked for never comes: the rows are still those of the page shown.
    onRefusal(this, Command::GuildList, [this] {
        if (!m_pageAsked) return;
        m_page = m_pageShown;
        m_pageAsked = false;
    });
    NetworkManager::sharedNetworkManager()->requestGuildList(m_page, g_rankingTypeWeekly);
}

TableViewCell* GuildTableLayer::tableCellAtIndex(TableView& table, int index) {
    const int dataIndex = dataIndexOf(index);
    // Only a reused row can turn the page: fresh rows appear while the table is first filled, when
    // nobody has scrolled to an end yet.
    if (auto* reused = table.dequeueCell<GuildScrollViewCell>()) {
        turnPage(dataIndex);
        reused->refreshCell(dataIndex, m_page);
        return reused;
    }
    GuildScrollViewCell* row = makeRow();
    if (!check(row, "cell 이 생성되지 않으면 안된다!!")) return nullptr;
    row->create(dataIndex);
    return row;
}

void GuildTableLayer::tableCellTouched(TableViewCell& cell) {
    // Recorded for every kind and before the row reacts, so whatever onTouched opens can read
    // which list the touch came from.
    GuildDataManager::sharedGuildDataManager()->setGuildTableType(static_cast<int>(m_type));
    const int dataIndex = dataIndexOf(cell.getIndex());
    switch (m_type) {
        case GuildTableType::Members:
        case GuildTableType::MasterMembers:
            if (auto* row = dynamic_cast<GuildScrollViewCell_MemberInfo*>(&cell)) row->onTouched(dataIndex);
            break;
        case GuildTableType::JoinRequests:
            if (auto* row = dynamic_cast<GuildScrollViewCell_JoinRequestnfo*>(&cell)) row->onTouched(dataIndex);
            break;
        default: break;
    }
}

void GuildTableLayer::onExit() {
    // The rows go with the table, and their highlight and selection with them.
    g_pSpriteSelected = nullptr;
    g_selectedIndex = -1;
    Layer::onExit();
}
