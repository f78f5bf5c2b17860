// A guardian of a tower or of the dropship: one value for each of its ten levels.
#pragma once

#include "templates/TemplateRecord.h"

struct UnitGuardianTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    bool isDropship() const { return class_ == 1; }

    std::array<int, 10> lv = keys("lv_%d");
};
