// A member of the player's guild: the master's flag, the place by guild points, level, name, the points of all time
// and of the week, and when the member last played. A touch selects another member for the community box.
#pragma once

#include "social/guild/GuildScrollViewCell.h"

struct GuildMemberData;

class GuildScrollViewCell_MemberInfo : public GuildScrollViewCell {
public:
    explicit GuildScrollViewCell_MemberInfo(int rowCount) { g_tableSize = rowCount; }

    void create(int dataIndex) override;
    void onTouched(int dataIndex);

protected:
    /// The background, the highlight of a selection, the level and the name; the join requests have them too.
    void addPlayer(const GuildMemberData& member, engine::Vec2 backgroundAt, engine::Vec2 levelAt, engine::Vec2 nameAt);
    /// This row's highlight takes the selection's place.
    void select(int dataIndex);
};
