/*
 * Holds what the rows of the guild lists share: drawing a record afresh, switching the buttons,
 * and the parts that several kinds of row draw. A reused row goes through clearRow and then the
 * create of its own kind, which draws from the guild manager's record. The button handlers look
 * the record up again by the row's place, counted against g_tableSize, so that number has to match
 * the table on show. The selection lives in globals, because it must survive the redrawing of the
 * rows.
 */
#include "social/guild/GuildScrollViewCell.h"

#include "data/social/GuildDataManager.h"
#include "foundation/CookieManager.h"
#include "foundation/Text.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "net/commands/ReplyNotifications.h"
#include "social/guild/GuildEmblem.h"
#include "ui/PopupManager.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"
#include "ui/kit/Marks.h"
#include "ui/kit/Prompts.h"

using namespace engine;

int g_selectedIndex = -1;
bool g_touchScrollView = false;
Node* g_pSpriteSelected = nullptr;
int g_tableSize = 0;
bool g_rankingTypeWeekly = false;

namespace {

constexpr TextId kPoints{52502};
constexpr TextId kJoinFreely{52206};
constexpr TextId kAskToJoin{52207};
constexpr TextId kApplied{52533};
constexpr TextId kInformation{52001};

constexpr float kEmblemScale = 0.7f;
constexpr float kCentreLine = 21;

const kit::ButtonLook kJoinLook = kit::kSmallConfirmButton.captioned(10);

}  // namespace

// The page plays no part here; a kind of row that needs it can override this.
void GuildScrollViewCell::refreshCell(int dataIndex, int) {
    clearRow();
    create(dataIndex);
}

void GuildScrollViewCell::clearRow() {
    // Compared before the children go, since the shared pointer would otherwise lead to a
    // destroyed sprite. g_selectedIndex stays, so that the row which next draws the selected
    // record can light up again.
    if (m_highlight && m_highlight == g_pSpriteSelected) g_pSpriteSelected = nullptr;
    removeAllChildren();
    // These pointed to children that are now gone. The other methods take null to mean that the
    // row has no such part.
    m_menu = m_highlight = m_joinButton = m_joinCaption = m_appliedLabel = nullptr;
}

void GuildScrollViewCell::setDisable() {
    // Remembered even without a menu: create reads it after drawing, so that a row redrawn while
    // disabled gets disabled buttons.
    m_enabled = false;
    if (!m_menu) return;
    for (Node* child : m_menu->getChildren()) {
        if (auto* button = dynamic_cast<kit::Button*>(child)) button->setEnabled(false);
    }
}

void GuildScrollViewCell::setEnable() {
    m_enabled = true;
    if (!m_menu) return;
    for (Node* child : m_menu->getChildren()) {
        if (auto* button = dynamic_cast<kit::Button*>(child)) button->setEnabled(true);
    }
}

GuildData* GuildScrollViewCell::guildAt(int dataIndex) {
    return GuildDataManager::sharedGuildDataManager()->getGuildData(dataIndex);
}

void GuildScrollViewCell::onJoin() {
    // Rows count against the data: in a table of 10, row 9 shows record 0 and row 0 shows record
    // 9.
    const GuildData* guild = guildAt(dataIndex());
    if (!guild) return;
    // Set before the popup opens. The same id later tells markAskedGuild which guild was asked.
    PopupManager::sharedPopupManager()->setJoinGuildID(guild->m_uuid);
    kit::open(PopupType::GuildJoin);
}

void GuildScrollViewCell::onInfo() {
    const GuildData* guild = guildAt(dataIndex());
    if (!guild) return;
    CookieManager::sharedCookieManager()->setGuild_uuid(guild->m_uuid);
    // The page opens when its information comes. One that never comes must not be opened by the next information
    // of a guild, the player's own among them, under this guild's name.
    onRefusal(this, Command::GuildInfo, [] { CookieManager::sharedCookieManager()->resetGuild_uuid(); });
    NetworkManager::sharedNetworkManager()->requestGuildInfo(guild->m_uuid);
}

void GuildScrollViewCell::addRankMark(Vec2 at, int rank) {
    // Ranks start at 1; zero or less means no place and gives a dash.
    if (rank < 1) {
        // In the quiet colour of the row's small print, so that a member without points shows no stray gold mark.
        kit::label(this, "-", {.at = at, .size = 14, .color = palette::kTaupe});
    } else {
        kit::rankMark(this, rank, {.at = at, .size = 14, .color = palette::kGold});
    }
}

void GuildScrollViewCell::addEmblem(const GuildData& guild, float x) {
    GuildEmblem::create(this, guild.m_iconBack, guild.m_iconFront, guild.m_level, {x, kCentreLine}, kEmblemScale);
}

void GuildScrollViewCell::addPoints(Vec2 at, int points, float size, Color3 color, Vec2 anchor) {
    kit::label(this, formatText(kPoints, UtilString::getNumberString(points)),
               {.at = at, .size = size, .color = color, .anchor = anchor});
}

// The caller must have made m_menu, which takes the buttons. For a player who has a guild the
// method ends after the information button, so the three join parts stay null.
void GuildScrollViewCell::addButtons(const GuildData& guild, float joinX, float infoX) {
    kit::button(m_menu, kit::kSmallButton.captioned(10), kInformation, {infoX, kCentreLine}, [this] { onInfo(); });
    if (GuildDataManager::sharedGuildDataManager()->hasGuild()) return;

    auto* join = kit::button(m_menu, kJoinLook, {joinX, kCentreLine}, [this] { onJoin(); });
    join->setCaption(guild.m_freeJoin ? kJoinFreely : kAskToJoin);
    m_joinButton = join;
    m_joinCaption = join->getCaption();
    // Stands exactly where the join button does; showJoinState never shows both.
    m_appliedLabel = kit::label(this, kApplied, {.at = {joinX, kCentreLine}, .size = 10, .color = palette::kGold});
    showJoinState(guild);
}

// A full guild outranks a waiting request. With 30 of 30 members, button and mark are both hidden,
// even for the guild asked. With 29 of 30, the guild asked shows the mark and another guild the
// button.
void GuildScrollViewCell::showJoinState(const GuildData& guild) {
    if (!m_joinButton) return;
    const MyGuildInfoData mine = GuildDataManager::sharedGuildDataManager()->getMyGuildInfoData();
    const bool full = guild.m_members >= guild.m_maxMembers;
    const bool applied = !full && mine.m_joinGuildUuid == guild.m_uuid;
    m_joinButton->setVisible(!full && !applied);
    m_joinCaption->setVisible(!applied);
    m_appliedLabel->setVisible(applied);
}
