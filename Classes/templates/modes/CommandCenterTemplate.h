// What each level of the command center unlocks of one building of the siege base.
#pragma once

#include "templates/TemplateRecord.h"

struct CommandCenterTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int comm_unlock_type = key("comm_unlock_type");
    int grid_type = key("grid_type");
    std::array<int, 15> comm_lv = keys("comm_lv%02d");
};
