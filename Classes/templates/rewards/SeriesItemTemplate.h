// The series that a selection item offers.
#pragma once

#include "templates/TemplateRecord.h"

struct SeriesItemTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    /// Otherwise the player picks one member of one series.
    bool picksWholeSeries() const { return type == 1; }
    bool countsWornEquipment() const { return class_ == 1; }

    int count = key("count");  // How many of the series are used.
    std::array<int, 14> series_ids = keys("series%d_id");
};
