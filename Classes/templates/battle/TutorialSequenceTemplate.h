// One step of a tutorial. What the values mean depends on the step's type.
#pragma once

#include "templates/TemplateRecord.h"

struct TutorialSequenceTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    double value_01 = key("value_01");
    double value_02 = key("value_02");
    double value_03 = key("value_03");
    std::string value_string = key("value_string");
};
