/*
 * Draws one member of a guild's page and keeps the page's selection. The parts are made once in
 * create, and refreshCell fills them, for a new row as for a recycled one, from the record that
 * the guild manager gives for the member's index. The selection is shared by the rows through
 * g_SelectedIndex and g_pGuildInfoSelected: onTouched sets both, and refreshCell restores the
 * highlight when the selected member is drawn again.
 */
#include "social/guild/GuildInfoScrollViewCell.h"

#include <fmt/printf.h>

#include "data/player/GameDataManager.h"
#include "data/social/GuildDataManager.h"
#include "foundation/Text.h"
#include "foundation/Util.h"
#include "foundation/UtilString.h"
#include "net/NetworkManager.h"
#include "social/guild/PopupGuildInfoWindow.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"
#include "ui/kit/Marks.h"

using namespace engine;

namespace {

constexpr TextId kPoints{52502};

constexpr Vec2 kRankAt{22, 23};
constexpr int kNameWidth = 9;
constexpr float kRightEdge = 213;
constexpr Color3 kSmallPrint{181, 147, 103};

const GuildMemberData* memberAt(int member) {
    return GuildDataManager::sharedGuildDataManager()->getGuildInfoMemberData(member);
}

bool isMe(const GuildMemberData& member) {
    return member.m_uuid == NetworkManager::sharedNetworkManager()->getUUID();
}

std::string points(int amount) {
    return formatText(kPoints, UtilString::getNumberString(amount));
}

}  // namespace

GuildInfoScrollViewCell* GuildInfoScrollViewCell::create(int member) {
    auto* cell = make<GuildInfoScrollViewCell>();
    const GuildMemberData* data = memberAt(member);
    // Without a record the row stays empty, with all its parts null.
    if (!data) return cell;

    kit::image(cell, "guild_list_pc_bg.png", {.anchor = anchor::kBottomLeft});
    cell->m_highlight = kit::image(cell, "guild_list_pc_tap.png", {.at = {0, -2}, .anchor = anchor::kBottomLeft});
    cell->m_highlight->setVisible(false);
    // The rank, drawn later, covers the foot of the master's pennant.
    cell->m_masterFlag =
        kit::image(cell, "guild_list_pc_flag_guildmaster.png", {.at = {2, 43}, .anchor = anchor::kTopLeft});
    kit::image(cell, "ui_nonpack/common_pc_lvl_l_bg.png", {.at = {36, 42}, .anchor = anchor::kTopLeft});
    cell->m_level = kit::label(cell, "", {.at = {45, 35}, .size = 9, .color = palette::kGold, .z = 1});
    cell->m_name = kit::label(cell, "", {.at = {56, 32}, .size = 11, .color = palette::kGold, .anchor = anchor::kLeft});
    cell->m_moreMenu =
        kit::image(cell, "ui_nonpack/common_pc_moremenu.png", {.at = {112, 32}, .anchor = anchor::kLeft});
    kit::image(cell, "ui_nonpack/guild_list_line.png", Vec2{134, 22});
    kit::image(cell, "ui_nonpack/common_icon_guildpoint.png", {.at = {137, 32}, .anchor = anchor::kLeft});
    cell->m_totalPoints =
        kit::label(cell, "", {.at = {kRightEdge, 32}, .size = 10, .color = palette::kGold, .anchor = anchor::kRight});
    cell->m_weeklyPoints =
        kit::label(cell, "", {.at = {kRightEdge, 22}, .size = 7, .color = kSmallPrint, .anchor = anchor::kRight});
    cell->m_lastLogin =
        kit::label(cell, "", {.at = {kRightEdge, 11}, .size = 7, .color = kSmallPrint, .anchor = anchor::kRight});
    // The texts were made empty above; from here a new row takes the same path as a recycled one.
    cell->refreshCell(member);
    return cell;
}

void GuildInfoScrollViewCell::refreshCell(int member) {
    const GuildMemberData* data = memberAt(member);
    // The parts are made together, so m_name stands for all of them: when it is null, create has
    // left the row empty.
    if (!data || !m_name) return;
    m_masterFlag->setVisible(data->m_master);
    showRank(data->m_rank);
    m_level->setText(fmt::sprintf("%d", data->m_level));
    m_name->setText(UtilString::getStringLimit(data->m_name, kNameWidth));
    m_lastLogin->setText(
        Util::getLastLoginTimeString(GameDataManager::sharedGameDataManager()->getServerTime(), data->m_lastLoginTime));
    m_totalPoints->setText(points(data->m_guildPoint));
    m_weeklyPoints->setText(points(data->m_weeklyPoint));
    // The player's own row shows no menu mark, since onTouched does not select it.
    m_moreMenu->setVisible(!isMe(*data));
    // The index, not the sprite, says who is selected. When member 5 is selected and its row is
    // recycled for member 12, the highlight goes out here; whichever row draws member 5 next
    // lights its own and takes over the shared pointer.
    const bool selected = member == g_SelectedIndex;
    m_highlight->setVisible(selected);
    if (selected) g_pGuildInfoSelected = m_highlight;
}

// The mark is made anew each time, because a place and a dash are different nodes. The old one has
// to go first, or a recycled row would pile them up. Rank 3 gets a rank mark, rank 0 the dash.
void GuildInfoScrollViewCell::showRank(int rank) {
    removeAndClear(m_rank);
    const kit::LabelStyle number{.at = kRankAt, .size = 14};
    m_rank = rank > 0 ? kit::rankMark(this, rank, number) : kit::label(this, "-", number);
}

void GuildInfoScrollViewCell::onTouched(int member) {
    // Cleared before the checks, so that a touch on the player's own row or on a missing record
    // ends with -1.
    g_SelectedIndex = -1;
    const GuildMemberData* data = memberAt(member);
    if (!data || isMe(*data) || !m_highlight) return;
    g_SelectedIndex = member;
    // The old highlight goes out before the new one lights up. In the other order, a second touch
    // on the same row would hide its own highlight.
    if (g_pGuildInfoSelected) g_pGuildInfoSelected->setVisible(false);
    g_pGuildInfoSelected = m_highlight;
    m_highlight->setVisible(true);
}
