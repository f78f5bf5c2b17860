/*
 * Shows one guild's details: emblem, ranks, points, introduction, buffs and members, with a join
 * button for a player who has no guild. The guild's id arrives parked in CookieManager, is taken
 * once for each build of the page and then kept in m_guildId for later lookups. refreshLayer
 * throws the page away and builds it again under the same panel. Touches serve two purposes:
 * pressing a buff icon shows its tooltip, and releasing on a member opens the community popup for
 * that member. The member is passed through the global g_SelectedIndex, which has to be cleared
 * whenever the rows go.
 */
#include "social/guild/PopupGuildInfoWindow.h"

#include <fmt/printf.h>
#include <algorithm>

#include "data/social/GuildDataManager.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrameCache.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "social/OtherUserCommunityManager.h"
#include "social/guild/GuildEmblem.h"
#include "social/guild/GuildInfoTableLayer.h"
#include "templates/BuffTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/GuildTemplate.h"
#include "ui/PopupManager.h"
#include "ui/PopupTable.h"
#include "ui/SceneManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Prompts.h"

using namespace engine;

// Both are visible outside this source. The sprite is a bare pointer to a node on the page, so
// clearSelection must drop it whenever the table is removed.
int g_SelectedIndex = -1;
Sprite* g_pGuildInfoSelected = nullptr;

namespace {

const PopupRow<PopupGuildInfoWindow> kRow{PopupType::GuildInfo};

constexpr TextId kTitle{52001};
constexpr TextId kMembers{52503};
constexpr TextId kTotalCaption{52508};
constexpr TextId kWeeklyCaption{52507};
constexpr TextId kRank{52506};
constexpr TextId kPoints{52502};
constexpr TextId kIntroCaption{52504};
constexpr TextId kBuffsCaption{52005};
constexpr TextId kJoin{52206};
constexpr TextId kApply{52207};
constexpr TextId kApplied{52533};

constexpr std::string_view kGuildSheet = "ui/ui_guild.plist";
constexpr std::string_view kInfoName = "GuildInfo";
constexpr std::string_view kPassiveName = "PassiveBuff";
constexpr std::string_view kActiveName = "ActiveBuff%02d";
constexpr Color3 kBrown = palette::kBrown;
constexpr Color3 kDark = palette::kDarkBrown;

constexpr Vec2 kInfoAt{14, 48};
constexpr Vec2 kEmblemAt{40, 188};
constexpr float kPointIconScale = 0.75f;
// The buff icons are drawn smaller than in their own row, so that the slots 32 points apart keep clear of each other.
constexpr float kBuffIconScale = 0.75f;
constexpr float kFirstActiveX = 60;
constexpr float kActivePitch = 32;
constexpr float kBuffsY = 29;
constexpr int kDimmedBuff = 80;
constexpr Vec2 kJoinAt{56, 10};
constexpr Vec2 kMemberAreaAt{235, 12};
constexpr Size kMemberArea{223, 252};
constexpr Vec2 kTableAt{236, 16};
constexpr float kTouchWidth = 260;

constexpr kit::ButtonLook kJoinLook = kit::kWideConfirmButton.captioned(14);

GuildDataManager& guilds() {
    return *GuildDataManager::sharedGuildDataManager();
}

OtherUserCommunityManager& community() {
    return *OtherUserCommunityManager::sharedOtherUserCommunityManager();
}

void clearSelection() {
    g_pGuildInfoSelected = nullptr;
    g_SelectedIndex = -1;
}

}  // namespace

PopupGuildInfoWindow::PopupGuildInfoWindow() : m_windowSize(winSize()) {
    // Kept after the popup closes: the guild window draws from the same sheet.
    SpriteFrameCache::get().addSheet(kGuildSheet);
}

void PopupGuildInfoWindow::initWindow() {
    PopupBaseWindow::initWindow();
    initLayer();
}

void PopupGuildInfoWindow::initLayer() {
    m_layer = kit::group(this);
    m_panel = kit::image(m_layer, "ui_nonpack/common_popupmenu_bg.png");
    kit::label(m_panel, kTitle, {.at = {6, 296}, .size = 24, .color = palette::kGold, .anchor = anchor::kLeft});
    m_closeButton = kit::button(m_panel, kit::kCloseButton, {450, 296}, [this] { onClose(); });
    refreshLayer();
}

// Every rebuild takes a newly parked guild id, so a caller has to park one first; without it the
// popup closes itself. For that reason the community setup below also asks whether the popup has
// been marked deleted.
void PopupGuildInfoWindow::refreshLayer() {
    resetMainLayer();
    initGuildInfo();
    // The rows no longer touch the community box, so after a rebuild the page sets up its own again.
    if (std::exchange(m_pageBuilt, true) && !isDeleted()) {
        community().initCommunityPopupByPopup(PopupType::GuildInfo, 0);
    }
}

// The table is a child of the page, so it is taken out before the page is. The join button goes
// with the page, and its pointer is set to null so that nothing reaches for a removed node.
void PopupGuildInfoWindow::resetMainLayer() {
    removeAndClear(m_tableLayer);
    clearSelection();
    m_joinButton = nullptr;
    removeAndClear(m_pageLayer);
    m_pageLayer = kit::group(m_panel);
}

void PopupGuildInfoWindow::initGuildInfo() {
    auto* cookies = CookieManager::sharedCookieManager();
    const std::string parked = cookies->getGuild_uuid();
    if (parked.empty()) return setDeleted(true);
    m_guildId = parked;
    // The parked id is cleared once taken, so that a later opening cannot pick up this guild by
    // mistake.
    cookies->resetGuild_uuid();
    const GuildData* guild = guilds().getGuildData(m_guildId);
    // An id without loaded data leaves an empty page with the title and the close button, not a
    // closed popup.
    if (!guild) return;

    Sprite* info = kit::image(m_pageLayer, "guild_main_desc_bg.png", {.at = kInfoAt, .anchor = anchor::kBottomLeft});
    // The name lets __GetTouchedBuffData find this node again without a member for it.
    info->setName(kInfoName);
    initEmblem(info, *guild);
    kit::image(info, "ui_nonpack/guild_home_flag_openguild.png",
               {.at = {-1, 181}, .anchor = anchor::kBottomLeft, .z = 2})
        ->setVisible(guild->m_freeJoin);
    kit::label(info, guild->m_name, {.at = {74, 195}, .size = 16, .color = kDark, .anchor = anchor::kLeft});
    kit::label(info, formatText(kMembers, guild->m_members, guild->m_maxMembers),
               {.at = {74, 180}, .size = 9, .color = kBrown, .anchor = anchor::kLeft});

    kit::label(info, kTotalCaption, {.at = {14, 155}, .size = 9, .color = kBrown, .anchor = anchor::kLeft});
    kit::label(info, formatText(kRank, guild->m_totalRank),
               {.at = {100, 155}, .size = 14, .color = kDark, .anchor = anchor::kRight});
    kit::label(info, kWeeklyCaption, {.at = {113, 155}, .size = 9, .color = kBrown, .anchor = anchor::kLeft});
    kit::label(info, formatText(kRank, guild->m_weeklyRank),
               {.at = {200, 155}, .size = 14, .color = kDark, .anchor = anchor::kRight});

    for (const float x : {21.0f, 120.0f}) {
        kit::image(info, "ui_nonpack/common_icon_guildpoint.png", {.at = {x, 138}, .scale = kPointIconScale});
    }
    kit::label(info, formatText(kPoints, UtilString::getNumberString(guild->m_guildPoint)),
               {.at = {100, 138}, .size = 9, .color = kDark, .anchor = anchor::kRight});
    kit::label(info, formatText(kPoints, UtilString::getNumberString(guild->m_weeklyPoint)),
               {.at = {200, 138}, .size = 9, .color = kDark, .anchor = anchor::kRight});

    kit::label(info, kIntroCaption, {.at = {14, 113}, .size = 9, .color = kBrown, .anchor = anchor::kLeft});
    Label* intro =
        kit::label(info, guild->m_intro,
                   {.at = {14, 103}, .size = 10, .color = kDark, .anchor = anchor::kTopLeft, .box = {187, 40}});
    // Lets an introduction without spaces wrap inside its 187 point wide box.
    intro->setLineBreakWithoutSpace(true);

    kit::label(info, kBuffsCaption, {.at = {14, 54}, .size = 9, .color = kBrown, .anchor = anchor::kLeft});
    initBuffs(info, *guild);
    // A player already in a guild gets no button, and m_joinButton stays null from the reset.
    if (!guilds().hasGuild()) initJoinButton(*guild);
    initMembers();
}

void PopupGuildInfoWindow::initEmblem(Node* info, const GuildData& guild) {
    GuildEmblem::create(info, guild.m_iconBack, guild.m_iconFront, guild.m_level, kEmblemAt);
}

void PopupGuildInfoWindow::initBuffs(Node* info, const GuildData& guild) {
    const auto* tables = TemplateManager::sharedTemplateManager();
    // An icon carries its buff's id as tag and a fixed name; __GetTouchedBuffData finds it by the
    // name and reads the id back from the tag.
    if (const BuffTemplate* passive = tables->findBuffTemplate(guild.getPassiveBuff().templateId)) {
        Sprite* icon =
            kit::image(info, kit::uiFile(passive->buff_icon), {.at = {28, kBuffsY}, .scale = kBuffIconScale});
        icon->setTag(passive->id);
        icon->setName(kPassiveName);
    }
    int slot = 0;
    int placed = 0;
    for (const auto& [type, level] : tables->getGuildTemplates()) {
        // Ends the loop instead of skipping one level, so it relies on the templates coming in
        // order of rising points.
        if (level->min_guildpoint > guild.m_guildPoint) break;
        // The slot advances for every level reached, but the number in the name only for icons
        // really made. If the second of three levels has no buff, the third is drawn at 60 + 2 *
        // 32 = 124 and is named ActiveBuff01, leaving a gap on screen but none in the names.
        const float x = kFirstActiveX + kActivePitch * static_cast<float>(slot++);
        const BuffTemplate* active = tables->findBuffTemplate(level->active_buff);
        if (!active) continue;
        Sprite* icon = kit::image(info, kit::uiFile(active->buff_icon), {.at = {x, kBuffsY}, .scale = kBuffIconScale});
        icon->setTag(active->id);
        icon->setName(fmt::sprintf(std::string(kActiveName), placed++));
        // A buff within the guild's reach that is not running is dimmed but still drawn, and it
        // still answers a touch.
        if (!guild.hasActiveBuff(active->id)) icon->setOpacity(kDimmedBuff);
    }
}

void PopupGuildInfoWindow::initJoinButton(const GuildData& guild) {
    m_joinButton = kit::button(m_pageLayer, kJoinLook, kJoinAt, [this] { onJoinRequest(); });
    // The button's size is known only once it is made, so it is shifted afterwards by half of it;
    // kJoinAt thus becomes its lower-left corner.
    m_joinButton->setPosition(kJoinAt +
                              Vec2{m_joinButton->getContentWidth() / 2, m_joinButton->getContentHeight() / 2});
    // A full guild shows neither button nor caption.
    if (guild.m_members >= guild.m_maxMembers) return m_joinButton->setVisible(false);

    // Beside the button, not on it, since a pending request hides the button and leaves the caption.
    const bool applied = guilds().getRequestJoinGuildUuid() == guild.m_uuid;
    // A pending request comes before the guild's joining rule: the gold caption then stands alone,
    // otherwise it reads join or apply depending on m_freeJoin.
    kit::label(m_pageLayer, applied ? kApplied : (guild.m_freeJoin ? kJoin : kApply),
               {.at = m_joinButton->getPosition(),
                .size = 14,
                .color = applied ? palette::kGold : palette::kDarkBrown,
                .z = 1});
    m_joinButton->setVisible(!applied);
}

void PopupGuildInfoWindow::initMembers() {
    kit::nineSlice(m_pageLayer, "ui_nonpack/common_area_bg_sp9_bg.png", kMemberArea,
                   {.at = kMemberAreaAt, .anchor = anchor::kBottomLeft});
    const int count = guilds().getGuildInfoMemberDataCount();
    // The empty area is still drawn without members, but m_tableLayer stays null, hence the tests
    // in enableWindow and disableWindow.
    if (count < 1) return;
    m_tableLayer = m_pageLayer->addChild(make<GuildInfoTableLayer>());
    m_tableLayer->setPosition(kTableAt);
    m_tableLayer->initTable(count);
    const Vec2 origin = m_tableLayer->convertToWorldSpace({0, 0});
    // Rows fill the view from its top, so a short list gets a touch area that covers just its
    // rows. With rows 40 high, a view 240 high and 3 members, the area is 120 high and starts 120
    // above the table's origin; with 10 members it is the full 240.
    const float height = std::min(GuildInfoTableLayer::kCellSize.height * static_cast<float>(count),
                                  GuildInfoTableLayer::kViewSize.height);
    const float top = origin.y + GuildInfoTableLayer::kViewSize.height;
    m_tableLayer->setTouchRect({origin.x, top - height, kTouchWidth, height});
}

void PopupGuildInfoWindow::refreshPopup(RefreshCode code, RefreshData*) {
    if (code == RefreshCode::GuildRaidErrorClosed) setDeleted(true);
}

void PopupGuildInfoWindow::enableWindow() {
    PopupBaseWindow::enableWindow();
    if (m_tableLayer) m_tableLayer->enableTable();
    community().initCommunityPopupByPopup(PopupType::GuildInfo, 0);
}

void PopupGuildInfoWindow::disableWindow() {
    PopupBaseWindow::disableWindow();
    if (m_tableLayer) m_tableLayer->disableTable();
    community().disablePopup();
}

// The point must be in the coordinates of the info node, since the icons' bounding boxes are
// relative to their parent. The buff is written only when true is returned.
bool PopupGuildInfoWindow::__GetTouchedBuffData(Vec2 point, BuffData& buff) const {
    const auto* info = m_pageLayer ? m_pageLayer->getChildByName<Node>(kInfoName) : nullptr;
    const GuildData* guild = guilds().getGuildData(m_guildId);
    if (!info || !guild) return false;
    std::vector<const Node*> icons{info->getChildByName<Node>(kPassiveName)};
    // The number of levels is the upper bound for icons made; names beyond the last one find
    // nothing, and the loop below skips those nulls.
    const int levels = static_cast<int>(TemplateManager::sharedTemplateManager()->getGuildTemplates().size());
    for (int i = 0; i < levels; ++i)
        icons.push_back(info->getChildByName<Node>(fmt::sprintf(std::string(kActiveName), i)));
    for (const Node* icon : icons) {
        if (!icon || !icon->getBoundingBox().contains(point)) continue;
        buff = guild->getBuffData(icon->getTag());
        // A dimmed buff has no running data in the guild, so only its id is filled in, which still
        // tells the tooltip which buff to describe.
        if (buff.templateId == 0) buff = BuffData{.templateId = icon->getTag()};
        return true;
    }
    return false;
}

void PopupGuildInfoWindow::onTouchesBegan(const Touches& touches) {
    PopupBaseWindow::onTouchesBegan(touches);
    m_touchMoved = false;
    if (touches.empty() || !m_pageLayer) return;
    const Vec2 location = touches.front().location;
    const Rect panel = m_panel->getBoundingBox();
    // Goes from the screen to the panel's corner and from there to the info node. With the corner
    // at (50, 10), a touch at (100, 90) becomes (50, 80) and then (36, 32), close to the passive
    // icon at (28, 29). Plain subtraction is enough because the panel is not scaled here.
    const Vec2 onPanel = location - convertToWorldSpace({panel.x, panel.y}) - kInfoAt;
    if (BuffData buff; __GetTouchedBuffData(onPanel, buff)) {
        SceneManager::sharedSceneManager()->ShowBuffInfo(buff, location);
    }
    // Forgets the row of the previous touch, so the release finds a member only if an index has
    // been set since this touch began.
    g_SelectedIndex = -1;
}

void PopupGuildInfoWindow::onTouchesMoved(const Touches&) {
    m_touchMoved = true;
}

// The buff tooltip lasts only while the finger is down. A release that finds no member also closes
// a community popup left open by an earlier one.
void PopupGuildInfoWindow::onTouchesEnded(const Touches& touches) {
    PopupBaseWindow::onTouchesEnded(touches);
    SceneManager::sharedSceneManager()->hideToolTip();
    const GuildMemberData* member = guilds().getGuildInfoMemberData(g_SelectedIndex);
    if (member && !touches.empty()) {
        // The user, the place and the guild are handed over before enablePopup, so the popup has
        // them when it opens.
        community().setTouchUserInfo(member->m_uuid, member->m_name, member->m_stage);
        community().setPopupTouchPos(touches.front().location, PopupType::GuildInfo);
        community().setGuildInfoUUID(m_guildId);
        community().enablePopup(false);
    } else {
        community().setOpenState(false);
        community().disablePopup();
    }
}

void PopupGuildInfoWindow::onClose() {
    clearSelection();
    setDeleted(true);
    // The community state is reset on leaving, except in the game scene, where it is left as it
    // stands.
    if (SceneManager::sharedSceneManager()->getCurrentSceneType() != SceneType::Game) community().initValue();
}

// The guild is looked up again at the tap, since its data may have gone since the page was built.
// Its id is set before the join popup opens, as that popup is opened by type alone.
void PopupGuildInfoWindow::onJoinRequest() {
    const GuildData* guild = guilds().getGuildData(m_guildId);
    if (!guild) return;
    PopupManager::sharedPopupManager()->setJoinGuildID(guild->m_uuid);
    kit::open(PopupType::GuildJoin);
}
