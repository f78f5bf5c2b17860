// The rankings tab: the player's own line, and all players or the player's friends, both from one reply.
#include <fmt/format.h>

#include "battle/session/GameManager.h"
#include "data/player/GameDataManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "modes/siege/PopupMultiBattleInfoWindow.h"
#include "modes/siege/SiegeRows.h"
#include "modes/siege/TierMarks.h"
#include "net/NetworkManager.h"
#include "templates/modes/WarfareTemplate.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

constexpr TextId kAllPlayers{8801};
constexpr TextId kFriends{8802};
constexpr TextId kMyRank{52657};
constexpr TextId kMe{63305};
constexpr TextId kPoints{8804};

constexpr Rect kFrame{14, 14, 446, 222};
// Used both as the height of the view and in the scroll offset of makeContainerRanking. The two
// must agree, or the first row would not start at the top edge.
constexpr float kListHeight = 215;

MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

std::string pointsText(int points) {
    return fmt::format("{}{}", UtilString::getNumberString(points), formatText(kPoints));
}

}  // namespace

// Marks the tab and sends the request, but leaves the content alone. The old content and
// m_shownTab stay until refreshPopup rebuilds, so taps on the record's rows still find the right
// battle.
void PopupMultiBattleInfoWindow::onRankingInfoTap() {
    m_tab = Tab::Ranking;
    refreshTap(m_tab);
    NetworkManager::sharedNetworkManager()->requestWarfareGetRankInfo(
        m_rankingType == RankingType::All ? RankingList::All : RankingList::Friends);
}

// Builds the whole tab on the fresh content layer: the switch between the lists, the frame, the
// player's own line and then the rows. The type chosen earlier is kept in m_rankingType, so coming
// back to this tab shows the same list.
void PopupMultiBattleInfoWindow::initRankingInfo() {
    initRankingTap();
    refreshRankingTap();
    m_tierHelp = nullptr;
    kit::nineSlice(m_contentLayer, "ui_nonpack/common_area_bg_sp9_bg.png", kFrame.size(),
                   {.at = kFrame.origin(), .anchor = anchor::kBottomLeft});

    const MyMultiBattleInfoData& mine = standings().getMyMultiBatleInfoData();
    // The player's own line needs a tier for its icon. Without one the build ends here, before the
    // line and the rows.
    if (!mine.m_tier) return;
    kit::label(m_contentLayer, kMyRank,
               {.at = {266, 251}, .size = 10, .color = palette::kTaupe, .anchor = anchor::kRight});
    auto* plate = kit::image(m_contentLayer, "ui_nonpack/multi_battleinfo_myrank_bg.png", {362, 251});
    // A player without a place, or without points, has no rank to show.
    const bool ranked = mine.m_rank >= 1 && mine.m_warfarePoint >= 1;
    kit::label(plate, ranked ? UtilString::getNumberString(mine.m_rank) : "-",
               {.at = {26, 15}, .size = 10, .color = palette::kBrown});
    auto* well = kit::image(plate, "ui_nonpack/multi_battleinfo_list_tiericon_bg.png", {.at = {57, 15}, .scale = 0.5f});
    auto* icon = kit::image(well, TierMarks::iconFile(*mine.m_tier),
                            {.at = well->getContentCenter() + Vec2{0, 3}, .scale = 0.4f});
    TierMarks::addMarks(icon, *mine.m_tier, icon->getContentHeight() / 2 - 42, 1.2f);
    const int level = GameDataManager::sharedGameDataManager()->getLevel();
    // The picture is optional: if none is returned, the line is drawn without it and the other
    // parts keep their places.
    if (Sprite* picture = ProfileImageDataManager::sharedProfileImageDataManager()->getProfileImage(level)) {
        picture->setPosition(80, 15);
        picture->setScale(GameManager::sharedGameManager()->isHD() ? 0.3f : 0.15f);
        plate->addChild(picture);
    }
    kit::label(plate, kMe, {.at = {92, 15}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kLeft});
    kit::label(plate, pointsText(mine.m_warfarePoint),
               {.at = {178, 15}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    // Fills in the rows last, through the same method that a change of list uses.
    refreshRanking();
}

void PopupMultiBattleInfoWindow::initRankingTap() {
    m_rankingTabs = kit::tabRow(m_contentLayer, kit::kRankTab, {kAllPlayers, kFriends}, {71, 249}, {94, 0},
                                [this](int type) { onTapRankingType(type); });
}

// Brings the highlight in line with m_rankingType and closes the community menu, which may belong
// to a row that is about to go.
void PopupMultiBattleInfoWindow::refreshRankingTap() {
    if (m_rankingTabs) m_rankingTabs->select(static_cast<int>(m_rankingType));
    hideCommunity();
}

void PopupMultiBattleInfoWindow::onTapRankingType(int) {
    // Both lists came with the one reply, so nothing is asked for.
    m_rankingType = m_rankingType == RankingType::All ? RankingType::Friends : RankingType::All;
    // The type has to be changed before these two calls, as both read it from the member.
    refreshRankingTap();
    refreshRanking();
}

// Rebuilds the rows alone; the tabs, the frame and the player's own line stay. The old scroll view
// takes its container and row menu with it, so those two pointers are cleared before makeList sets
// new ones.
void PopupMultiBattleInfoWindow::refreshRanking() {
    removeAndClear(m_scrollView);
    m_container = nullptr;
    m_rowsMenu = nullptr;
    makeList(Rect{18, 18, kFrame.width - 13, kListHeight});
    makeContainerRanking();
}

// The one place that picks the list for a row index, used for drawing and for taps alike. The rows
// are rebuilt whenever the type changes, so an index held by a row fits the current list.
const MultiBattleRankingData* PopupMultiBattleInfoWindow::currentRankingRow(int index) const {
    return m_rankingType == RankingType::All ? standings().getMultiBattleRankingData(index)
                                             : standings().getMultiBattleRankingData_Friend(index);
}

void PopupMultiBattleInfoWindow::makeContainerRanking() {
    const int count = m_rankingType == RankingType::All ? standings().getMultiBattleRankingDataCount()
                                                        : standings().getMultiBattleRankingDataCount_Friend();
    // 3 rows make 3 * 44 = 132. An empty list gives 0, and the view is simply left blank, without
    // the hints that the history shows.
    const float height = kRowHeight * static_cast<float>(count);
    m_scrollView->setContainerSize({m_scrollView->getViewSize().width, height});
    float top = height;
    for (int index = 0; index < count; ++index) {
        const MultiBattleRankingData* row = currentRankingRow(index);
        // A skipped entry leaves no gap, since top moves only after a row is drawn, while index
        // still follows the data.
        if (!row || !row->m_tier) continue;
        addRankingRow(index, *row, top);
        top -= kRowHeight;
    }
    // Puts the first row at the top of the view: 10 rows are 440 high and give 215 - 440 = -225,
    // while 3 rows are lifted by 83.
    m_scrollView->setContentOffset({0, kListHeight - height});
}

// Lays out one line: rank mark, tier, player and score. The order on screen is that of the list,
// as nothing here sorts by m_rank.
void PopupMultiBattleInfoWindow::addRankingRow(int index, const MultiBattleRankingData& ranked, float top) {
    // The callback carries only the index; onSelectedInfo looks the row up again through
    // currentRankingRow when it is tapped.
    kit::Button* row = SiegeRows::addRow(m_rowsMenu, top, index, [this, index] { onSelectedInfo(index); });
    kit::rankMark(row, ranked.m_rank, {.at = {26, 21}, .size = 10});
    kit::image(row, "ui_nonpack/guild_list_line.png", {50, 21});
    SiegeRows::addTier(row, *ranked.m_tier, 76);
    const bool isMe = ranked.m_uuid == NetworkManager::sharedNetworkManager()->getUUID();
    // The player's own portrait follows the level the player has now; the badge shows the level the row was ranked at.
    const int portraitLevel = isMe ? GameDataManager::sharedGameDataManager()->getLevel() : ranked.m_level;
    SiegeRows::addPlayer(
        row,
        {.level = ranked.m_level, .own = isMe, .portraitLevel = portraitLevel, .name = ranked.m_name, .more = !isMe},
        {115, 21}, {134, 21});
    kit::image(row, "ui_nonpack/multi_battleinfo_battlelog_score.png", {390, 21});
    kit::label(row, pointsText(ranked.m_score), {.at = {424, 21}, .size = 13, .anchor = anchor::kRight, .z = 1});
}
