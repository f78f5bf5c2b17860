// The icon and the two texts with which a skill is shown to the player.
#pragma once

#include "templates/TemplateRecord.h"

struct SkillDisplayTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    std::string icon_filename = key("icon_filename");
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
};
