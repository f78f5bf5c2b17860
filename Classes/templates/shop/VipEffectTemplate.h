// One line in the list of a VIP level's benefits.
#pragma once

#include "templates/TemplateRecord.h"

struct VipEffectTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    std::array<TextId, 2> vip_effect_text_ids = keys("vip_effect_text_id_%02d", 0);
    int vip_effect_value = key("vip_effect_value");  // Filled into the text.
    std::string vip_effect_icon_00 = key("vip_effect_icon_00");
};
