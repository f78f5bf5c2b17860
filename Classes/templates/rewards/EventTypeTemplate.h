// A kind of hot-time event and the buff that it grants.
#pragma once

#include "templates/TemplateRecord.h"

struct EventTypeTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int buff_id = key("buff_id");
    bool hot_visible = key("hot_visible");
    std::string icon_name = key("icon_name");
};
