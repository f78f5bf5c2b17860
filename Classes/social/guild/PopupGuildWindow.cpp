/*
 * Runs the main guild window with its four tabs: the player's guild, its benefits, the ranking and
 * the search. A tab tap first marks the tab through refreshTap; refreshInfoGuild then throws away
 * the old content and builds what m_selectedTab calls for, while most taps also ask the server for
 * fresh data. The table on show is held in m_table and shares the global selection index with the
 * touch handlers, which turn a selected row into the community box. Changing tabs must clear that
 * index, because it counts rows of whichever list was shown.
 */
#include "social/guild/PopupGuildWindow.h"

#include <fmt/format.h>

#include <tuple>

#include "data/marks/NewObjectManager.h"
#include "data/player/GameDataManager.h"
#include "data/rewards/AdventureDataManager.h"
#include "data/social/GuildDataManager.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "foundation/widgets/TooltipManager.h"
#include "foundation/widgets/VHEditBox.h"
#include "net/NetworkManager.h"
#include "scenes/units/TeamUIManager.h"
#include "social/OtherUserCommunityManager.h"
#include "social/guild/GuildEmblem.h"
#include "social/guild/GuildScrollViewCell.h"
#include "social/guild/GuildTableLayer.h"
#include "templates/BuffTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/AdventureTemplate.h"
#include "templates/progress/GuildTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"
#include "ui/kit/TabRow.h"

using namespace engine;

namespace {

const PopupRow<PopupGuildWindow> kRow{PopupType::Guild};

constexpr std::string_view kSheet = "ui/ui_guild.plist";

constexpr TextId kMyGuildCaption{52001};
constexpr TextId kBenefitsCaption{52008};
constexpr TextId kRankingCaption{52003};
constexpr TextId kSearchCaption{52004};
constexpr TextId kJoinOrFound{52101};
constexpr TextId kFound{52102};
constexpr TextId kRecommended{52201};
constexpr TextId kMembersCount{52503};
constexpr TextId kPoints{52502};
constexpr TextId kRank{52506};
constexpr TextId kTotalRank{52508};
constexpr TextId kWeeklyRank{52507};
constexpr TextId kIntroduction{52504};
constexpr TextId kBuffs{52005};
constexpr TextId kSettings{52006};
constexpr TextId kLeave{52521};
constexpr TextId kRaid{52645};
constexpr TextId kMembersTab{52619};
constexpr TextId kRequestsTab{52530};
constexpr TextId kLevelTooLow{52607};
constexpr TextId kAskLeave{52608};
constexpr TextId kRaidLocked{52653};

constexpr int kRaidShortcut = 14;
constexpr int kFingerPoint = 0;
constexpr int kNextScreenPoint = 1;
// Height of one table row, used by limitTouches to work out how much of the list area is filled.
constexpr float kRowHeight = 46;
// Height open to touches in the plain member list.
constexpr float kMemberArea = 243;
// The master's lists are shorter, since the two sub tabs stand above them.
constexpr float kSubTabArea = 212;
constexpr float kTouchWidth = 260;
constexpr int kEndedBuffOpacity = 80;
constexpr float kBuffIconScale = 0.75f;  // The icons stand closer together than their pictures are wide.
constexpr int kGreyedOpacity = 100;

const kit::TabLook kWindowTab{.image = "ui_nonpack/common_popupmenu_tab_normal.png",
                              .overlay = "ui_nonpack/common_popupmenu_tab_tap.png",
                              .selected = "ui_nonpack/common_popupmenu_tab_selected.png",
                              .captionSize = 12,
                              .captionColor = palette::kGold,
                              .selectedColor = palette::kDarkBrown};
const kit::TabLook kSubTab{.image = "guild_list_pc_tab_normal.png",
                           .selected = "guild_list_pc_tab_selected.png",
                           .captionSize = 14,
                           .captionColor = palette::kGold,
                           .selectedColor = palette::kDarkBrown};

const kit::ButtonLook kBigButton = kit::kPlainButton.captioned(14);

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

NetworkManager& network() {
    return *NetworkManager::sharedNetworkManager();
}

// The stage must be passed, not just reached: with an opening stage of 30, a best stage of 30 is
// still locked and 31 opens the raid. Without the global table the raid counts as closed.
bool isRaidOpen() {
    const GlobalTemplate* globals = TemplateManager::sharedTemplateManager()->getGlobalTemplate();
    return globals && GameDataManager::sharedGameDataManager()->getMaxStage() > globals->m_warfareOpenStage;
}

/// The step of the beginner's adventure that leads to the guild raid, if it is the current one.
const AdventureTemplate* raidStep() {
    const AdventureData* step = AdventureDataManager::sharedAdventureDataManager()->getCurAdventureData();
    return step && step->m_template && step->m_template->shortcut == kRaidShortcut ? step->m_template : nullptr;
}

}  // namespace

PopupGuildWindow::PopupGuildWindow() : m_winSize(winSize()) {
    SpriteFrameCache::get().addSheet(kSheet);
}

// The nodes are removed before the sheet that holds their frames. The tooltip belongs to a shared
// manager and not to this window's tree, so it has to be removed separately.
PopupGuildWindow::~PopupGuildWindow() {
    removeAndClear(m_root);
    SpriteFrameCache::get().removeSheet(kSheet);
    TooltipManager::sharedTooltipManager()->removeTooltip();
}

// The ranking's week choice is reset once per opening, here and not in initLayer, because
// refreshLayer runs initLayer again while the window stays open.
void PopupGuildWindow::initWindow() {
    PopupBaseWindow::initWindow();
    CookieManager::sharedCookieManager()->resetGuildRankingTypeWeek();
    initLayer();
}

// The shared tooltip manager gets its time from this window while it is open.
void PopupGuildWindow::update(float dt) {
    PopupBaseWindow::update(dt);
    TooltipManager::sharedTooltipManager()->update(dt);
}

// Clears the row selection together with the tooltip. The index means a place in the current list,
// so leaving it set across a change of list would point at another person.
void PopupGuildWindow::removeTooltip() {
    g_selectedIndex = -1;
    TooltipManager::sharedTooltipManager()->removeTooltip();
}

// The frame

void PopupGuildWindow::initLayer() {
    m_root = kit::group(this);
    m_background = kit::image(m_root, "ui_nonpack/common_popupmenu_bg.png");
    kit::image(m_background, "ui_nonpack/guild_title_icon.png", {29, 298});
    kit::button(m_background, kit::kCloseButton, {452, 298}, [this] { onClose(); });
    initTap();
    if (community().getTouchForGuildInfo()) {
        // Back from a visit or a match that began on another guild's page: the tab it was opened from.
        community().setTouchForGuildInfo(false);
        // Read before refreshTap below, which overwrites the saved tab with the one being shown.
        m_selectedTab = guilds().getGuildWindowSelectedTap();
    }
    refreshTap(m_selectedTab);
    refreshInfoGuild();
}

// The handler receives the tab's index, so the order of the captions must match kMyGuild,
// kBenefits, kRanking and kSearch. The tabs stand 80 apart: the first at x 117, the second at 197,
// the fourth at 357.
void PopupGuildWindow::initTap() {
    m_tabs = kit::tabRow(m_background, kWindowTab, {kMyGuildCaption, kBenefitsCaption, kRankingCaption, kSearchCaption},
                         {117, 290}, {80, 0}, [this](int tab) {
                             switch (tab) {
                                 case kMyGuild: return onGuildInfoTap();
                                 case kBenefits: return onGuildBenefitTap();
                                 case kRanking: return onGuildRankingTap();
                                 case kSearch: return onGuildSearchTap();
                                 default: return;
                             }
                         });
}

// Marks a tab without building its page; the caller follows with refreshInfoGuild or a request.
// The choice is also stored in the guild manager, from where initLayer can restore it. An index
// outside the four tabs changes nothing.
void PopupGuildWindow::refreshTap(int tab) {
    if (tab < kMyGuild || tab > kSearch) return;
    removeTooltip();
    m_tabs->select(tab);
    m_selectedTab = tab;
    guilds().setGuildWindowSelectedTap(tab);
}

// Rebuilds the whole window in place. Removing the root takes all its descendants with it, so each
// pointer into that tree is nulled before initLayer, or a later null test would pass on a node
// that is gone.
void PopupGuildWindow::refreshLayer() {
    // Goes first, while the table still exists, so that its ranking page can be saved.
    removeTable();
    removeAndClear(m_root);
    m_content = m_benefitMenu = nullptr;
    m_searchButton = nullptr;
    m_nameBox = nullptr;
    m_guildName = nullptr;
    m_raidBadge = m_joinBadge = nullptr;
    m_subTabs = m_rankingTabs = nullptr;
    initLayer();
    // The new nodes start out enabled; a window that was disabled, for instance under another
    // popup, has to disable them again.
    if (!isEnable()) disableWindow();
}

// Marks the tab and asks for the player's guild, but leaves the page itself as it is. The
// community box is closed and its values are reset before it is attached to this window again.
void PopupGuildWindow::onGuildInfoTap() {
    refreshTap(kMyGuild);
    network().requestGuildMyInfo();
    community().disablePopup();
    community().initValue();
    community().initCommunityPopupByPopup(PopupType::Guild, 0);
}

// The only tab handler that builds its page at once, as it sends no request.
void PopupGuildWindow::onGuildBenefitTap() {
    refreshTap(kBenefits);
    refreshInfoGuild();
    community().disablePopup();
}

// Starts the ranking over from page 1: the kept guild entries are dropped before the first page is
// requested, so old rows don't mix with the new ones.
void PopupGuildWindow::onGuildRankingTap() {
    refreshTap(kRanking);
    restartRanking();
    guilds().removeGuildDatas();
    network().requestGuildList(1, false);
    community().disablePopup();
}

void PopupGuildWindow::onGuildSearchTap() {
    refreshTap(kSearch);
    network().requestGuildReCommend();
    community().disablePopup();
}

// The community box keeps its values when the window closes over a running game scene; in other
// scenes they are reset.
void PopupGuildWindow::onClose() {
    setDeleted(true);
    removeTooltip();
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() != SceneType::Game) community().initValue();
}

// The content of the tabs

void PopupGuildWindow::removeTable() {
    if (m_table && m_table->getType() == GuildTableType::Ranking) m_rankingPage = m_table->getPage();
    removeAndClear(m_table);
}

// Hangs the table under m_content, which must exist already. Callers that limit touches do so
// afterwards, since limitTouches reads m_table and its position.
void PopupGuildWindow::placeTable(GuildTableLayer* table, Vec2 at) {
    m_table = m_content->addChild(table);
    m_table->setPosition(at);
    // disableWindow reaches only the table present when it runs, so one made while the window is
    // disabled must be disabled here.
    if (!isEnable()) m_table->setDisable();
}

// Replaces the content below the tabs and keeps the frame. The table goes first because it is a
// child of m_content. The pointers nulled after that belonged to the old content; each page
// builder sets again only those it uses, so a null also tells other methods that their part isn't
// on show.
void PopupGuildWindow::refreshInfoGuild() {
    removeTable();
    if (m_content) m_content->removeFromParent();
    m_content = kit::group(m_background);
    m_benefitMenu = nullptr;
    m_searchButton = nullptr;
    m_nameBox = nullptr;
    m_guildName = nullptr;
    m_raidBadge = m_joinBadge = nullptr;
    m_subTabs = m_rankingTabs = nullptr;

    switch (m_selectedTab) {
        case kMyGuild:
            if (guilds().getMyGuildData()) {
                initInfoHasGuild();
                updateFingerRig();
            } else {
                initInfoNotGuild();
                // Without a guild there is no raid button to point at, so a waiting finger point
                // is dropped instead of appearing later.
                CookieManager::sharedCookieManager()->resetAdventurePoint(kFingerPoint);
            }
            break;
        case kBenefits: return initGuildBenefit();
        case kRanking: return initGuildRanking();
        case kSearch: return initGuildSearch();
        default: return;
    }
}

// Offers founding a guild and lists the recommended ones. Both the text and the button depend on
// the global table, so without it the page stays empty. With no guilds to recommend, the list area
// is drawn without a table.
void PopupGuildWindow::initInfoNotGuild() {
    const GlobalTemplate* globals = TemplateManager::sharedTemplateManager()->getGlobalTemplate();
    if (!globals) return;
    auto* invitation = kit::label(
        m_content,
        formatText(kJoinOrFound, globals->m_guildCreateLevel, UtilString::getNumberString(globals->m_guildCreateCost)),
        {.at = {237, 236}, .size = 14, .color = palette::kGold, .box = {300, 300}, .align = HAlign::Center});
    // Only the level decides the look: with a required level of 10, level 10 gets the gold caption
    // and level 9 the red one on a greyed button.
    const bool canFound = GameDataManager::sharedGameDataManager()->getLevel() >= globals->m_guildCreateLevel;
    auto* found =
        kit::button(m_content, kBigButton.captioned(14, canFound ? palette::kGold : palette::kRed), kFound,
                    {invitation->getPositionX() + 138, invitation->getPositionY()}, [this] { onGuildCreate(); });
    found->setAnchorPoint(anchor::kLeft);
    // The button is only recoloured and still takes taps, so onGuildCreate can tell the player
    // that the level is too low.
    if (!canFound) {
        found->setColor(palette::kGreyedOut);
        found->setOpacity(kGreyedOpacity);
    }

    kit::label(m_content, kRecommended,
               {.at = {24, 198}, .size = 12, .color = palette::kGold, .anchor = anchor::kLeft});
    kit::nineSlice(m_content, "ui_nonpack/common_area_bg_sp9_bg.png", {445, 178},
                   {.at = {14, 14}, .anchor = anchor::kBottomLeft});
    if (const int count = guilds().getGuildDataCount(); count > 0) {
        auto* table = make<GuildTableLayer>(GuildTableType::GuildList);
        table->initTable(count, false);
        placeTable(table, {18, 18});
    }
}

// Repeats the level test because the greyed button can be tapped. The founding cost isn't checked
// here.
void PopupGuildWindow::onGuildCreate() {
    const GlobalTemplate* globals = TemplateManager::sharedTemplateManager()->getGlobalTemplate();
    if (globals && GameDataManager::sharedGameDataManager()->getLevel() < globals->m_guildCreateLevel) {
        return kit::showMessage(kLevelTooLow);
    }
    kit::open(PopupType::GuildCreate);
}

// Needs both the guild and the player's own member entry, as the latter decides the layout. A
// master gets settings, buffs and the two sub tabs; another member gets the leave button and the
// plain member list.
void PopupGuildWindow::initInfoHasGuild() {
    const GuildData* guild = guilds().getMyGuildData();
    const GuildMemberData* me = guilds().getMyGuildMemberData();
    if (!guild || !me) return;
    initGuildPanel(*guild);

    if (me->m_master) {
        auto* settings = kit::button(m_content, kBigButton, kSettings, {14, 32}, [this] { onGuildManaged(); });
        settings->setAnchorPoint(anchor::kLeft);
        kit::button(m_content, kBigButton, kBuffs, {143, 32}, [this] { onGuildBuffManaged(); });
    } else {
        auto* leave = kit::button(m_content, kBigButton, kLeave, {14, 32}, [this] { onGuildLeave(); });
        leave->setAnchorPoint(anchor::kLeft);
    }
    initRaidButton();
    kit::nineSlice(m_content, "ui_nonpack/common_area_bg_sp9_bg.png", {223, 252},
                   {.at = {235, 12}, .anchor = anchor::kBottomLeft});

    // The master's lists are built by the sub tabs, so the plain table below is skipped.
    if (me->m_master) return initMasterMenu();
    if (const int count = guilds().getGuildMemberDataCount(); count > 0) {
        auto* table = make<GuildTableLayer>(GuildTableType::Members);
        table->initTable(count, false);
        placeTable(table, {236, 16});
        // Comes after placeTable, because the touch area is worked out from the table's position.
        limitTouches(kMemberArea);
    }
}

void PopupGuildWindow::initGuildPanel(const GuildData& guild) {
    auto* panel = kit::image(m_content, "guild_main_desc_bg.png", {.at = {14, 48}, .anchor = anchor::kBottomLeft});
    // __GetTouchedBuffData finds the panel by this name and subtracts its position from the touch.
    // That works because the panel is anchored at its lower left corner, so its position is where
    // its children's coordinates start. Change the name or the anchor and touches miss the icons.
    panel->setName("GuildInfo");
    GuildEmblem::create(panel, guild.m_iconBack, guild.m_iconFront, guild.m_level, {40, 188});
    kit::image(panel, "ui_nonpack/guild_home_flag_openguild.png",
               {.at = {-1, 181}, .anchor = anchor::kBottomLeft, .z = 1})
        ->setVisible(guild.m_freeJoin);
    // Kept in a field so that a rename can change the text without rebuilding the page.
    m_guildName =
        kit::label(panel, guild.m_name,
                   {.at = {74, 195}, .size = 16, .color = palette::kDarkBrown, .anchor = anchor::kLeft, .fit = 136});
    kit::label(panel, formatText(kMembersCount, guild.m_members, guild.m_maxMembers),
               {.at = {74, 180}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});

    kit::label(panel, kTotalRank, {.at = {14, 155}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
    kit::label(panel, formatText(kRank, guild.m_totalRank),
               {.at = {100, 155}, .size = 14, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    kit::label(panel, kWeeklyRank, {.at = {113, 155}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
    kit::label(panel, formatText(kRank, guild.m_weeklyRank),
               {.at = {200, 155}, .size = 14, .color = palette::kDarkBrown, .anchor = anchor::kRight});

    kit::image(panel, "ui_nonpack/common_icon_guildpoint.png", {.at = {21, 138}, .scale = 0.75f});
    kit::label(panel, formatText(kPoints, UtilString::getNumberString(guild.m_guildPoint)),
               {.at = {100, 138}, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kRight});
    kit::image(panel, "ui_nonpack/common_icon_guildpoint.png", {.at = {120, 138}, .scale = 0.75f});
    kit::label(panel, formatText(kPoints, UtilString::getNumberString(guild.m_weeklyPoint)),
               {.at = {200, 138}, .size = 12, .color = palette::kDarkBrown, .anchor = anchor::kRight});

    kit::label(panel, kIntroduction, {.at = {14, 113}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
    kit::label(
        panel, guild.m_intro,
        {.at = {14, 103}, .size = 10, .color = palette::kDarkBrown, .anchor = anchor::kTopLeft, .box = {187, 40}})
        ->setLineBreakWithoutSpace(true);
    kit::label(panel, kBuffs, {.at = {14, 54}, .size = 9, .color = palette::kBrown, .anchor = anchor::kLeft});
    initBuffIcons(panel, guild);
}

// Draws the passive buff first and then the active buff of each guild level reached. The tag
// carries the buff's template id and the name makes the icon findable; __GetTouchedBuffData relies
// on both.
void PopupGuildWindow::initBuffIcons(Node* panel, const GuildData& guild) {
    const TemplateManager& tables = *TemplateManager::sharedTemplateManager();
    if (const BuffTemplate* passive = tables.findBuffTemplate(guild.getPassiveBuff().templateId)) {
        auto* icon = kit::image(panel, kit::uiFile(passive->buff_icon), {.at = {28, 29}, .scale = kBuffIconScale});
        icon->setTag(passive->id);
        icon->setName("PassiveBuff");
    }
    int position = 0;
    for (const auto& [level, row] : tables.getGuildTemplates()) {
        // Stops at the first level the points don't reach, which counts on the thresholds rising
        // from row to row. With thresholds 0, 100 and 300, a guild with 150 points shows the first
        // two.
        if (guild.m_guildPoint < row->min_guildpoint) break;
        const BuffTemplate* active = tables.findBuffTemplate(row->active_buff);
        if (!active) continue;
        // Icons stand 32 apart from x 60: positions 0, 1 and 2 land at 60, 92 and 124. The
        // position rises only for icons drawn, so a level without a buff leaves no gap in places
        // or names.
        auto* icon = kit::image(panel, kit::uiFile(active->buff_icon),
                                {.at = {60.f + 32 * position, 29}, .scale = kBuffIconScale});
        icon->setTag(active->id);
        icon->setName(fmt::format("ActiveBuff{:02d}", position));
        // A buff the guild has reached but doesn't have running stays visible, faded.
        if (!guild.hasActiveBuff(active->id)) icon->setOpacity(kEndedBuffOpacity);
        ++position;
    }
}

void PopupGuildWindow::initRaidButton() {
    auto* raid = kit::button(
        m_content,
        {.image = "ui_nonpack/guildraid_btn_bossicon.png", .overlay = "ui_nonpack/guildraid_btn_bossicon_tap.png"},
        {209, 37}, [this] { onGuildRaid(); });
    const int bosses = NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::GuildBoss);
    m_raidBadge = raid->addChild(TeamUIManager::makeBadgeSprite(BadgeKind::Notification, bosses), 3);
    m_raidBadge->setPosition(10, 40);
    // The badge is always made and hidden at a count of 0.
    m_raidBadge->setVisible(bosses > 0);
    auto* plate = kit::image(raid, "ui_nonpack/guildraid_bossicon_state_bg.png", {.at = {25, 4}, .z = 2});
    kit::label(plate, kRaid, {.at = plate->getContentSize().at(anchor::kCenter), .size = 8});
    // Dimmed but still tappable, so that onGuildRaid can explain that the raid is locked.
    if (!isRaidOpen()) raid->setColor(palette::kDimmed);
}

// Builds the master's two sub tabs and opens on the members. The row starts empty and gets its
// tabs one by one, since they need their own anchor and pressed image. The order of adding
// matters: the handler compares the index with kMembers and kJoinRequests.
void PopupGuildWindow::initMasterMenu() {
    m_selectedSubTab = kMembers;
    m_subTabs = kit::tabRow(m_content, kSubTab, {}, {}, {}, [this](int subTab) {
        if (subTab == kMembers) onGuildMember();
        if (subTab == kJoinRequests) onGuildJoinRequest();
    });
    kit::Button* members = m_subTabs->addTab(kSubTab, kMembersTab, {236, 231});
    kit::Button* requests = m_subTabs->addTab(kSubTab, kRequestsTab, {343, 231});
    for (kit::Button* tab : {members, requests}) {
        tab->setAnchorPoint(anchor::kBottomLeft);
        tab->setPressedImage(kit::sprite("guild_list_pc_tab_selected.png"));
        static_cast<Sprite*>(tab->getPressedImage())->setColor(palette::kPressed);
    }
    // The second tab uses the same picture mirrored. A button may lack one of the faces or have
    // one that isn't a sprite; the cast then gives null and that face is skipped.
    for (Node* face : {requests->getNormalImage(), requests->getPressedImage(), requests->getDisabledImage()}) {
        if (auto* sprite = dynamic_cast<Sprite*>(face)) sprite->setFlippedX(true);
    }
    m_joinBadge = requests->addChild(TeamUIManager::makeBadgeSprite(BadgeKind::Notification, 0), 3);
    m_joinBadge->setPosition(100, 30);
    // Builds the first list, and must come after m_subTabs is set, because refreshSubTap returns
    // at once without it.
    refreshSubTap(kMembers);
    refreshNewsCount();
}

// The badge exists only on the master's page; elsewhere the pointer is null and the call does
// nothing.
void PopupGuildWindow::refreshNewsCount() {
    if (!m_joinBadge) return;
    TeamUIManager::updateBadgeSpritebyType(m_joinBadge, BadgeSlot::Guild);
    m_joinBadge->setVisible(NewObjectManager::sharedInstance()->GetBadgeInfo(BadgeSlot::Guild) > 0);
}

// Switches between members and join requests using the data already held; the tap handlers then
// ask for newer data. The tooltip and selection are cleared before the list changes. An empty list
// leaves no table, so m_table stays null and touches have nothing to limit.
void PopupGuildWindow::refreshSubTap(int subTab) {
    if ((subTab != kMembers && subTab != kJoinRequests) || !m_subTabs) return;
    removeTooltip();
    m_subTabs->select(subTab);
    m_selectedSubTab = subTab;
    removeTable();

    const bool requests = subTab == kJoinRequests;
    const int count = requests ? guilds().getJoinRequestMemberDataCount() : guilds().getGuildMemberDataCount();
    if (count > 0) {
        auto* table = make<GuildTableLayer>(requests ? GuildTableType::JoinRequests : GuildTableType::MasterMembers);
        table->initTable(count, false);
        placeTable(table, {236, 18});
        limitTouches(kSubTabArea);
    }
    refreshNewsCount();
}

// Limits touches to the filled rows, so that the empty space under a short list doesn't react.
// Rows fill from the top, so a short list lifts the lower edge. With area 243 and the table at y
// 16, three rows take 138 and the edge moves to 16 + 243 - 138 = 121. Six rows would take 276, so
// the edge stays at 16 and the height is cut to 243. The corner is converted because the touch
// rectangle is in world coordinates.
void PopupGuildWindow::limitTouches(float area) {
    if (!m_table) return;
    const float rows = static_cast<float>(m_table->numberOfCellsInTableView()) * kRowHeight;
    const Vec2 at = m_table->getPosition();
    const float bottom = rows > area ? at.y : at.y + area - rows;
    const Vec2 corner = m_content->convertToWorldSpace({at.x, bottom});
    m_table->setTouchRect(Rect{corner, Size{kTouchWidth, std::min(rows, area)}});
}

// Shows the members already known at once and then asks the server for the guild again.
void PopupGuildWindow::onGuildMember() {
    refreshSubTap(kMembers);
    network().requestGuildInfo(guilds().getMyGuildInfoData().m_guildUuid);
}

void PopupGuildWindow::onGuildJoinRequest() {
    refreshSubTap(kJoinRequests);
    network().requestGuildJoinRequestList();
}

// The selection is cleared before another popup covers the list, so that no row remains selected
// underneath.
void PopupGuildWindow::onGuildManaged() {
    removeTooltip();
    kit::open(PopupType::GuildManage);
}

void PopupGuildWindow::onGuildBuffManaged() {
    removeTooltip();
    kit::open(PopupType::GuildBuffManage);
}

void PopupGuildWindow::onGuildLeave() {
    removeTooltip();
    kit::ask(PopupType::AskGuildLeave, kAskLeave);
}

void PopupGuildWindow::onGuildRaid() {
    if (isRaidOpen()) {
        guilds().setSelectedGuildRaidBossIndex(1);
        SceneManager::sharedSceneManager()->changeScene(SceneType::GuildRaid);
    } else {
        kit::showMessage(kRaidLocked);
    }
    // If the beginner's finger was pointing here, the step's second point is parked for the next
    // screen to show. Without a finger on show nothing is stored.
    if (const AdventureTemplate* step = raidStep(); step && hasFingerRig()) {
        CookieManager::sharedCookieManager()->setAdventurePoint(step->points[1], kNextScreenPoint);
    }
}

// Shows the beginner's finger once, at the point an earlier screen left in the cookies. A zero
// point stands for none. Half the window is subtracted to measure from its centre: in a window 480
// wide, x 300 becomes 60. The point is then reset, so rebuilding the page doesn't bring the finger
// back.
void PopupGuildWindow::updateFingerRig() {
    const Vec2 point = CookieManager::sharedCookieManager()->getAdventurePoint(kFingerPoint);
    if (point == Vec2{} || !raidStep()) return;
    createFingerRig(this, point - Vec2{m_winSize.width, m_winSize.height} / 2);
    CookieManager::sharedCookieManager()->resetAdventurePoint(kFingerPoint);
}

// Enabled and disabled

void PopupGuildWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_table) m_table->setDisable();
    if (m_selectedTab == kSearch) disableGuildSearchMenu();
    community().disablePopup();
}

void PopupGuildWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_table) m_table->setEnable();
    if (m_selectedTab == kSearch) enableGuildSearchMenu();
    community().initCommunityPopupByPopup(PopupType::Guild, 0);
}

// Touches

void PopupGuildWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    if (!isEnable() || touches.empty() || !m_background) return;
    const Vec2 location = touches.front().location;
    const Size background = m_background->getContentSize();
    const Vec2 point = location - Vec2{m_winSize.width - background.width, m_winSize.height - background.height} / 2;
    if (m_selectedTab == kMyGuild) __GetTouchedBuffData(point, location);
    if (m_selectedTab == kBenefits) touchBenefitItem(point, location);
}

// Looks the icons up by the names initBuffIcons gave them. Names without an icon give null and are
// skipped, so the loop may run past the number drawn. The first icon hit ends the search, the
// passive one being tested first.
void PopupGuildWindow::__GetTouchedBuffData(Vec2 point, Vec2 location) {
    const GuildData* guild = guilds().getMyGuildData();
    Node* panel = m_content ? m_content->getChildByName("GuildInfo") : nullptr;
    if (!guild || !panel) return;
    const Vec2 inPanel = point - panel->getPosition();
    std::vector<Node*> icons{panel->getChildByName("PassiveBuff")};
    const int levels = static_cast<int>(TemplateManager::sharedTemplateManager()->getGuildTemplates().size());
    for (int position = 0; position <= levels; ++position) {
        icons.push_back(panel->getChildByName(fmt::format("ActiveBuff{:02d}", position)));
    }
    for (Node* icon : icons) {
        if (!icon || !icon->getBoundingBox().contains(inPanel)) continue;
        // The icon's tag is the buff's template id. An entry with template id 0 stands for no buff
        // and shows no tooltip.
        const BuffData buff = guild->getBuffData(icon->getTag());
        if (buff.templateId != 0) SceneManager::sharedSceneManager()->ShowBuffInfo(buff, location);
        return;
    }
}

// A touch that ended on a selected row opens the community box for that person. Any other touch
// closes the box, unless the guild info popup is open, as that popup uses the box as well.
void PopupGuildWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    SceneManager::sharedSceneManager()->hideToolTip();
    if (g_touchScrollView && g_selectedIndex >= 0 && !touches.empty()) return openCommunityBox(touches.front());
    if (!PopupManager::sharedPopupManager()->isOpenPopup(PopupType::GuildInfo)) community().disablePopup();
}

// Reads the touched person from the list the table type names, as the same index means different
// people among applicants and members. Nothing opens if the entry is missing or is the player's
// own.
void PopupGuildWindow::openCommunityBox(const Touch& touch) {
    std::string userId;
    std::string name;
    int stage = 0;
    bool masterActions = false;
    if (guilds().getGuildTableType() == static_cast<int>(GuildTableType::JoinRequests)) {
        const GuildMemberData* applicant = guilds().getJoinRequestMemberData(g_selectedIndex);
        if (!applicant) return;
        std::tie(userId, name, stage) = std::tuple{applicant->m_uuid, applicant->m_name, applicant->m_stage};
    } else {
        const GuildMemberData* member = guilds().getGuildMemberData(g_selectedIndex);
        const GuildMemberData* me = guilds().getMyGuildMemberData();
        if (!member || !me) return;
        std::tie(userId, name, stage) = std::tuple{member->m_uuid, member->m_name, member->m_stage};
        // Only a master looking at members gets the extra actions; for applicants the flag stays
        // false.
        masterActions = me->m_master;
    }
    if (userId == network().getUUID()) return;
    // The person and the place are set before the box is enabled, as enablePopup itself is told
    // only about the master's actions.
    community().setTouchUserInfo(userId, name, stage);
    community().setPopupTouchPos(touch.location, PopupType::Guild);
    community().enablePopup(masterActions);
    // Cleared so that the next touch doesn't open the box again without a new tap on a row.
    g_touchScrollView = false;
    community().setOpenState(false);
}

// Keeps the tooltip only while another member is selected; with no selection, a missing entry or
// the player's own row it is removed.
void PopupGuildWindow::onTouchEnded(const Touch&) {
    if (!isEnable()) return;
    if (g_selectedIndex < 0) return TooltipManager::sharedTooltipManager()->removeTooltip();
    const GuildMemberData* selected = guilds().getGuildMemberData(g_selectedIndex);
    const GuildMemberData* me = guilds().getMyGuildMemberData();
    if (!selected || !me || selected->m_uuid == me->m_uuid) TooltipManager::sharedTooltipManager()->removeTooltip();
}

// Replies

void PopupGuildWindow::refreshPopup(RefreshCode code, RefreshData*) {
    switch (code) {
        case RefreshCode::GuildRaidBossList:
            return SceneManager::sharedSceneManager()->changeScene(SceneType::GuildRaid);
        case RefreshCode::GuildRaidErrorClosed: return setDeleted(true);
        case RefreshCode::GuildJoinAcknowledged:
            community().initValue();
            community().initCommunityPopupByPopup(PopupType::Guild, 0);
            return;
        case RefreshCode::GuildNameChanged:
            if (m_guildName) m_guildName->setText(guilds().getMyGuildName());
            return;
        default: return;
    }
}

// The search reply can arrive after the player has changed tabs, so it touches the table only
// while the search tab is still selected.
void PopupGuildWindow::refreshSearchGuild() {
    if (m_table && m_selectedTab == kSearch) m_table->refreshGuildSearch();
}
