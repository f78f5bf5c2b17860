// A row of the search tab. It is the recommended guild's row, whose columns close up for a player with a guild, who
// has no join button.
#pragma once

#include "social/guild/GuildScrollViewCell_GuildInfo.h"

class GuildScrollViewCell_GuildSearch : public GuildScrollViewCell_GuildInfo {
public:
    using GuildScrollViewCell_GuildInfo::GuildScrollViewCell_GuildInfo;

    void create(int dataIndex) override;
    /// After a request that waits for the master, as the recommended guild's row does.
    void refreshLayer();

protected:
    Columns columns() const override;
};
