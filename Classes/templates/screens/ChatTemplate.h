// The look of one kind of chat line, which is the row's "type".
#pragma once

#include "engine/core/Color.h"
#include "templates/TemplateRecord.h"

struct ChatTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    std::string icon = key("icon");
    std::string name_back_img = key("name_back_img");
    engine::Color3 name_color{key("name_color_r").byte(), key("name_color_g").byte(), key("name_color_b").byte()};
    engine::Color3 text_color{key("text_color_r").byte(), key("text_color_g").byte(), key("text_color_b").byte()};
};
