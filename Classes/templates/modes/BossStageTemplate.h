// Ties a chapter or world boss to its stage, its time limit and its reward mails.
#pragma once

#include "templates/TemplateRecord.h"

struct BossStageTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int stage_id = key("stage_id");
    int time = key("time");
    std::array<int, 3> reward_mail_ids = keys("reward_mail_id%d");
};
