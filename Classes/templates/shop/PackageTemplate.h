// A package offer: the shop row that it sells, the event that brings it and how it is shown.
#pragma once

#include "templates/TemplateRecord.h"

struct PackageTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    bool visible = key("visible");
    int grade = key("grade");
    int order = key("order");
    int buy_count = key("buy_count");
    bool buy_count_visible = key("buy_count_visible");
    int event_type = key("event_type");
    int event_effect = key("event_effect");
    int event_value_rate = key("event_value_rate");
    int event_value_level = key("event_value_level");
    int shop_id = key("shop_id");
    TextId name_text = key("name_text");
    TextId title_text = key("title_text");
    TextId desc_text = key("desc_text");
    std::string frame_image = key("frame_image");
    std::string frame_image2 = key("frame_image2");
};
