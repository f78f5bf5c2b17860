// One war machine: its body and shield, its energy, its four skill slots and what levelling it costs.
#pragma once

#include "foundation/vocabulary/ResourceType.h"
#include "templates/TemplateRecord.h"

struct TankTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    static constexpr int kSkillSlots = 4;

    int getHP(int level) const;
    int getShield(int level) const;
    int getEnergy(int level) const;
    float getEnergyRegeneration(int level) const;
    double getSkillCooltime(int slot, int level) const;
    int getUpgradeGold(int level) const;
    int getSkillUpgradeGold(int level) const;
    /// The war machine level that a skill level needs.
    int getSkillUpgradeLevel(int slot, int skillLevel) const;

    // Of the missile that the first skill shoots.
    float getAttackPowerMin(int level) const;
    float getAttackPowerMax(int level) const;
    // Of a missile of the war machine's own, which no row names: these answer 0.
    float getAttackRange(int level) const;
    float getCriticalRate(int level) const;
    float getCritical(int level) const;

    int tier = key("tier");
    int gain_type = key("gain_type");
    float width = key("width").whole();
    float height = key("height").whole();
    float width_half_front = key("width_half_front").whole();
    float shield_width = key("shield_width").whole();
    float shield_width_half_front = key("shield_width_half_front").whole();
    float rotation_speed = key("rotation_speed");
    ResourceType buy_type = key("buy_type");

    // A slot names its skill at level 1 and the higher levels have the ids after it; slot 0 has no levels.
    std::array<int, kSkillSlots> skills = keys("skill%1%");
    std::array<int, kSkillSlots> skill_max_lvs =
        numbered<kSkillSlots>([this](int n) { return n == 1 ? 0 : int(key("skill%1%_max_lv", n)); });
    int skill3_use_value = key("skill3_use_value");
    int skill4_use_value = key("skill4_use_value");
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    TextId text3_id = key("text3_id");
    TextId text4_id = key("text4_id");
    TextId text5_id = key("text5_id");
    TextId text6_id = key("text6_id");
    TextId text7_id = key("text7_id");
    bool enable = key("enable");
    std::array<int, 2> passive_effects = keys("passive_effect_%02d");
    std::string preload_1 = key("preload_1");
    std::string preload_2 = key("preload_2");
    std::string preload_3 = key("preload_3");
    std::string preload_4 = key("preload_4");

    int energy_cid = key("energy_cid");
    int energy_r_cid = key("energy_r_cid");
    int hp_cid = key("hp_cid");
    int shield_cid = key("shield_cid");
    int upgrade_gold = key("upgrade_gold");
    int upgrade_gold_cid = key("upgrade_gold_cid");
    int skill_upgrade_gold = key("skill_upgrade_gold");
    int skill_upgrade_gold_cid = key("skill_upgrade_gold_cid");
    std::array<int, kSkillSlots> skill_cooltime_cids = keys("skill%1%_cooltime_cid");
    int m_energy = key("energy");
    double m_energyRegeneration = key("energy_r");
    int m_hp = key("hp");
    int m_shield = key("shield");
    std::array<double, kSkillSlots> m_skillCooltime = keys("skill%1%_cooltime");

private:
    int m_missileId = 0;  // No key of the table fills it.
};
