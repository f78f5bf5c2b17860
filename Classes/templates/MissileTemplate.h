// One kind of projectile or dropped effect: its art, its flight (chosen by "type") and what it does on impact.
#pragma once

#include "engine/core/Geometry.h"
#include "templates/TemplateRecord.h"

// The raw columns are read once at construction. The get methods then combine a base value with
// rows named by the _cid fields, so callers that need a value for a level should go through them
// and not read m_velocity, m_scope or m_attackMin directly.
struct MissileTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    // Every level above ConstantTemplate::kMaxLevel shares row 99, so the speed stops changing
    // there. The fraction is cut after the multiplication: a base of 300 with a factor of 1.255
    // flies at 376.
    int getVelocity(int level) const;
    // Works like the speed but passes the level on as it is, with no shared row for high levels.
    int getScope(int level) const;
    // Scales the base by level first and then, only when enchant is above 0, by the enchant row.
    // At enchant 0 the second row is not consulted at all.
    float getAttackPowerMin(int level, int enchant) const;
    float getAttackPowerMax(int level, int enchant) const;
    // Level and enchant are ignored, so the critical value is the same for every level of the
    // missile.
    float getCritical(int /*level*/, int /*enchant*/) const { return static_cast<float>(m_critical); }
    float getCriticalRate(int /*level*/) const { return critical_rate; }
    /// Each of these two rolls draws from the shared generator.
    bool isCritical(int level) const;
    // Adds a whole number to the minimum, so the fraction of the minimum survives. For 10 to 14.5
    // the spread of 4.5 is cut to 4 and the draw is from 5 values, giving 10 to 14. Equal ends
    // still use up one draw, which keeps the sequence of the shared generator in step.
    float calculateFinalAttackPower(int level, int enchant) const;

    bool isUndeadCastleWheel() const { return type == 15; }
    bool isTowerArrow() const { return type == 16; }
    bool isTowerCannon() const { return type == 17; }
    // Two separate groups of types: 18 alone, and 24 to 26.
    bool isTowerOrb() const { return type == 18 || (type >= 24 && type <= 26); }
    // From here on the type alone is not enough, as class_ numbers are reused between types. Both
    // parts must match.
    bool isFenrirFireCannon() const { return type == 2 && class_ == 7; }
    bool isDwarfDropThunder() const { return type == 9 && class_ == 4; }
    bool isGulltopprDropSword() const { return type == 9 && class_ == 5; }
    bool isFenrirSword() const { return type == 9 && class_ == 8; }
    bool isAudhumlaBomb() const { return type == 9 && class_ == 11; }
    bool isHeidrunDropStone() const { return type == 11 && class_ == 6; }
    bool isSleipnirDropMeteor() const { return type == 11 && class_ == 10; }
    bool isGoldGargoyleEgg() const { return type == 21 && class_ == 45; }

    int bullet_type = key("bullet_type");
    int class_type = key("class_type");
    int resource_type = key("resource_type");
    std::string resource_name = key("resource_name");
    std::string resource_ani = key("resource_ani");
    bool resource_ani_loop = key("resource_ani_loop");
    std::string resource_skin = key("resource_skin");
    bool resource_blend = key("resource_blend");  // Additive.
    float scale = key("scale");
    int width = key("width");
    int height = key("height");
    // A key converts to whatever type its target asks for, so float() names that type outright.
    engine::Vec2 offset{float(key("offset_x")), float(key("offset_y"))};
    int velocity_y = key("velocity_y");
    int accel_x = key("accel_x");
    int accel_y = key("accel_y");
    int angle = key("angle");
    int angle_accel = key("angle_accel");
    float duration = key("duration");
    float impact_time = key("impact_time");
    double m_damagePerTime = key("damage_per_time");
    double m_damagePerValue = key("damage_per_value");
    int buff_rate = key("buff_rate");
    int buff1 = key("buff1");
    int buff2 = key("buff2");
    int add_buff = key("add_buff");
    int add_buff_rate = key("add_buff_rate");
    int collision_type = key("collision_type");
    float att_distance = key("att_distance").whole();
    int att_count = key("att_count");
    // Held as a percentage. isCritical cuts the fraction before it compares with a roll out of
    // 100, so 12.9 counts as 12.
    float critical_rate = key("critical_rate");
    bool knockback_force = key("knockback_force");
    int knockback_rate = key("knockback_rate");
    bool knockback_big = key("knockback_big");
    float push = key("push");
    float push_duration = key("push_duration");
    float push_speed = key("push_speed");
    int hit_type = key("hit_type");
    int summon_wave_id = key("summon_wave_id");
    int summon_wave_id_2 = key("summon_wave_id_2");
    int summon_wave_id_3 = key("summon_wave_id_3");
    int link_missile_id = key("link_missile_id");
    std::string aura_resource_name = key("aura_resource_name");
    std::string preload_1 = key("preload_1");
    std::string preload_2 = key("preload_2");
    std::string preload_3 = key("preload_3");
    // The _cid fields name rows of factors, not values. Those ending in cid2 are looked up by
    // enchant, the others by level.
    int velocity_cid = key("velocity_cid");
    int scope_cid = key("scope_cid");
    int att_min_cid = key("att_min_cid");
    int att_min_cid2 = key("att_min_cid2");
    int att_max_cid = key("att_max_cid");
    int att_max_cid2 = key("att_max_cid2");
    int m_velocity = key("velocity");
    int m_scope = key("scope");
    double m_attackMin = key("att_min");
    double m_attackMax = key("att_max");
    double m_critical = key("critical");
};
