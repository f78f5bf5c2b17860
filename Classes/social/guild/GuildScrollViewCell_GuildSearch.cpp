/*
 * Reuses the recommended guild's drawing with its own columns, and leaves the row empty for a
 * record of level 0.
 */
#include "social/guild/GuildScrollViewCell_GuildSearch.h"

#include "data/social/GuildDataManager.h"

void GuildScrollViewCell_GuildSearch::create(int dataIndex) {
    const GuildData* guild = guildAt(dataIndex);
    if (guild && guild->m_level != 0) draw(*guild);
}

GuildScrollViewCell_GuildInfo::Columns GuildScrollViewCell_GuildSearch::columns() const {
    if (!GuildDataManager::sharedGuildDataManager()->hasGuild()) return {};
    // The columns up to the points move right by 29, as from 142 to 171. The join column keeps its
    // default, which goes unused without a join button.
    return {.firstLine = 171,
            .members = 200,
            .secondLine = 229,
            .pointIcon = 236,
            .points = 256,
            .thirdLine = 369,
            .info = 401};
}

void GuildScrollViewCell_GuildSearch::refreshLayer() {
    markAskedGuild();
}
