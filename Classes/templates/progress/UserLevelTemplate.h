// One player level, which is the row's "type": its span of experience, its caps and its reward.
#pragma once

#include "templates/TemplateRecord.h"

struct UserLevelTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int min_exp = key("min_exp");
    int max_exp = key("max_exp");
    int save_heart = key("save_heart");
    int save_battlepoint = key("save_battlepoint");
    int save_arenapoint = key("save_arenapoint");
    int max_friendpoint = key("max_friendpoint");
    int reward_honorpoint = key("reward_honorpoint");
    int tank_unlock_level = key("tank_unlock_level");  // The highest war machine level allowed.
    int unit_capacity = key("unit_capacity");
    int reward_item_id = key("reward_item_id");
    std::string profile_image = key("profile_image");
};
