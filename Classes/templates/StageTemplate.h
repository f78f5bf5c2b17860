// One playable battle of any mode, with everything that it needs to set itself up and what it costs and yields.
#pragma once

#include "engine/core/Geometry.h"
#include "foundation/vocabulary/ResourceType.h"
#include "foundation/vocabulary/StageType.h"
#include "templates/TemplateRecord.h"

// The field energy_type is read straight into this enum, so the order of the names must agree with
// the numbers in the table. Inserting a name in the middle would shift the meaning of existing
// stages.
enum class StageEnergyType { None, Charging, Fixed, NoEnergy };

/// What limits the war machine's skills.
enum class StageTankSkillType { None, Cooltime, Energy, Count };

// Reads the whole record at construction and changes nothing afterwards by itself. Repeated groups
// of columns become fixed arrays, so their sizes are part of the table's layout: a sixth event
// needs new columns as well as a larger array.
struct StageTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    // This struct and the four below are filled by position from the key lists further down. Most
    // fields are plain numbers, so a changed order would compile and quietly mix up the columns.
    struct Event {
        int type;
        int id;
        int pos_x;
        float value;
    };

    struct Countdown {
        int time;
        int skill_id;
        int pos_x;
    };

    // The only group here with a spread for its position: x is the place and x_rand goes with it.
    struct Tower {
        int rate;
        int id;
        float x;
        float x_rand;
    };

    // One entry for each of the first, second and third rewards, with a type that the plain Reward
    // lacks.
    struct StarReward {
        int type;
        int item;
        int count;
    };

    struct Reward {
        int item;
        int count;
    };

    /// "kind" is the stage's number within its type.
    StageType stageType() const { return static_cast<StageType>(type); }
    // This and isCastle depend on castle_type, not on the stage's type, so stages of different
    // modes can give the same answer.
    bool isGravestone() const;
    bool isCastle() const;
    /// Slots 1 to 7 are the hero classes, 8 the numen, 9 the war machine, 10 fever, 11 auto battle, 12 a friend's unit.
    bool isUsable(int slot) const;

    // Separate from type, which stageType() converts. Code that branches on the mode must pick the
    // right one of the two.
    StageModeType mode_type = key("mode_type");
    std::string mode_icon_img = key("mode_icon_img");
    // The resource that is paid and, in use_value, how much of it.
    ResourceType use_type = key("use_type");
    int use_value = key("use_value");
    StageEnergyType energy_type = key("energy_type");
    int m_energyValue = key("energy_value");
    int m_energyChargeValue = key("energy_charge_value");
    int unit_cooltime_type = key("unit_cooltime_type");
    // Covers usable_class_01 to usable_class_07. The entry for hero class n is at n - 1, a shift
    // that isUsable makes for its callers.
    std::array<bool, 7> usable_classes = keys("usable_class_%02d");
    // Column 08 continues the numbering of the classes but is kept out of the array. Growing the
    // array to eight would let the same column be read twice.
    bool usable_numen = key("usable_class_08");
    bool usable_tank = key("usable_tank");
    bool usable_hale_mode = key("usable_hale_mode");  // Fever.
    bool usable_auto_battle = key("usable_auto_battle");
    bool usable_friend_unit = key("usable_friend_unit");
    int camera_type = key("camera_type");
    int camera_position_x = key("camera_position_x");
    StageTankSkillType tank_skill_type = key("tank_skill_type");
    int map = key("map");
    float scroll_width = key("scroll_width");
    // Passed to UtilGame to decide between portal and castle, so a new value has to be known there
    // too.
    int castle_type = key("castle_type");
    float castle_hp = key("castle_hp");
    int skill_id = key("skill_id");
    float skill_cooltime = key("skill_cooltime");
    int boss_id = key("boss_id");
    int boss_lv = key("boss_lv");
    int wave_id = key("wave_id");  // The number of a wave file, as is the next.
    int arena_wave_id = key("arena_wave_id");
    // The number goes in the middle of the key: for n = 2 the keys are event2_type, event2_id,
    // event2_pos_x and event2_value.
    std::array<Event, 5> events = numbered<5>([this](int n) {
        return Event{key("event%d_type", n), key("event%d_id", n), key("event%d_pos_x", n), key("event%d_value", n)};
    });
    // The time has no suffix of its own, so n = 1 reads time1_countdown for it, then
    // time1_countdown_skill_id and time1_countdown_pos_x.
    std::array<Countdown, 3> countdowns = numbered<3>([this](int n) {
        return Countdown{key("time%d_countdown", n), key("time%d_countdown_skill_id", n),
                         key("time%d_countdown_pos_x", n)};
    });
    // The id is the bare key: n = 3 reads tower3_rate, then tower3 for the id, then tower3_x and
    // tower3_x_rand.
    std::array<Tower, 10> towers = numbered<10>([this](int n) {
        return Tower{key("tower%d_rate", n), key("tower%d", n), key("tower%d_x", n), key("tower%d_x_rand", n)};
    });
    int cage = key("cage");
    int cage_cha = key("cage_cha");
    bool cage_visible = key("cage_visible");
    engine::Vec2 pos{float(key("pos_x")), float(key("pos_y"))};
    engine::Vec2 line{float(key("line_x")), float(key("line_y"))};
    std::string bg_img = key("bg_img");
    int icon_tower_id = key("icon_tower_id");
    float icon_tower_scale = key("icon_tower_scale");
    float icon_tower_x = key("icon_tower_x");
    float icon_tower_y = key("icon_tower_y");
    bool undead_character = key("undead_character");
    int icon_character_id = key("icon_character_id");
    float icon_character_scale = key("icon_character_scale");
    float icon_character_x = key("icon_character_x");
    float icon_character_y = key("icon_character_y");
    // These numbers are not padded, whereas random_rewards below uses two digits. The pattern has
    // to match the column names exactly.
    std::array<TextId, 5> text_ids = keys("text%d_id");
    // The columns spell out their position as a word, which a number pattern cannot produce, so
    // each entry is written by hand. The outer pair of braces belongs to std::array and the next
    // to its inner storage.
    std::array<StarReward, 3> star_rewards{{
        {key("first_reward_type"), key("first_reward_item"), key("first_reward_count")},
        {key("second_reward_type"), key("second_reward_item"), key("second_reward_count")},
        {key("third_reward_type"), key("third_reward_item"), key("third_reward_count")},
    }};
    // As with the towers, the item is the bare key and only the amount has a suffix.
    std::array<Reward, 3> rewards{{
        {key("reward_01"), key("reward_01_count")},
        {key("reward_02"), key("reward_02_count")},
        {key("reward_03"), key("reward_03_count")},
    }};
    std::string preload = key("preload");
    int sanctuary_id = key("sanctuary_id");
    int max_damage = key("max_damage");
    int reward_user_exp = key("reward_user_exp");
    int reward_unit_exp = key("reward_unit_exp");
    bool usable_sequence = key("usable_sequence");  // Runs a tutorial.
    bool basic_autobattle = key("basic_autobattle");
    bool basic_fastbattle = key("basic_fastbattle");
    int clear_dialogue_id = key("clear_dialogue_id");
    std::string ingame_icon_img = key("ingame_icon_img");
    bool receive_questID = key("receive_questID");
    int play_count = key("play_count");
    int recharge_dia = key("recharge_dia");
    // Names a row of factors, like the other fields that end in _cid, and is not itself an amount.
    int recharge_dia_cid = key("recharge_dia_cid");
    std::array<int, 5> random_rewards = keys("random_reward_%02d");
    int display_gacha_id = key("display_gacha_id");
    int display_gacha_count = key("display_gacha_count");
    int continue_reward_item = key("continue_reward_item");
    int preview_tier = key("preview_tier");
    int preview_level = key("preview_level");
    bool visible_caution = key("visible_caution");
    float caution_time = key("caution_time");
    int continue_gold = key("continue_gold");
};
