// One entry of a summon or reward pool. The entries of a pool have consecutive ids.
#pragma once

#include "templates/TemplateRecord.h"

struct GachaTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int template_id = key("template_id");
    int rate = key("rate").rate();  // The entry's weight.
    int preview = key("preview");
};
