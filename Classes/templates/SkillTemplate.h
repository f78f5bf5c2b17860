// One attack or skill of a unit, a boss, a tower or the war machine.
#pragma once

#include "templates/TemplateRecord.h"

// Holds the raw columns of a skill and scales them on request. It resembles MissileTemplate, but
// the two round, enchant and roll differently, so a change to one should not be carried over to
// the other unchecked.
struct SkillTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    // The result may be fractional, unlike the scope, which is returned as a whole number.
    float getDuration(int level) const;
    int getScope(int level) const;
    // Scales by level, then scales that result by enchant. The enchant step also runs for an
    // enchant of 0, where the missile's version leaves it out.
    float getAttackPowerMin(int level, int enchant) const;
    // Built like the minimum but from its own base and its own two rows, so the gap between the
    // two can widen or shrink as the level rises.
    float getAttackPowerMax(int level, int enchant) const;
    // Both parameters are ignored; the signature matches the missile's, so the two can be called
    // alike.
    float getCritical(int /*level*/, int /*enchant*/) const { return static_cast<float>(m_critical); }
    float getCriticalRate(int /*level*/) const { return static_cast<float>(m_criticalRate); }
    /// Rolls the damage, above the minimum and up to the maximum; draws nothing when they are less than 1 apart.
    float getAttackPower(int level, int enchant) const;

    bool isSummonSkill() const { return type == 8; }
    // Classes are numbered afresh within a type, so both numbers are needed to single out one
    // skill.
    bool isPassiveExplosion() const { return type == 6 && class_ == 1; }
    bool isWitchFireBall() const { return type == 3 && class_ == 47; }
    bool isGoldWitchThunder() const { return type == 3 && class_ == 73; }
    bool isBeastGolemAppearance() const { return type == 1 && class_ == 78; }
    bool isDragonDefenderAppearance() const { return type == 1 && class_ == 83; }
    // This test and the next look at class_ alone. A skill of another type with class 5 also
    // answers true, so ask only where the owner of the skill is already known.
    bool isJormungandSpin() const { return class_ == 5; }
    bool isJormungandShortSpin() const { return class_ == 16; }
    // Reads move_type, not type: a skill of any type can also be one that moves.
    bool isMoveType() const { return move_type == 1; }

    int ani_id = key("ani_id");
    int ani_loop_id = key("ani_loop_id");
    int ani_back_id = key("ani_back_id");
    int link_skill_id = key("link_skill_id");
    int move_type = key("move_type");
    float move_speed = key("move_speed");
    float move_back_speed = key("move_back_speed");
    float move_start_time = key("move_start_time");
    float move_end_time = key("move_end_time");
    float per_time = key("per_time");
    int buff_rate = key("buff_rate");
    int buff1 = key("buff1");
    int buff2 = key("buff2");
    int buff_self = key("buff_self");
    int add_buff = key("add_buff");
    int add_buff_rate = key("add_buff_rate");
    float distance = key("distance");
    int missile_id = key("missile_id");
    int missile_count = key("missile_count");
    int missile_shoot_type = key("missile_shoot_type");
    float missile_per_time = key("missile_per_time");
    int missile_add_value = key("missile_add_value");
    float missile_delay_time = key("missile_delay_time");
    int collision_type = key("collision_type");
    float add_att_range = key("add_att_range").whole();
    int push_rate = key("push_rate");
    float push = key("push");
    float push_duration = key("push_duration");
    float push_speed = key("push_speed");
    // Filled from the column att_count, which has a different name from the field.
    int m_attackCount = key("att_count");
    double m_critical = key("critical");
    // Kept as a double and narrowed to float by getCriticalRate, whereas a missile stores its rate
    // as a float from the start.
    double m_criticalRate = key("critical_rate");
    bool knockback_force = key("knockback_force");
    float knockback_rate = key("knockback_rate");
    bool knockback_big = key("knockback_big");
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    int require_type = key("require_type");  // 2 for a war machine's skill.
    int require_lv = key("require_lv");
    std::string icon = key("icon");
    int autotarget_type = key("autotarget_type");
    int autotarget_x_pos = key("autotarget_x_pos");
    int autotarget_x_pos_2 = key("autotarget_x_pos_2");
    std::string preload = key("preload");
    int summon_wave_id = key("summon_wave_id");
    int next_skill = key("next_skill");
    int library_ani = key("library_ani");
    float duration = key("duration");
    // This row id goes through truncated(), while the other _cid fields convert directly.
    int duration_cid = key("duration_cid").truncated();
    int scope = key("scope");
    int scope_cid = key("scope_cid");
    int att_min_cid = key("att_min_cid");
    int att_min_cid2 = key("att_min_cid2");
    int att_max_cid = key("att_max_cid");
    int att_max_cid2 = key("att_max_cid2");
    // With 20 here and 25 as the maximum, both after scaling, getAttackPower draws 0 to 4 and adds
    // 1. The damage is 21 to 25, and the minimum itself comes up only when the spread is below 1.
    double m_attackMin = key("att_min");
    double m_attackMax = key("att_max");
};
