// One of the wave files that an arena battle can draw, and the classes that appear in it.
#pragma once

#include "templates/TemplateRecord.h"

struct ArenaWaveTypeTemplate : RowRecord {
    using RowRecord::RowRecord;

    int id = key("id");
    bool category = key("category");
    int type = key("type");
    int class_ = key("class");
    int kind = key("kind");
    int arena_wave_id = key("arena_wave_id");
    int arena_wave_rate = key("arena_wave_rate");  // The weight of this choice.
    std::array<bool, 7> wave_classes = keys("wave_class_%02d");
    std::string wave_icon = key("wave_icon");
};
