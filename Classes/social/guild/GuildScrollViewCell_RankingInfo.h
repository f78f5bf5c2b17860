// A row of the guild ranking: the place, the emblem, the name, the members and the points, of all time or of the
// week, and the information button.
#pragma once

#include "social/guild/GuildScrollViewCell.h"

class GuildScrollViewCell_RankingInfo : public GuildScrollViewCell {
public:
    explicit GuildScrollViewCell_RankingInfo(int rowCount) { g_tableSize = rowCount; }

    void create(int dataIndex) override;
};
