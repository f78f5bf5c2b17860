// The look of a battlefield: its art, sky and particles. Its "type" tells the realm or mode that it belongs to.
#pragma once

#include "templates/TemplateRecord.h"

// The record is filled once, by its member initialisers; the predicates below only compare the
// inherited type. They share one number space, so a number given to a new map must not fall into a
// range that is already claimed.
struct MapTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    // The fields are filled by position from the keys below. Keep the two orders in step, since
    // swapping pos_x and pos_y would still compile.
    struct Particle {
        int layer_index;
        double pos_x;
        double pos_y;
        int z_order;
        std::string filename;
    };

    std::string map_name = key("map_name");
    float sky_y = key("sky_y");
    int sky_front_count = key("sky_front_count");
    int sky_count = key("sky_count");
    int sky_back_count = key("sky_back_count");
    int enable_divide_sky = key("enable_divide_sky");
    int use_particle_count = key("use_particle_count");
    // Each entry gathers the five keys that share one number: for n = 2 these are
    // particle_layer_index_2, particle_pos_x_2 and so on. The closing 0 is an argument that the
    // numbered lists of StageTemplate leave out, so don't copy the call between them without
    // checking the key numbers.
    std::array<Particle, 5> particles = numbered<5>(
        [this](int n) {
            return Particle{key("particle_layer_index_%d", n), key("particle_pos_x_%d", n), key("particle_pos_y_%d", n),
                            key("particle_z_order_%d", n), key("particle_filename_%d", n).optionalName()};
        },
        0);

    // The nine realms
    bool isMidgard() const { return type == 1; }
    // From here to Asgard a realm answers to two types, the second 32 above the first: 2 and 34
    // here, 9 and 41 for Asgard. Midgard has no such second type.
    bool isAlfheim() const { return type == 2 || type == 34; }
    bool isSvartalfheim() const { return type == 3 || type == 35; }
    bool isNadavellir() const { return type == 4 || type == 36; }
    bool isJotunheim() const { return type == 5 || type == 37; }
    bool isMuspellheim() const { return type == 6 || type == 38; }
    bool isVanaheim() const { return type == 7 || type == 39; }
    bool isNiflheim() const { return type == 8 || type == 40; }
    bool isAsgard() const { return type == 9 || type == 41; }

    // The modes and the caves of the gods
    bool isBerserkZone() const { return type == 10; }
    bool isPrologueZone() const { return type == 11; }
    bool isValhalla() const { return type == 12; }
    bool isArena() const { return type == 13; }
    bool isWorldBoss() const { return type == 14; }
    bool isMulti() const { return type == 15; }
    bool isMultiCombat() const { return type == 16; }
    bool isPreyjaCave() const { return type == 17; }
    bool isHeimdallrCave() const { return type == 18; }
    bool isFreyrCave() const { return type == 19; }
    bool isEluneCave() const { return type == 20; }
    bool isTyrCave1() const { return type == 21; }
    bool isTyrCave2() const { return type == 22; }
    bool isThorCave1() const { return type == 23; }
    bool isThorCave2() const { return type == 24; }
    bool isGuildRaid() const { return type == 26; }
    // Seven types in a row, both ends included. 28 and 30 also answer to the Tuesday and Thursday
    // tests below, so code that branches on the day must ask those before this one.
    bool isDayBoss() const { return type >= 27 && type <= 33; }
    bool isDayBossTuesday() const { return type == 28; }
    bool isDayBossThursday() const { return type == 30; }
};
