// One guild level, which is the row's "type": its span of points, its member limit and its buffs.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/TemplateRecord.h"

struct GuildTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int min_guildpoint = key("min_guildpoint");
    int max_guildpoint = key("max_guildpoint");
    int max_guilduser = key("max_guilduser");
    int passive_buff1 = key("passive_buff1");
    int active_buff = key("active_buff");
    ResourceType active_buff_cost_type = key("active_buff_cost_type");
    int active_buff_cost_value = key("active_buff_cost_value");
    TextId text1_id = key("text1_id");
    std::string icon = key("icon");
};
