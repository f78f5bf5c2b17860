// The wave of units that a siege tower sends out.
#pragma once

#include "templates/TemplateRecord.h"

struct TowerWaveTemplate : RowRecord {
    using RowRecord::RowRecord;

    struct Character {
        int id;
        int level;
        int min;
        int max;
    };

    int id = key("id");
    float wave_cooltime = key("wave_cooltime");    // Between two waves.
    float spawn_cooltime = key("spawn_cooltime");  // Between the units of a wave.
    int spawn_rate = key("spawn_rate");
    std::array<Character, 3> characters = numbered<3>([this](int n) {
        return Character{key("wave_character%d", n), key("wave_character%d_level", n), key("wave_character%d_min", n),
                         key("wave_character%d_max", n)};
    });
};
