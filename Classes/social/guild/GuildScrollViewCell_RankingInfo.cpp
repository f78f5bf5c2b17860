/*
 * Draws one guild of the ranking, weekly or overall, with the information button as its only
 * control. Rank and points both follow g_rankingTypeWeekly, which is read while drawing, so a
 * change of the flag shows only once the rows are drawn again.
 */
#include "social/guild/GuildScrollViewCell_RankingInfo.h"

#include <fmt/format.h>

#include "data/social/GuildData.h"
#include "ui/kit/Button.h"
#include "ui/kit/Image.h"

using namespace engine;

namespace {

constexpr TextId kInformation{52001};
constexpr float kCentreLine = 21;

}  // namespace

void GuildScrollViewCell_RankingInfo::create(int dataIndex) {
    const GuildData* guild = guildAt(dataIndex);
    if (!guild) return;
    kit::image(this, "ui_nonpack/guild_list_guild_bg.png", {.anchor = anchor::kBottomLeft});
    // The same flag picks the points below, so that a weekly place never stands beside the overall
    // points. A guild without a place gets the dash.
    addRankMark({21, kCentreLine}, g_rankingTypeWeekly ? guild->m_weeklyRank : guild->m_totalRank);
    for (const float x : {43.f, 201.f, 251.f, 366.f})
        kit::image(this, "ui_nonpack/guild_list_line.png", {x, kCentreLine});
    addEmblem(*guild, 66);
    // The name may reach from 88 to 196, short of the divider at 201.
    kit::label(this, guild->m_name,
               {.at = {88, kCentreLine}, .size = 12, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 108});
    kit::label(this, fmt::format("{}/{}", guild->m_members, guild->m_maxMembers),
               {.at = {226, kCentreLine}, .size = 10});
    kit::image(this, "ui_nonpack/common_icon_guildpoint.png", {.at = {258, kCentreLine}, .anchor = anchor::kLeft});
    addPoints({278, kCentreLine}, g_rankingTypeWeekly ? guild->m_weeklyPoint : guild->m_guildPoint, 12, palette::kGold,
              anchor::kLeft);

    // The button is added directly instead of through addButtons, so no join parts are made,
    // whether or not the player has a guild.
    m_menu = kit::group(this, {}, 2);
    kit::button(m_menu, kit::kSmallButton.captioned(10), kInformation, {401, kCentreLine}, [this] { onInfo(); });
    // A row redrawn while the list is disabled must not come back with a live button.
    if (!m_enabled) setDisable();
}
