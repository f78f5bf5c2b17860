// A row of the recommended guilds: emblem, name, members, points, and the join and information buttons.
#pragma once

#include "social/guild/GuildScrollViewCell.h"

class GuildScrollViewCell_GuildInfo : public GuildScrollViewCell {
public:
    explicit GuildScrollViewCell_GuildInfo(int rowCount) { g_tableSize = rowCount; }

    void create(int dataIndex) override;
    /// After a request that waits for the master: records the guild of the join popup as the one asked, and shows the
    /// row's join state anew.
    void markAskedGuild();

protected:
    /// Where the columns after the name stand.
    struct Columns {
        float firstLine = 142;
        float members = 171;
        float secondLine = 200;
        float pointIcon = 207;
        float points = 227;
        float thirdLine = 310;
        float join = 342;
        float info = 400;
    };

    virtual Columns columns() const { return {}; }
    void draw(const GuildData& guild);
};
