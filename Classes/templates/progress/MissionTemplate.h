// A daily mission, or one step of an achievement.
#pragma once

#include "templates/TemplateRecord.h"

struct MissionTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    bool isMission = false;  // Set when the row is filed.

    TextId text_id1 = key("text_id1");
    TextId text_id2 = key("text_id2");
    std::string icon_img = key("icon_img");
    int group_id = key("group_id");
    int order = key("order");
    int count = key("count");
    int require_user_level = key("require_user_level");
    int require_user_stage = key("require_user_stage");
    int reward1_type = key("reward1_type");
    int reward1_item = key("reward1_item");
    int reward1_item_count = key("reward1_item_count");

    // Achievements only
    int grade = key("grade");
    int prev_id = key("prev_id");
    int next_id = key("next_id");
    std::string aos_featured = key("aos_featured");
    std::string ios_featured = key("ios_featured");
};
