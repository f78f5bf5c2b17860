// One spawn of a stage's wave file. Whoever reads the file keeps these; the registry does not.
#pragma once

#include "templates/TemplateRecord.h"

struct WaveTemplate : RowRecord {
    using RowRecord::RowRecord;

    int count = key("count");
    int alert = key("alert");
    float time = key("time");
    int unit_id = key("unit_id");
    int unit_level = key("unit_level");
    bool effect_type = key("effect_type");
    int weapon_collection = key("weapon_collection");
};
