// A heading under which collections are listed.
#pragma once

#include "templates/TemplateRecord.h"

struct CollectionGroupTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    bool operator==(const CollectionGroupTemplate& other) const { return id == other.id; }

    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    int tier = key("tier");
};
