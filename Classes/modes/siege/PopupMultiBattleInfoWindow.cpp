/*
 * Draws the player's siege record and history, and holds the frame and touch handling that the
 * rankings tab shares. The frame is built once; refreshMainLayer throws away the content layer and
 * builds the one for m_tab. The record is drawn straight from the standings, while the rankings
 * are requested first and drawn when a SiegeInfo refresh arrives, so the chosen tab and the tab in
 * sight can differ for a while. A tap on a row opens or closes the community menu, and a replay
 * request blocks row taps until it is refused or the window is enabled again.
 */
#include "modes/siege/PopupMultiBattleInfoWindow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/session/ReplayManager.h"
#include "data/marks/NewObjectManager.h"
#include "data/modes/Ranking.h"
#include "data/player/GameDataManager.h"
#include "data/player/ResourceManager.h"
#include "data/siege/MultiBattleInfoDataManager.h"
#include "data/social/ProfileImageDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "modes/siege/PopupMultiBattleLogWindow.h"
#include "modes/siege/SiegeRows.h"
#include "modes/siege/TierMarks.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "social/OtherUserCommunityManager.h"
#include "templates/modes/WarfareTemplate.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Gauge.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

// Pairs this class with its popup type by being constructed; nothing below refers to it by name.
const PopupRow<PopupMultiBattleInfoWindow> kRow{PopupType::SiegeInfo};

constexpr TextId kMyInfoTab{63208};
constexpr TextId kRankingTab{63243};
constexpr TextId kPointsCaption{8811};
constexpr TextId kRankCaption{8810};
constexpr TextId kPlace{8803};
constexpr TextId kPoints{8804};
constexpr TextId kWins{8806};
constexpr TextId kWinRate{63271};
constexpr TextId kSeasonEnds{63220};
constexpr TextId kTierTable{63245};
constexpr TextId kNoHistory{720000100};
constexpr TextId kSiege{63207};
constexpr TextId kAttackHint{720000102};
constexpr TextId kDefenceHint{720000103};
constexpr TextId kReplay{63246};
constexpr TextId kNoReplay{63244};
constexpr TextId kWon{8103};
constexpr TextId kLost{8104};
// Tier names lie in one run of text ids, counted from here by the tier's type: type 2 reads 63252.
constexpr int kFirstTierName = 63250;

// Server times are handled as milliseconds in a double, so a day is 24 * 60 * 60 * 1000 of them.
constexpr double kDayMs = 86'400'000;
constexpr int kDimmed = 70;
constexpr Size kHistorySize{544, 160};
constexpr Vec2 kHistoryAt{18, 15};

constexpr kit::TabLook kTabLook{.image = "ui_nonpack/common_popupmenu_tab_normal.png",
                                .overlay = "ui_nonpack/common_popupmenu_tab_tap.png",
                                .selected = "ui_nonpack/common_popupmenu_tab_selected.png",
                                .captionSize = 14,
                                .captionColor = palette::kGold,
                                .selectedColor = palette::kDarkBrown};
constexpr kit::ButtonLook kHelpLook{.image = "ui_nonpack/multi_battleinfo_btn_help_normal.png",
                                    .pressed = "ui_nonpack/multi_battleinfo_btn_help_tap.png"};
constexpr kit::ButtonLook kReplayLook = kit::kSmallButton.captioned(10);

MultiBattleInfoDataManager& standings() {
    return *MultiBattleInfoDataManager::sharedMultiBattleInfoDataManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

double now() {
    return GameDataManager::sharedGameDataManager()->getServerTime();
}

/// Wins over battles, or 0 for counts that make no sense.
float winRate(int wins, int battles) {
    // 3 wins in 8 battles give 0.375. The first test keeps zero out of the division and the second
    // keeps the result from passing 1, which would overfill the gauge.
    return battles >= 1 && battles >= wins ? static_cast<float>(wins) / static_cast<float>(battles) : 0;
}

// Changes both together, so that a button which takes no touches also looks dimmed.
void setUsable(kit::Button& button, bool usable) {
    button.setEnabled(usable);
    button.setOpacity(usable ? kOpaque : kDimmed);
}

}  // namespace

PopupMultiBattleInfoWindow::PopupMultiBattleInfoWindow() : m_windowSize(Director::get().getWinSize()) {
    community().initValue();
}

// Forwards to the log window, so both windows show the same icon for the same outcome.
std::string PopupMultiBattleInfoWindow::getResultIconFileName(bool attacked, bool won) {
    return PopupMultiBattleLogWindow::getResultIconFileName(attacked, won);
}

void PopupMultiBattleInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    // Comes before initLayer, which already reads the standings to draw the record.
    standings().init();
    initLayer();
    NetworkManager::sharedNetworkManager()->requestWarfareResetHistoryBadge();
}

// Builds what outlives a refresh: background, close button, tabs and title icon. refreshMainLayer
// comes last because it hangs its content on m_background; that content sits at z 1, under the
// header menu at z 2.
void PopupMultiBattleInfoWindow::initLayer() {
    m_mainLayer = kit::group(this);
    m_background = kit::image(m_mainLayer, "ui_nonpack/common_popupmenu_bg.png");
    m_headerMenu = kit::group(m_background, {}, 2);
    kit::button(m_headerMenu, kit::kCloseButton, {452, 298}, [this] { onClose(); });
    initTap();
    kit::image(m_background, "ui_nonpack/multi_title_icon.png", {29, 298});
    refreshMainLayer();
}

void PopupMultiBattleInfoWindow::initTap() {
    // The index of the tapped tab is turned straight into a Tab, so the captions must stay in the
    // enum's order.
    m_tabs = kit::tabRow(m_headerMenu, kTabLook, {kMyInfoTab, kRankingTab}, {197, 290}, {80, 0}, [this](int tab) {
        if (Tab{tab} == Tab::MyInfo) {
            onMyInfoTap();
        } else {
            onRankingInfoTap();
        }
    });
    refreshTap(m_tab);
}

// Moves only the highlight and closes the community menu. The content is left alone, because the
// rankings tab is highlighted before its rows have arrived.
void PopupMultiBattleInfoWindow::refreshTap(Tab tab) {
    if (tab != Tab::MyInfo && tab != Tab::Ranking) return;
    m_tabs->select(static_cast<int>(tab));
    hideCommunity();
}

// Needs no request: the record is in the standings already, so the content is rebuilt at once.
void PopupMultiBattleInfoWindow::onMyInfoTap() {
    m_tab = Tab::MyInfo;
    refreshTap(m_tab);
    refreshMainLayer();
}

void PopupMultiBattleInfoWindow::onClose() {
    // The count is set to 0 before the scene manager updates its badge, so that the update finds
    // the new value.
    NewObjectManager::sharedInstance()->UpdateBadgeInfo(BadgeSlot::Siege, 0);
    SceneManager::sharedSceneManager()->UpdateBadge();
    setDeleted(true);
}

void PopupMultiBattleInfoWindow::refreshPopup(RefreshCode code, RefreshData*) {
    // This is where requested rankings come into sight, since onRankingInfoTap draws nothing
    // itself. What gets built depends on m_tab at this moment, so a player who has gone back to
    // the first tab sees the record again.
    if (code == RefreshCode::SiegeInfo) refreshMainLayer();
}

// The pointers cleared here lead to nodes inside the removed layer. Left as they were, update
// would write to a label that is gone, and a late replay refusal would reach for buttons that are
// gone. A new member that points into the content has to be cleared here too.
void PopupMultiBattleInfoWindow::refreshMainLayer() {
    removeAndClear(m_contentLayer);
    m_seasonCountdown = nullptr;
    m_tierHelp = nullptr;
    m_replayButton = nullptr;
    m_pressedReplay = nullptr;
    m_scrollView = nullptr;
    m_container = nullptr;
    m_rowsMenu = nullptr;
    m_rankingTabs = nullptr;
    m_contentLayer = kit::group(m_background, {}, 1);
    // Set here and nowhere else, so it names the list that the rows really came from, even after
    // m_tab has moved on.
    m_shownTab = m_tab;
    if (m_tab == Tab::MyInfo) {
        initMyInfo();
    } else {
        initRankingInfo();
    }
}

void PopupMultiBattleInfoWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    // The label exists only while the record is shown; on the rankings tab the pointer is null and
    // there is nothing to count down.
    if (!m_seasonCountdown) return;
    const double left = std::max(0.0, standings().getRewardResetStartTime() - now());
    m_seasonCountdown->setText(formatText(kSeasonEnds, UtilString::getRestTime(left, false)));
}

void PopupMultiBattleInfoWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    // Gives row taps back after onReplay or disableWindow has blocked them.
    m_touchEnabled = true;
    community().initCommunityPopupByPopup(PopupType::SiegeInfo, 0);
}

void PopupMultiBattleInfoWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    hideCommunity();
    m_touchEnabled = false;
}

void PopupMultiBattleInfoWindow::hideCommunity() {
    if (community().isEnablePopup()) community().disablePopup();
}

void PopupMultiBattleInfoWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    // Kept for onSelectedInfo, which places the community menu where the finger went down.
    if (!touches.empty()) m_touchBegan = touches.front().location;
}

void PopupMultiBattleInfoWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    // A touch that chose a row has already opened or closed the menu, and hiding it here would
    // undo that. Any other touch closes the menu. The flag holds for one touch, so it is reset
    // each time.
    if (!m_touchHandled) hideCommunity();
    m_touchHandled = false;
}

// The record panel

void PopupMultiBattleInfoWindow::initMyInfo() {
    const MyMultiBattleInfoData& mine = standings().getMyMultiBatleInfoData();
    const WarfareTemplate* tier = mine.m_tier;
    // Nearly everything on the panel depends on the tier, so without one the content stays empty:
    // no record, no history and no scroll view.
    if (!tier) return;

    auto* panel = kit::image(m_contentLayer, "ui_nonpack/multi_battleinfo_myinfo_bg.png",
                             {m_background->getContentWidth() / 2, 224});
    auto* help = kit::button(panel, kHelpLook, {}, [this] { onTierHelp(); });
    // Adding half the button's size to (2, 4) puts its lower left corner at that point, as the
    // position is that of its centre.
    help->setPosition(Vec2{2, 4} + help->getContentSize().center());
    m_tierHelp = kit::image(panel, "ui_nonpack/multi_battleinfo_myinfo_tierhelp.png", {.at = {63, 17}, .z = 5});
    // Boxed, as the tiers' explanations run longer than the bubble is wide.
    kit::label(m_tierHelp, tier->text_01,
               {.at = m_tierHelp->getContentCenter(),
                .size = 9,
                .box = {m_tierHelp->getContentWidth() - 10, m_tierHelp->getContentHeight() - 6},
                .align = HAlign::Center});
    // Starts hidden; onTierHelp turns it on and off.
    m_tierHelp->setVisible(false);

    auto* plate = kit::image(panel, "ui_nonpack/multi_tiericon_bg.png",
                             {.at = {31, 92}, .anchor = anchor::kTopLeft, .scale = 0.6f});
    kit::image(plate, TierMarks::iconFile(*tier), plate->getContentCenter() + Vec2{0, 12});
    TierMarks::addMarks(plate, *tier, plate->getContentHeight() / 2 - 34, 1);
    kit::label(panel, TextId{kFirstTierName + tier->type}, {.at = {61, 10}, .size = 10, .outline = true});

    // Captions end at x = 141 and values begin at 145, so the two columns keep their gap whatever
    // the length of the translated text.
    const auto caption = [panel](TextId text, float y) {
        kit::label(panel, text, {.at = {141, y}, .size = 10, .color = palette::kBrown, .anchor = anchor::kRight});
    };
    const kit::LabelStyle value{.size = 12, .color = palette::kDarkBrown, .anchor = anchor::kLeft};
    caption(kPointsCaption, 69);
    kit::label(panel, fmt::format("{}{}", UtilString::getNumberString(mine.m_warfarePoint), formatText(kPoints)),
               {.at = {145, 69}, .size = value.size, .color = value.color, .anchor = value.anchor});
    caption(kRankCaption, 49);
    // A rank counts only with points behind it. A player with rank 12 and 0 points is shown "-"
    // and a share of 0.0%.
    const bool ranked = mine.m_warfarePoint > 0 && mine.m_rank >= 1;
    kit::label(panel, fmt::format("{}{}", ranked ? UtilString::getOrdinalString(mine.m_rank) : "-", formatText(kPlace)),
               {.at = {145, 49}, .size = value.size, .color = value.color, .anchor = value.anchor});
    const float share = ranked ? rankingRatio(mine.m_rank, mine.m_total) : 0;
    kit::label(panel, fmt::format("({:.1f}%)", share),
               {.at = {145, 33}, .size = 10, .color = value.color, .anchor = value.anchor});

    initMyInfoRates(panel);
    initSeasonCountdown(panel);
    kit::button(panel, kit::kMediumButton.captioned(12), kTierTable, {387, 26},
                [] { kit::open(PopupType::WarfareTier); });

    // The order matters: makeList creates the scroll view and the row menu that makeContainerInfo
    // then fills.
    makeList(Rect{kHistoryAt, kHistorySize});
    makeContainerInfo();
}

// Draws the attack and defence lines from one small table, so both share a layout and differ in
// icon, fill, counts and height. The rate is a fraction for the gauge and is multiplied by 100 for
// the text: 3 wins in 8 fill the bar to 0.375 and read "37.5%".
void PopupMultiBattleInfoWindow::initMyInfoRates(Node* panel) {
    const MyMultiBattleInfoData& mine = standings().getMyMultiBatleInfoData();
    kit::label(panel, kWinRate, {.at = {221, 69}, .size = 10, .color = palette::kBrown, .anchor = anchor::kLeft});
    struct Line {
        std::string_view icon;
        std::string_view fill;
        int wins;
        int battles;
        float y;
    };
    const std::array lines{
        Line{"ui_nonpack/multi_battleinfo_myinfo_icon_attack.png", "ui_nonpack/multi_battleinfo_myinfo_rate_attack.png",
             mine.m_attackWinCount, mine.m_attackCount, 49},
        Line{"ui_nonpack/multi_battleinfo_myinfo_icon_defense.png",
             "ui_nonpack/multi_battleinfo_myinfo_rate_defense.png", mine.m_defenseWinCount, mine.m_defenseCount, 30},
    };
    for (const Line& line : lines) {
        const float rate = winRate(line.wins, line.battles);
        kit::image(panel, line.icon, {226, line.y});
        kit::Gauge* bar = kit::gauge(panel, "ui_nonpack/multi_battleinfo_myinfo_rate_bg.png", line.fill, {279, line.y});
        // The fill starts one point in from the track's left edge, whatever room the track leaves on its right.
        bar->getBar()->setPositionX(1);
        bar->setRatio(rate);
        auto* percent = kit::label(panel, fmt::format("{:.1f}%", rate * 100), {.size = 9, .anchor = anchor::kLeft});
        auto* wins = kit::label(panel, fmt::format("({}{})", UtilString::getNumberString(line.wins), formatText(kWins)),
                                {.size = 7, .anchor = anchor::kLeft});
        // Both labels are made without a position, which lineUp gives them once their texts, and
        // so their widths, are known.
        kit::lineUp({percent, wins}, {243, line.y});
    }
}

// Shows the time left twice: whole days on the plate, worked out once when the panel is built, and
// a full text below it that update keeps current.
void PopupMultiBattleInfoWindow::initSeasonCountdown(Node* panel) {
    auto* dday = kit::image(panel, "ui_nonpack/multi_battleinfo_myinfo_dday_bg.png", {387, 73});
    const Vec2 middle = dday->getContentCenter();
    kit::label(dday, "D -", {.at = middle, .size = 14, .anchor = anchor::kRight});
    const double left = std::max(0.0, standings().getRewardResetStartTime() - now());
    // The cast drops the part day: 2.9 days left reads 2, and the last day reads 0. The lower
    // bound of 0 above keeps a season that is already over from showing a negative number.
    kit::label(dday, fmt::format("{}", static_cast<int>(left / kDayMs)),
               {.at = middle + Vec2{3, 0}, .size = 14, .color = palette::kGold, .anchor = anchor::kLeft});
    m_seasonCountdown = kit::label(
        panel, "", {.at = {387, 45}, .size = 8, .color = palette::kBrown, .box = {84, 30}, .align = HAlign::Center});
    // Fills the empty label right away, with a time step of 0, instead of leaving it blank until
    // the next frame.
    update(0);
}

void PopupMultiBattleInfoWindow::onTierHelp() {
    if (m_tierHelp) m_tierHelp->setVisible(!m_tierHelp->isVisible());
}

// Overwrites the three list pointers without removing what they led to, so the caller must have
// removed an earlier list first, as refreshMainLayer and refreshRanking do. Rows go into
// m_rowsMenu, inside the scrolled container.
void PopupMultiBattleInfoWindow::makeList(Rect frame) {
    m_scrollView = m_contentLayer->addChild(make<ScrollView>(frame.size()));
    m_scrollView->setDirection(ScrollView::Direction::Vertical);
    m_scrollView->setPosition(frame.origin());
    m_container = m_scrollView->getContainer();
    m_rowsMenu = kit::group(m_container);
}

// The history

void PopupMultiBattleInfoWindow::makeContainerInfo() {
    const int count = standings().getMultiBattleInfoDataCount();
    // Without battles the list made by the caller stays empty and the hints are drawn on the
    // content layer instead.
    if (count == 0) return addExplanation();

    const float height = kRowHeight * static_cast<float>(count);
    m_scrollView->setContainerSize({kHistorySize.width, height});
    // Rows are laid from the top down while y grows upwards, so the first row starts at the full
    // height: with 5 rows at 220, then 176, 132 and so on.
    float top = height;
    for (int index = 0; index < count; ++index) {
        const MultiBattleInfoData* battle = standings().getMultiBattleInfoData(index);
        // A row needs a tier to draw. A skipped entry does not move top, so the next row closes
        // up, but index still counts it, and taps and replay tags go on matching the data.
        if (!battle || !battle->m_tier) continue;
        addHistoryRow(index, *battle, top);
        top -= kRowHeight;
    }
    // Lines up the top of the rows with the top of the view. 5 rows are 220 high, which gives 160
    // - 220 = -60; 2 rows are 88 high and are lifted by 72.
    m_scrollView->setContentOffset({0, kHistorySize.height - height});
}

void PopupMultiBattleInfoWindow::addExplanation() {
    auto* layer = kit::group(m_contentLayer, {0, 15});
    kit::label(layer, kNoHistory, {.at = {237, 138}, .size = 15, .color = palette::kTaupe})->setOpacity(75);
    auto* tag = kit::image(layer, "ui_nonpack/unit_nametag.png", {237, 81});
    kit::label(tag, kSiege, {.at = tag->getContentCenter(), .size = 13, .color = palette::kDarkBrown});
    const std::array hints{std::pair{kAttackHint, 50.f}, std::pair{kDefenceHint, 33.f}};
    for (const auto& [text, y] : hints) {
        kit::image(layer, "ui_nonpack/common_bullet.png", {147, y});
        kit::label(layer, text, {.at = {153, y + 4}, .size = 9, .color = palette::kTaupe, .anchor = anchor::kTopLeft});
    }
}

// Builds one battle's row below the y given in top: tier, opponent, time, replay button and
// result. The index is what the callbacks keep, and they look the battle up again when pressed, so
// no reference to it outlives this call.
void PopupMultiBattleInfoWindow::addHistoryRow(int index, const MultiBattleInfoData& battle, float top) {
    kit::Button* row = SiegeRows::addRow(m_rowsMenu, top, index, [this, index] { onSelectedInfo(index); });
    SiegeRows::addTier(row, *battle.m_tier, 27);
    const bool isMe = battle.m_uuid == NetworkManager::sharedNetworkManager()->getUUID();
    // A long name would run past the row's separator.
    SiegeRows::addPlayer(row, {.level = battle.m_level, .name = battle.m_name, .more = !isMe, .nameFit = 110}, {65, 21},
                         {84, 27});
    kit::label(row, Util::getLastPlayTimeString(now(), battle.m_time),
               {.at = {84, 13}, .size = 8, .color = palette::kTaupe, .anchor = anchor::kLeft});
    kit::image(row, "ui_nonpack/guild_list_line.png", {226, 21});

    // A sibling of the row in m_rowsMenu, not a child, so its y is taken from top, while the parts
    // of the row use the row's own coordinates.
    auto* replay = kit::button(m_rowsMenu, kReplayLook, battle.m_replayPossible ? kReplay : kNoReplay, {318, top - 21},
                               [this](kit::Button* sender) { onReplay(sender); });
    // onReplay and replayMenuEnable find the battle through this tag, so it must be the index in
    // the standings and must be set before replayMenuEnable is called below.
    replay->setTag(index);
    // Must be stored before the check below, because replayMenuEnable(false) acts on
    // m_replayButton and would otherwise dim the button of the row before.
    m_replayButton = replay;
    if (!battle.m_replayPossible) {
        replay->getCaption()->setColor(palette::kRed);
        replayMenuEnable(false);
    }

    kit::image(row, "ui_nonpack/multi_battleinfo_battlelog_score.png", {390, 21});
    kit::image(row, getResultIconFileName(battle.m_attacked, battle.m_pointsGained), {.at = {366, 25}, .z = 1});
    // Only a gain gets a plus sign put in front; for a loss the number is printed as it is
    // formatted, and the row ends there without an honour line.
    const std::string points = UtilString::getNumberString(battle.m_pointChange);
    if (!battle.m_pointsGained) {
        kit::label(row, kLost, {.at = {366, 11}, .size = 8, .color = palette::kRed, .z = 1});
        kit::label(row, points + formatText(kPoints),
                   {.at = {424, 21}, .size = 13, .color = palette::kRed, .anchor = anchor::kRight, .z = 1});
        return;
    }
    kit::label(row, kWon, {.at = {366, 11}, .size = 8, .color = palette::kGold, .z = 1});
    // Honour takes a second line at y = 13, so the points move up from 21 to 28 to make room for
    // it.
    const bool honour = battle.m_honorChange >= 1;
    kit::label(row, fmt::format("+{}{}", points, formatText(kPoints)),
               {.at = {424, honour ? 28.f : 21.f}, .size = 13, .anchor = anchor::kRight, .z = 1});
    if (!honour) return;
    auto* amount = kit::label(row, fmt::format("+{}", UtilString::getNumberString(battle.m_honorChange)),
                              {.at = {424, 13}, .size = 9, .anchor = anchor::kRight, .z = 1});
    // The amount is anchored at its right edge, so its left edge is 424 less its width, and the
    // icon ends exactly there.
    kit::image(row, ResourceManager::getSmallResourceIconName(ResourceType::HonorPoint),
               {.at = {424 - amount->getContentWidth(), 13}, .anchor = anchor::kRight, .z = 1});
}

void PopupMultiBattleInfoWindow::replayMenuEnable(bool enabled) {
    // Only a battle that was kept can be offered again, and the button that was pressed comes back with the last.
    const auto offer = [this, enabled](kit::Button* button) {
        // The entry is looked up at the time of the call. If the standings no longer hold that
        // index, the null leaves the button disabled.
        const MultiBattleInfoData* battle = standings().getMultiBattleInfoData(button->getTag());
        setUsable(*button, enabled && battle && battle->m_replayPossible);
    };
    if (m_replayButton) offer(m_replayButton);
    if (enabled && m_pressedReplay) offer(m_pressedReplay);
    // Forgotten only on enabling; while a request is out, the pressed button must stay known so
    // that it can be given back.
    if (enabled) m_pressedReplay = nullptr;
}

// Finds the player behind a row and opens the community menu for that player, or closes the menu
// if it is open. A tap on a second player therefore closes the first one's menu, and another tap
// is needed to open the next.
void PopupMultiBattleInfoWindow::onSelectedInfo(int index) {
    std::string uuid;
    std::string name;
    int stage = 1;
    // A row is of the list it was built from, whichever tab has been chosen since.
    if (m_shownTab == Tab::MyInfo) {
        const MultiBattleInfoData* battle = standings().getMultiBattleInfoData(index);
        if (!battle) return;
        uuid = battle->m_uuid, name = battle->m_name, stage = battle->m_stage;
    } else {
        const MultiBattleRankingData* row = currentRankingRow(index);
        if (!row) return;
        uuid = row->m_uuid, name = row->m_name, stage = row->m_stage;
    }
    // Set ahead of the checks below, so that even a tap that leads to nothing counts as handled
    // and onTouchesEnded leaves the menu as it is.
    m_touchHandled = true;
    if (!m_touchEnabled) return;
    if (!community().isEnablePopup()) {
        // The player's own row opens no menu, but it still closes one that is open, because this
        // test is made only while the menu is closed.
        if (uuid == NetworkManager::sharedNetworkManager()->getUUID()) return;
        community().setTouchUserInfo(uuid, name, stage);
        community().setPopupTouchPos(m_touchBegan, PopupType::SiegeInfo);
        community().enablePopup(false);
    } else {
        community().setOpenState(false);
        community().disablePopup();
    }
}

// Asks the server for the recorded battle and holds back further input meanwhile. The way back is
// the refusal handler, which undoes both the button state and the touch block.
void PopupMultiBattleInfoWindow::onReplay(kit::Button* sender) {
    const MultiBattleInfoData* battle = standings().getMultiBattleInfoData(sender->getTag());
    if (!battle) return;
    // The key is made from the account id, so the log names only the row.
    log("[PopupMultiBattleInfoWindow::onReplay] row({})", sender->getTag());
    // Tells the replay manager which side the player was on before the request goes out, so it is
    // known by the time the data comes.
    ReplayManager::sharedInstance()->setIsPlayerAttack(battle->m_attacked);
    NetworkManager::sharedNetworkManager()->requestReplayData(battle->m_replayKey);
    sender->setEnabled(false);
    // Remembered apart from m_replayButton, which is the last one built and often belongs to
    // another row.
    m_pressedReplay = sender;
    replayMenuEnable(false);
    m_touchEnabled = false;
    // A replay that does not come gives the rows and the buttons back, with or without a box to close.
    onRefusal(this, Command::WarfareReplayData, [this] {
        replayMenuEnable(true);
        m_touchEnabled = true;
    });
}
