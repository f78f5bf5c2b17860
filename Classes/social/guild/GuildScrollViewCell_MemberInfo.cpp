/*
 * Draws a member of the player's own guild and manages the selection for member and applicant
 * rows. create draws the record and, if its index is the selected one, calls select, so that the
 * highlight returns after scrolling or redrawing. onTouched first drops the old selection and then
 * sets a new one only for another member. Index, highlight pointer and touch flag are globals
 * shared with the guild window.
 */
#include "social/guild/GuildScrollViewCell_MemberInfo.h"

#include <fmt/format.h>

#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr int kNameWidth = 9;

}  // namespace

// Sets m_highlight, so it has to run before select. The depths keep the highlight above the
// background at 0 and below the level plate and the name at 2, which stay readable on a selected
// row.
void GuildScrollViewCell_MemberInfo::addPlayer(const GuildMemberData& member, Vec2 backgroundAt, Vec2 levelAt,
                                               Vec2 nameAt) {
    kit::image(this, "guild_list_pc_bg.png", {.at = backgroundAt, .anchor = anchor::kBottomLeft});
    m_highlight = kit::image(this, "guild_list_pc_tap.png", {.at = {0, -2}, .anchor = anchor::kBottomLeft, .z = 1});
    m_highlight->setVisible(false);
    auto* plate =
        kit::image(this, "ui_nonpack/common_pc_lvl_l_bg.png", {.at = levelAt, .anchor = anchor::kTopLeft, .z = 2});
    // A child of the plate, placed at its centre, so that it follows the plate to whatever place
    // the caller gives.
    kit::label(plate, fmt::format("{}", member.m_level),
               {.at = plate->getContentSize().at(anchor::kCenter), .size = 9, .color = palette::kGold});
    kit::label(this, UtilString::getStringLimit(member.m_name, kNameWidth),
               {.at = nameAt, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft, .z = 2});
}

void GuildScrollViewCell_MemberInfo::create(int dataIndex) {
    const GuildMemberData* member = GuildDataManager::sharedGuildDataManager()->getGuildMemberData(dataIndex);
    // A missing record leaves the row blank, without highlight or menu.
    if (!member) return;
    addPlayer(*member, {0, -2}, {36, 42}, {56, 32});
    kit::image(this, "guild_list_pc_flag_guildmaster.png", {.at = {2, 43}, .anchor = anchor::kTopLeft, .z = 2})
        ->setVisible(member->m_master);
    addRankMark({22, 23}, member->m_rank);
    // Shown on the rows of other members only, the ones that onTouched lets the player select.
    kit::image(this, "ui_nonpack/common_pc_moremenu.png", {.at = {112, 32}, .anchor = anchor::kLeft, .z = 2})
        ->setVisible(member->m_uuid != NetworkManager::sharedNetworkManager()->getUUID());
    kit::image(this, "ui_nonpack/guild_list_line.png", {.at = {134, 22}, .z = 2});
    kit::image(this, "ui_nonpack/common_icon_guildpoint.png", {.at = {137, 32}, .anchor = anchor::kLeft, .z = 2});
    addPoints({213, 32}, member->m_guildPoint, 10, palette::kGold, anchor::kRight);
    addPoints({213, 22}, member->m_weeklyPoint, 7, palette::kTaupe, anchor::kRight);
    // The last login is measured against the server's time, not the device's clock.
    const double now = GameDataManager::sharedGameDataManager()->getServerTime();
    kit::label(this, Util::getLastLoginTimeString(now, member->m_lastLoginTime),
               {.at = {213, 11}, .size = 7, .color = palette::kTaupe, .anchor = anchor::kRight, .z = 2});
    if (dataIndex == g_selectedIndex) select(dataIndex);
}

// Hides the old highlight before showing its own, so that selecting the same row twice leaves it
// lit. In a blank row m_highlight is null, and the shared pointer becomes null with it.
void GuildScrollViewCell_MemberInfo::select(int dataIndex) {
    g_selectedIndex = dataIndex;
    if (g_pSpriteSelected) g_pSpriteSelected->setVisible(false);
    g_pSpriteSelected = m_highlight;
    if (m_highlight) m_highlight->setVisible(true);
}

void GuildScrollViewCell_MemberInfo::onTouched(int dataIndex) {
    // The old selection goes before any check. With member 3 selected, a touch on the player's own
    // row leaves the index at -1, no highlight lit and the touch flag as it was.
    g_selectedIndex = -1;
    if (g_pSpriteSelected) g_pSpriteSelected->setVisible(false);
    GuildDataManager* guilds = GuildDataManager::sharedGuildDataManager();
    const GuildMemberData* member = guilds->getGuildMemberData(dataIndex);
    // Without a member record of the player's own, nobody can be selected.
    if (!member || !guilds->getMyGuildMemberData()) return;
    if (member->m_uuid == NetworkManager::sharedNetworkManager()->getUUID()) return;
    select(dataIndex);
    g_touchScrollView = true;
}
