// A dialogue that is shown when a condition is met; type, class and kind are the occasion.
#pragma once

#include "templates/TemplateRecord.h"

struct GuideTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int loop = key("loop");  // Other than 0, the guide stops once it is done.
    int rate = key("rate");  // Percent; below 1 it always shows.
    int stage = key("stage");
    int value1 = key("value1");
    int value2 = key("value2");
    int end_lv = key("end_lv");  // The player level from which it may show.
    int dialogue_id = key("dialogue_id");
};
