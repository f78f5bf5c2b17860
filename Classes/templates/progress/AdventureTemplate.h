// One step of the beginner's adventure: its goal, its reward and the way to the screen where it is done.
#pragma once

#include "engine/core/Geometry.h"
#include "templates/TemplateRecord.h"

struct AdventureTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int shortcut = key("shortcut");
    std::array<TextId, 6> text_ids = keys("text_id%d");
    int group_id = key("group_id");
    int grade = key("grade");
    int count = key("count");
    int require_user_level = key("require_user_level");
    int require_user_stage = key("require_user_stage");
    int prev_id = key("prev_id");
    int next_id = key("next_id");
    int reward1_type = key("reward1_type");
    int reward1_item = key("reward1_item");
    int reward1_item_count = key("reward1_item_count");
    int stage_id = key("stage_id");
    int clear_type = key("clear_type");
    int shortcut_flag = key("shortcut_flag");
    /// Where the step's pointer is shown.
    std::array<engine::Vec2, 3> points = numbered<3>([this](int n) {
        return engine::Vec2{key("x_pos%d", n).whole(), key("y_pos%d", n).whole()};
    });
};
