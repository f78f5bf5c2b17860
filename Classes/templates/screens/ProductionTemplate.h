// One line of the credits: a text or a picture.
#pragma once

#include "templates/TemplateRecord.h"

struct ProductionTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    bool isTextLine() const { return production_img == "empty"; }

    int pont01_size = key("pont01_size");
    int pont01_sort = key("pont01_sort");  // 0 centred, 1 left, 2 right.
    double x01_axis = key("x01_axis");     // From the centre of the screen.
    double y01_axis = key("y01_axis");     // From the top of the credits.
    TextId text01_id = key("text01_id");
    std::string production_img = key("production_img");
};
