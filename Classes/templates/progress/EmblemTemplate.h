// One part of a guild's emblem; "type" tells a background from a mark.
#pragma once

#include "templates/TemplateRecord.h"

struct EmblemTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    std::string emblem_name = key("emblem_name");
    std::string emblem_b_name = key("emblem_b_name");
    int order = key("order");
};
