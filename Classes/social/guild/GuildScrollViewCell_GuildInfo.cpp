/*
 * Draws a guild's row from one record and updates its join state after a request. The places of
 * the columns after the name come from the virtual columns(), so that a derived row can shift them
 * and still use draw. The join parts themselves are made and switched by the base class.
 */
#include "social/guild/GuildScrollViewCell_GuildInfo.h"

#include <fmt/format.h>

#include "data/social/GuildDataManager.h"
#include "ui/PopupManager.h"
#include "ui/kit/Image.h"
#include "ui/kit/Label.h"

using namespace engine;

namespace {

constexpr float kCentreLine = 21;

}  // namespace

void GuildScrollViewCell_GuildInfo::create(int dataIndex) {
    if (const GuildData* guild = guildAt(dataIndex)) draw(*guild);
}

void GuildScrollViewCell_GuildInfo::draw(const GuildData& guild) {
    const Columns at = columns();
    kit::image(this, "ui_nonpack/guild_list_guild_bg.png", {.anchor = anchor::kBottomLeft});
    addEmblem(guild, 30);
    kit::image(this, "ui_nonpack/guild_list_flag_openguild.png", {.at = {3, 0}, .anchor = anchor::kBottomLeft, .z = 1})
        ->setVisible(guild.m_freeJoin);
    // From x 52 a fit of 88 ends at 140, just short of the first divider at 142.
    kit::label(this, guild.m_name,
               {.at = {52, kCentreLine}, .size = 12, .color = palette::kGold, .anchor = anchor::kLeft, .fit = 88});
    for (const float x : {at.firstLine, at.secondLine, at.thirdLine}) {
        kit::image(this, "ui_nonpack/guild_list_line.png", {x, kCentreLine});
    }
    kit::label(this, fmt::format("{}/{}", guild.m_members, guild.m_maxMembers),
               {.at = {at.members, kCentreLine}, .size = 10});
    kit::image(this, "ui_nonpack/common_icon_guildpoint.png",
               {.at = {at.pointIcon, kCentreLine}, .anchor = anchor::kLeft});
    addPoints({at.points, kCentreLine}, guild.m_guildPoint, 12, palette::kGold, anchor::kLeft);

    // The menu comes before addButtons, which puts the buttons into it.
    m_menu = kit::group(this, {}, 2);
    addButtons(guild, at.join, at.info);
    // New buttons know nothing of an earlier setDisable, so it is applied to them again.
    if (!m_enabled) setDisable();
}

void GuildScrollViewCell_GuildInfo::markAskedGuild() {
    // The guild asked is the one the join popup was opened for, which need not be this row's.
    const std::string asked = PopupManager::sharedPopupManager()->getJoinGuildID();
    if (asked.empty()) return;
    // Recorded before the row is shown, because showJoinState reads the asked guild back from the
    // manager. This row changes to the mark only if its own guild is the one asked.
    GuildDataManager::sharedGuildDataManager()->setMyGuildInfoData("", 0, asked);
    if (const GuildData* guild = guildAt(dataIndex())) showJoinState(*guild);
}
