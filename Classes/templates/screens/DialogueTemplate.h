// One line of a dialogue: the speaker's portrait, two texts, the buttons and the line that follows.
#pragma once

#include "engine/core/Color.h"
#include "templates/TemplateRecord.h"

// Reads one dialogue line from its row as the object is built, and derives two display choices
// from plain numbers. Ask isSkel() before building the portrait, since class 1 calls for a
// skeleton and every other value for a picture.
struct DialogueTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    /// The portrait is an animated skeleton rather than a picture.
    bool isSkel() const { return class_ == 1; }
    // Only layout 2 flips; 0, 1 and unknown values do not.
    bool isFlip() const { return dialogue_layout == 2; }

    int dialogue_layout = key("dialogue_layout");
    std::string dialogue_cha_img = key("dialogue_cha_img");
    std::string dialogue_box_img = key("dialogue_box_img");
    std::string dialogue_sound = key("dialogue_sound");
    TextId dialogue_text1_id = key("dialogue_text1_id");
    TextId dialogue_text2_id = key("dialogue_text2_id");
    engine::Color3 dialogue_text1_color{key("dialogue_text1_color_red").byte(),
                                        key("dialogue_text1_color_green").byte(),
                                        key("dialogue_text1_color_blue").byte()};
    engine::Color3 dialogue_text2_color{key("dialogue_text2_color_red").byte(),
                                        key("dialogue_text2_color_green").byte(),
                                        key("dialogue_text2_color_blue").byte()};
    float auto_skip_time = key("auto_skip_time");
    // An id, not a pointer: the next line has to be looked up in the dialogue table, whose find()
    // answers null when no row has it.
    int next_id = key("next_id");
    TextId button_1_text_id = key("button_1_text_id");
    TextId button_2_text_id = key("button_2_text_id");
    int guide_type1_id = key("guide_type1_id");
    int guide_type2_id = key("guide_type2_id");
};
