// One picture of the story between chapters. "type" is the chapter and "class" the scene that tells it: 1 the world
// map, 2 the village, 3 the command center.
#pragma once

#include "templates/TemplateRecord.h"

struct WorldmapChapterTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    int stage_id = key("stage_id");  // Clearing this stage queues the story.
    std::string img_file = key("img_file");
    int next_img_id = key("next_img_id");
    std::array<TextId, 4> text_ids = keys("text%02d_id");
};
