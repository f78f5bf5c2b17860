// A recipe of the altar: the hero pieces that make a unit, and the stages where they are found.
#pragma once

#include "templates/TemplateRecord.h"

/// This table has no "kind".
struct CharacterCombineTemplate : RowRecord {
    using RowRecord::RowRecord;

    int id = key("id");
    int category = key("category");
    int type = key("type");  // The recipes are filed by it.
    int class_ = key("class");
    int combine_gold = key("combine_gold");
    int need_item_id = key("need_item_id");
    int need_item_count = key("need_item_count");
    int gain_character = key("gain_character");
    TextId text1_id = key("text1_id");
    std::string ingame_img = key("ingame_img");
    std::array<int, 10> gain_stage_ids = keys("gain_stage_%02d_id");
};
