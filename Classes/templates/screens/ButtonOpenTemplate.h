// When a lobby button opens, and what is said on a first visit. In the lobby's rows ("type" 0) "class" is the button's
// menu and "open_type" its place there; in the others "open_type" is the popup or scene type.
#pragma once

#include "templates/TemplateRecord.h"

struct ButtonOpenTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int open_type = key("open_type");
    int unlock_global_id = key("unlock_global_id");  // The row of the global table that holds the condition.
    int dialogue_id = key("dialogue_id");
};
