// One kind of battle unit, be it hero, undead, boss or villager: its looks, body, stats, skills and costs, and what
// they come to at a level.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/CharacterKind.h"

struct CharacterTemplate : CharacterKind {
    using CharacterKind::CharacterKind;

    struct SkillSlot {
        int id;
        int level;
        int rate;
        float time;
    };

    double getHP(int level, int enchant) const;
    double getStrength(int level, int enchant) const;
    float getAuraScope(int level) const;
    float getAttackDelay(int level) const;
    int getUpgradeGold(int level) const;
    double getEnchantGold(int level) const;
    /// The price of the step from transcendence level `level` to the next.
    double getTranscendenceGold(int level) const;
    int getMaxExp(int level) const;
    /// The attack bounds of the first skill; for `skillKind` 3, those of its missile.
    float getAttackPowerMin(int skillKind, int level) const;
    float getAttackPowerMax(int skillKind, int level) const;

    /// Combat power without equipment.
    double getPow(int level, int enchant) const;
    /// Combat power, and any single stat, with the equipment that ItemOptionManager has summed.
    double getFullPow(int level, int enchant) const;
    double getFullOption(int optionType, int level, int enchant) const;

    int grade = key("grade");
    int tier = key("tier");
    int cha_ani_id = key("cha_ani_id");
    int cha_ani2_id = key("cha_ani2_id");  // The animation set that a unit can switch to in battle.
    std::array<int, 5> transcendence_reward_mails = keys("transcendence_reward_mail_0%d");
    int transcendence_gold = key("transcendence_gold");
    int transcendence_gold_cid = key("transcendence_gold_cid");
    std::string cha_icon = key("cha_icon");
    std::string skin_name = key("skin_name");
    std::string resource_name = key("resource_name");
    std::string u_skin_name = key("u_skin_name");  // The alternative look.
    std::string u_resource_name = key("u_resource_name");
    int start_y = key("start_y");
    int width = key("width");
    int height = key("height");
    int width_half_front = key("width_half_front");
    int aura_buff_id1 = key("aura_buff_id1");
    int aura_buff_id2 = key("aura_buff_id2");
    float groggy_time = key("groggy_time");
    double cooltime = key("cooltime");
    int gold_gain = key("gold_gain");  // What slaying it yields.
    float energy_gain = key("energy_gain");
    int fever_gain = key("fever_gain");
    double m_speed = key("speed");
    double m_attackRange = key("att_range");
    double m_attackRange2 = key("att_range2");
    double m_attackRangeMin = key("att_range_min");
    std::array<SkillSlot, 6> skills = numbered<6>([this](int n) {
        return SkillSlot{key("skill%1%", n), key("skill_level%1%", n), key("skill_rate%1%", n).rate(),
                         key("skill%1%_time", n)};
    });
    int m_skillCount = countSkills();  // The leading slots that have both a skill and a rate; it reads the slots.
    int skill_appearance = key("skill_appearance");
    int skill_passive = key("skill_passive");
    int skill_passive_2 = key("skill_passive_2");
    float knockbag_speed = key("knockbag_speed");
    int reward_item = key("reward_item");
    int reward_item_rate = key("reward_item_rate");
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    TextId text3_id = key("text3_id");
    ResourceType sell_type = key("sell_type");
    int sell_value = key("sell_value");
    int upgrade_item = key("upgrade_item");
    int upgrade_item_count = key("upgrade_item_count");
    int next_id = key("next_id");
    int get_info1 = key("get_info1");
    int get_info2 = key("get_info2");
    int promotion_chr_id = key("promotion_chr_id");
    int summon_wave_id = key("summon_wave_id");
    int summon_wave_rate = key("summon_wave_rate");
    int max_exp = key("max_exp");
    int max_exp_cid = key("max_exp_cid");
    int set_id = key("set_id");
    int spawn_num = key("spawn_num");
    float spawn_per_time = key("spawn_per_time");
    double att_pw_range = key("att_pw_range");  // The range and the speed that combat power weighs.
    double att_speed = key("att_speed");
    TextId att_speed_text = key("att_speed_text");
    double att_power = key("att_power");
    double att_critical = key("att_critical");  // Percent, as is the rate.
    double att_critical_rate = key("att_critical_rate");
    std::array<int, 5> skill_display_ids = keys("skill_display%d_id");
    std::string aura_resource_name = key("aura_resource_name");
    int poison_resist = key("poison_resist");
    int fire_resist = key("fire_resist");
    int charmed_resist = key("charmed_resist");
    int fetter_resist = key("fetter_resist");
    int stun_resist = key("stun_resist");
    int freeze_resist = key("freeze_resist");
    int slow_resist = key("slow_resist");
    int att_slow_resist = key("att_slow_resist");
    int knockback_resist = key("knockback_resist");
    int push_resist = key("push_resist");
    bool att_enable_air = key("att_enable_air");
    std::string preload_1 = key("preload_1");
    std::string preload_2 = key("preload_2");
    std::string sound_spawn = key("sound_spawn");
    std::string sound_die = key("sound_die");
    int att_power_cid = key("att_power_cid");
    int att_power_cid2 = key("att_power_cid2");
    int hp_cid = key("hp_cid");
    int hp_cid2 = key("hp_cid2");
    int strength_cid = key("strength_cid");
    int strength_cid2 = key("strength_cid2");
    float aura_buff_scope = key("aura_buff_scope");
    int aura_buff_scope_cid = key("aura_buff_scope_cid");
    int att_delay_cid = key("att_delay_cid");
    int upgrade_gold = key("upgrade_gold");
    int upgrade_gold_cid = key("upgrade_gold_cid");
    int enchant_gold = key("enchant_gold");
    int enchant_gold_cid = key("enchant_gold_cid");
    double m_hp = key("hp");
    double m_strength = key("strength");
    double m_attackDelay = key("att_delay");
    int m_AddBossDamageStat = key("base_boss_adddamage");
    int m_AddPvpDamageStat = key("base_pvp_adddamage");
    int m_DecreaseDamageStat = key("base_decrease_damage");
    int m_DecreaseAbnormaltimeStat = key("base_decrease_debufftime");

private:
    int countSkills() const;
};
