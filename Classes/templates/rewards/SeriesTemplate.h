// A set of units or items that a selection item offers together.
#pragma once

#include "templates/TemplateRecord.h"

struct SeriesTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int count = key("count");  // How many of the members are used.
    std::array<int, 14> template_ids = keys("template%d_id");
    TextId text01_id = key("text01_id");
    TextId text02_id = key("text02_id");
    std::string title_icon = key("title_icon");
};
