// Ties a chapter or world boss to its stage, its time limit and its reward mails.
#pragma once

#include "templates/TemplateRecord.h"

/// This table has no "kind".
struct BossStageTemplate : RowRecord {
    using RowRecord::RowRecord;

    int id = key("id");
    int category = key("category");
    int type = key("type");
    int class_ = key("class");
    int stage_id = key("stage_id");
    std::array<int, 3> reward_mail_ids = keys("reward_mail_id%d");
    int time = key("time");
};
