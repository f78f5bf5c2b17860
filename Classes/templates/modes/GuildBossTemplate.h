// A boss of the guild raid: how it comes back, where it is fought and what it yields.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/TemplateRecord.h"

struct GuildBossTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int respawn_rate = key("respawn_rate");
    ResourceType respawn_cost_type = key("respawn_cost_type");
    int respawn_cost = key("respawn_cost");
    int stage_id = key("stage_id");
    int map_id = key("map_id");
    int boss_id = key("boss_id");
    int reward_guild_point = key("reward_guild_point");
    int rewrad_mail_1 = key("rewrad_mail_1");
};
