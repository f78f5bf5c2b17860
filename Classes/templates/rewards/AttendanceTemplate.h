// The reward of one day's attendance. "type" is the month, whose days are its rows in file order.
#pragma once

#include "templates/TemplateRecord.h"

struct AttendanceTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int require_vip_grade = key("require_vip_grade");
    int basic_reward_mail_id = key("basic_reward_mail_id");
    int vip_reward_mail_id = key("vip_reward_mail_id");
    TextId text1_id = key("text1_id");
};
