// A quest: its story, the stage that is played for it and its reward.
#pragma once

#include "templates/TemplateRecord.h"

struct QuestTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int difficullty = key("difficullty");
    int discardable = key("discardable");
    std::string img_icon = key("img_icon");
    std::string img_explain = key("img_explain");
    TextId text_title = key("text_title");
    TextId text_objective = key("text_objective");
    TextId text_explainPre = key("text_explainPre");
    TextId text_explainPost = key("text_explainPost");
    TextId text_name = key("text_name");
    int stage_ID = key("stage_ID");
    int reward_ID = key("reward_ID");
    int group_id = key("group_id");
};
