// A rank of the sieges: its range of points, its rewards and its badge. "class" is its tier.
#pragma once

#include "templates/TemplateRecord.h"

struct WarfareTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int grade = key("grade");
    int range_point_min = key("range_point_min");
    int range_point_max = key("range_point_max");
    int reward_warfare_point = key("reward_warfare_point");
    int reward_honor = key("reward_honor");
    int reward_season_mail_id = key("reward_season_mail_id");
    TextId text_00 = key("text_00");
    TextId text_01 = key("text_01");
    std::string icon_00 = key("icon_00");
};
