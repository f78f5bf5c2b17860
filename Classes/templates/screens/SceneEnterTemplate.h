// Something that happens on entering a scene; "class" is its place in the order.
#pragma once

#include "templates/TemplateRecord.h"

struct SceneEnterTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int event_type = key("event_type");
    int detail_type = key("detail_type");
};
