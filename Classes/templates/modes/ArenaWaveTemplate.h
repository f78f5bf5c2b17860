// One spawn of an arena wave file. Whoever reads the file keeps these; the registry does not.
#pragma once

#include "templates/TemplateRecord.h"

struct ArenaWaveTemplate : RowRecord {
    using RowRecord::RowRecord;

    int count = key("count");
    bool alert = key("alert");
    float time = key("time");
    int unit_type = key("unit_type");
    int unit_id = key("unit_id");
    int unit_lv = key("unit_lv");
};
