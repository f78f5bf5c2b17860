// When a lobby button opens; "type" is its menu and "class" the button.
#pragma once

#include "templates/TemplateRecord.h"

struct ButtonOpenTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int open_type = key("open_type");
    int unlock_global_id = key("unlock_global_id");  // The row of the global table that holds the condition.
    int dialogue_id = key("dialogue_id");
};
