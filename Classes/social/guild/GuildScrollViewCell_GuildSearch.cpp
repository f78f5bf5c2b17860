#include "social/guild/GuildScrollViewCell_GuildSearch.h"

#include "data/social/GuildDataManager.h"
#include "ui/PopupManager.h"

void GuildScrollViewCell_GuildSearch::create(int dataIndex) {
    const GuildData* guild = guildAt(dataIndex);
    if (guild && guild->m_level != 0) draw(*guild);
}

GuildScrollViewCell_GuildInfo::Columns GuildScrollViewCell_GuildSearch::columns() const {
    if (!GuildDataManager::sharedGuildDataManager()->hasGuild()) return {};
    return {.firstLine = 171,
            .members = 200,
            .secondLine = 229,
            .pointIcon = 236,
            .points = 256,
            .thirdLine = 369,
            .info = 401};
}

void GuildScrollViewCell_GuildSearch::refreshLayer() {
    // The guild asked is the one the join popup was opened for, which need not be this row's.
    const std::string asked = PopupManager::sharedPopupManager()->getJoinGuildID();
    if (asked.empty()) return;
    GuildDataManager::sharedGuildDataManager()->setMyGuildInfoData("", 0, asked);
    if (const GuildData* guild = guildAt(dataIndex())) showJoinState(*guild);
}
