// Anything that stands on a battlefield without walking: towers, traps, cages, portals, and the buildings of the
// village and the siege base.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/TowerKind.h"

// Fills itself from a row while it is constructed, after the id, type, class and kind of its
// bases. No initialiser here reads another field, so the order of the fields does not affect their
// values. The row is let go once TemplateRow::read returns, so a key has to be read in an
// initialiser, not in a getter. Stats that grow come as a base field and a cid field, which the
// getters combine for a level.
struct TowerTemplate : TowerKind {
    using TowerKind::TowerKind;

    int getTier() const { return tier; }
    int getHP(int level) const;
    /// A tower that shoots a missile attacks with that missile's power.
    int getAttackMin(int level) const;
    // Takes the same route as getAttackMin, so both ends of the range come from the missile or
    // both from the tower.
    int getAttackMax(int level) const;
    // The midpoint of the two attack values at this level, rounded towards zero.
    int getAttackPower(int level) const;
    float getAttackScope(int level) const;
    float getAttackRangeMin(int level) const;
    float getAttackRangeMax(int level) const;
    int getUpgradeCost(int level) const;
    int getUpgradeTime(int level) const;
    int getUpgradeExp(int level) const;
    // The getters that take a level do not compare it with this limit; a caller that must stay
    // within it has to check.
    int getUpgradeMaxLevel() const { return upgrade_max_lv; }
    int getUnitCapacity(int level) const;
    /// 0 for all but a control building that has a scaling row.
    int getmanufactureGoldCapacity(int level) const;
    int getmanufactureKeyCapacity(int level) const;

    int tier = key("tier");
    int link_tower_id = key("link_tower_id");
    std::string plist_name = key("plist_name");
    std::string image_layer1 = key("image_layer1");
    std::string image_layer2 = key("image_layer2");
    std::string image_layer3 = key("image_layer3");
    float width = key("width");
    float height = key("height");
    float width_half_front = key("width_half_front");
    float offset = key("offset");
    int grid_type = key("grid_type");
    int grid_cost = key("grid_cost");
    // True for a nonzero integer. A cell parsed as a double leaves the integer part of its value
    // at 0, so 1.0 would read as false; the same holds for the other flags.
    bool attack_enable = key("attack_enable");
    bool attack_super = key("attack_super");
    bool attack_ground = key("attack_ground");
    bool attack_air = key("attack_air");
    bool attack_only_tank = key("attack_only_tank");
    int skill_id = key("skill_id");
    int skill_rate = key("skill_rate");
    // A positive id makes getAttackMin and getAttackMax use the missile's power; with 0, as for a
    // missing key, or a negative id they scale the tower's own attack.
    int missile_id = key("missile_id");
    int missile_shoot_type = key("missile_shoot_type");
    int missile_count = key("missile_count");
    // Float fields read the number side of a value, which is set for integer and fractional cells
    // alike, so 2 and 2.5 both arrive intact.
    float missile_per_time = key("missile_per_time");
    int missile_add_value = key("missile_add_value");
    int att_count = key("att_count");
    float critical = key("critical");
    int critical_rate = key("critical_rate");
    bool knockback_force = key("knockback_force");
    int knockback_rate = key("knockback_rate");
    bool knockback_big = key("knockback_big");
    float regen_time = key("regen_time");
    int buff1 = key("buff1");
    int buff2 = key("buff2");
    int priority_id = key("priority_id");
    int break_eff_type = key("break_eff_type");
    // Goes through the number side because a plain int conversion gives 0 for a cell parsed as a
    // double: 12.0 becomes 12 here.
    int unit_guardian_id = key("unit_guardian_id").truncated();
    float unit_guardian_scope = key("unit_guardian_scope");
    bool upgrade_enable = key("upgrade_enable");
    int upgrade_lv = key("upgrade_lv");
    int upgrade_player_lv = key("upgrade_player_lv");
    int upgrade_comm_lv = key("upgrade_comm_lv");
    // The integer is cast to the enum without a check, and a missing key gives the value 0.
    ResourceType upgrade_type = key("upgrade_type");
    bool move = key("move");
    bool sell = key("sell");
    ResourceType battle_price_type = key("battle_price_type");
    int battle_price = key("battle_price");
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    TextId text3_id = key("text3_id");
    TextId text4_id = key("text4_id");
    // The word "empty" in a cell becomes an empty string here. The plain text fields, such as
    // plist_name, would keep that word.
    std::string icon_name1 = key("icon_name1").optionalName();
    std::string icon_name2 = key("icon_name2").optionalName();
    std::string icon_name3 = key("icon_name3").optionalName();
    // Separate from class_, which the checks in TowerKind test.
    int tower_class = key("tower_class");  // As shown to the player.
    ResourceType sell_type = key("sell_type");
    int sell_value = key("sell_value");
    // No getter here joins this to sell_value, and the same goes for the bonus pairs below; code
    // that reads sell_value gets the base number, not one for a level.
    int sell_value_cid = key("sell_value_cid");
    int bonus_gold = key("bonus_gold");
    int bonus_gold_cid = key("bonus_gold_cid");
    int bonus_key = key("bonus_key");
    int bonus_key_cid = key("bonus_key_cid");
    // The raw base. getmanufactureGoldCapacity adds the test for a control building and the
    // scaling.
    int gold_capacity = key("gold_capacity");
    int gold_capacity_cid = key("gold_capacity_cid");
    int key_capacity = key("key_capacity");
    int key_capacity_cid = key("key_capacity_cid");
    int reward_item_rate = key("reward_item_rate");
    int reward_item = key("reward_item");
    int wave_type = key("wave_type");
    int wave_id = key("wave_id");
    int dialogue_id = key("dialogue_id");
    int dialogue_id2 = key("dialogue_id2");
    std::string aura_resource_name = key("aura_resource_name");
    std::string preload_1 = key("preload_1");
    std::string preload_2 = key("preload_2");
    int reward_start_time = key("reward_start_time");
    int reward_last_time = key("reward_last_time");
    int reward_item01_id = key("reward_item01_id");
    int reward_item01_count = key("reward_item01_count");
    int reward_item02_id = key("reward_item02_id");
    int reward_item02_count = key("reward_item02_count");
    int hp_cid = key("hp_cid");
    int att_range_min_cid = key("att_range_min_cid");
    int att_range_max_cid = key("att_range_max_cid");
    int att_scope_cid = key("att_scope_cid");
    int att_min_cid = key("att_min_cid");
    int att_max_cid = key("att_max_cid");
    int upgrade_cost = key("upgrade_cost");
    int upgrade_cost_cid = key("upgrade_time_cid");  // The table has no row of its own for the cost.
    int upgrade_time = key("upgrade_time");
    int upgrade_time_cid = key("upgrade_time_cid");
    int upgrade_exp = key("upgrade_exp");
    int upgrade_exp_cid = key("upgrade_exp_cid");
    int upgrade_max_lv = key("upgrade_max_lv");
    int unit_capacity_cid = key("unit_capacity_cid");
    // The base stats are doubles so that fractions survive until the getters scale them; an int
    // field would read 120.5 as 0.
    double m_hp = key("hp");
    double m_attackRangeMin = key("att_range_min");
    double m_attackRangeMax = key("att_range_max");
    double m_attackScope = key("att_scope");
    // With a positive missile_id this and m_attackMax serve only as the fallback for a missile
    // that is not found.
    double m_attackMin = key("att_min");
    double m_attackMax = key("att_max");
    int m_unitCapacity = key("unit_capacity");
};
