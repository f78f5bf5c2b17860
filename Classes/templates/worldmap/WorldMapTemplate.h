// A stage's button on the world map; "class" is its chapter and "kind" its page.
#pragma once

#include "templates/TemplateRecord.h"

struct WorldMapTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    std::string img_file = key("img_file");
    float layer_pos_x = key("layer_pos_x").whole();
    float layer_pos_y = key("layer_pos_y").whole();
    int stage = key("stage");
    int boss_id = key("boss_id");  // A figure that stands by the button once the stage is reached.
    float boss_size = key("boss_size");
};
