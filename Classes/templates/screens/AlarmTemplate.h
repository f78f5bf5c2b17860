// A notice that the server raises by its id.
#pragma once

#include "templates/TemplateRecord.h"

struct AlarmTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    std::string icon = key("icon");
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    TextId text3_id = key("text3_id");
    int collection_id = key("collection_id");
    int achievement_id = key("achievement_id");
};
