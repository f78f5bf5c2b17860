// An item that the material popup lists; "type" is the group that it stands in.
#pragma once

#include "templates/TemplateRecord.h"

struct MaterialInfoTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int item_id = key("item_id");
};
