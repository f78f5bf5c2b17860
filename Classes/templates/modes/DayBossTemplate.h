// The boss of one weekday: where it is fought, what opens it and what bringing it back costs.
#pragma once

#include "templates/TemplateRecord.h"

struct DayBossTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int boss_id = key("boss_id");
    int boss_unlock_stage = key("boss_unlock_stage");
    int stage_id = key("stage_id");
    int map_id = key("map_id");
    double spawn_cooltime = int(key("spawn_cooltime"));
    int display_item_id = key("display_item_id");
    int display_item_own = key("display_item_own");
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    int respawn_dia = key("respawn_dia");
    int respawn_dia_cid = key("respawn_dia_cid");
    int max_count = key("max_count");
};
