// One page of the advice book; "type" is its group and "class" its tab.
#pragma once

#include "templates/TemplateRecord.h"

struct AdviceTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    std::string advice_image = key("advice_image");
    int scene_default = key("scene_default");
    std::array<TextId, 5> text_ids = keys("text%02d_id");
};
