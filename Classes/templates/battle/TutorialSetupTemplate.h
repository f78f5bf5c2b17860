// A unit that stands on the field when a tutorial begins.
#pragma once

#include "templates/TemplateRecord.h"

struct TutorialSetupTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int team = key("team");
    int template_id = key("template_id");
    int lv = key("lv");
    int pos = key("pos");
    int line = key("line");
    int direction = key("direction");
};
