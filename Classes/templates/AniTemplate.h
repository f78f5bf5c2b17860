// One animation of a skeleton: its name, its length and the moments at which its blows land.
#pragma once

#include <vector>

#include "templates/TemplateRecord.h"

struct AniTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    std::string ani_name = key("ani_name");
    bool loop = key("loop");
    float duration = key("duration");
    std::vector<float> m_impactTimes = timesThatAreSet(keys("impact_time%1%"));

private:
    static std::vector<float> timesThatAreSet(const std::array<float, 5>& times);
};
