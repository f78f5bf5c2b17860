// A bracket of a ranking and its reward. "type" is the ranking (1 arena, 2 world boss) and "class" what the bracket
// counts (1 rank, 2 taking part, 3 victories).
#pragma once

#include "templates/TemplateRecord.h"

struct RewardRankTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int range = key("range");
    int reward_mail_id = key("reward_mail_id");
};
