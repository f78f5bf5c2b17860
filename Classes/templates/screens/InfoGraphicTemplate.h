// A picture of the loading screen, and how long it stays.
#pragma once

#include "templates/TemplateRecord.h"

struct InfoGraphicTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    std::string graphic_filename = key("graphic_filename");
    int graphic_time = key("graphic_time");
};
