// The line-up of a temple floor: how many heroes of each class the player brings, and against whom.
#pragma once

#include "templates/TemplateRecord.h"

struct TempleTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    struct Slot {
        int player_num;
        int enemy_id;
        int enemy_num;
        int enemy_lv;
    };

    std::string background_img = key("background_img");
    int player_08_id = key("player_08_id");
    int enemy_08_id = key("enemy_08_id");
    /// By hero class; entry 0 is empty.
    std::array<Slot, 8> slots = numbered<8>(
        [this](int n) {
            if (n == 0) return Slot{};
            return Slot{key("player_%02d_num", n), key("enemy_%02d_id", n), key("enemy_%02d_num", n),
                        key("enemy_%02d_lv", n)};
        },
        0);
};
