/*
 * Works out a unit's stats, costs and combat power from the base values of its row. Level and
 * enchant factors multiply those values, and the power formulas weigh them with the global
 * constants. getFullPow and getFullOption also read the equipment bonuses held by
 * ItemOptionManager at the time of the call, so their results can change while the unit's row
 * stays the same.
 */
#include "templates/CharacterTemplate.h"

#include "data/items/ItemOptionManager.h"
#include "foundation/UtilMath.h"
#include "templates/ConstantTemplate.h"
#include "templates/GlobalTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

using enum ItemOptionType;

namespace {

constexpr int kShootingSkill = 3;

const TemplateManager& templates() {
    return *TemplateManager::sharedTemplateManager();
}

double flatBonus(ItemOptionType option) {
    return ItemOptionManager::getInstance()->GetEquipedOption(ItemOptionValueType::Flat, option);
}

double percentBonus(ItemOptionType option) {
    return ItemOptionManager::getInstance()->GetEquipedOption(ItemOptionValueType::Rate, option);
}

// Turns a percentage into a multiplier: 25 gives 1.25, and -20 gives 0.8.
double raisedBy(double percent) {
    return 1 + percent / 100;
}

double equipmentFactor(ItemOptionType option) {
    return raisedBy(percentBonus(option));
}

/// What `bound` says of the unit's first skill, or of that skill's missile.
template <class Bound>
float attackBound(const CharacterTemplate& unit, int skillKind, Bound bound) {
    const SkillTemplate* skill = templates().findSkillTemplate(unit.skills.front().id);
    if (!skill) return 0;
    if (skillKind != kShootingSkill) return bound(*skill);
    const MissileTemplate* missile = templates().findMissileTemplate(skill->missile_id);
    return missile ? bound(*missile) : 0;
}

}  // namespace

int CharacterTemplate::countSkills() const {
    // Counting stops at the first gap: with valid ids, rates of 50, 0 and 30 count as 1. Without a
    // gap the end iterator gives all 6.
    const auto unused =
        std::ranges::find_if(skills, [](const SkillSlot& slot) { return slot.id <= 0 || slot.rate <= 0; });
    return static_cast<int>(unused - skills.begin());
}

double CharacterTemplate::getHP(int level, int enchant) const {
    // The two factors multiply: 100 HP at 1.5 for the level and 1.2 for the enchant gives 180.
    return m_hp * levelFactor(hp_cid, level) * levelFactor(hp_cid2, enchant);
}

double CharacterTemplate::getStrength(int level, int enchant) const {
    return m_strength * levelFactor(strength_cid, level) * levelFactor(strength_cid2, enchant);
}

float CharacterTemplate::getAuraScope(int level) const {
    return scaledFloat(aura_buff_scope, aura_buff_scope_cid, level);
}

float CharacterTemplate::getAttackDelay(int level) const {
    return scaledFloat(m_attackDelay, att_delay_cid, level);
}

int CharacterTemplate::getUpgradeGold(int level) const {
    return scaledInt(upgrade_gold, upgrade_gold_cid, level);
}

double CharacterTemplate::getEnchantGold(int level) const {
    // The factor is rounded before the multiplication, not the price after it.
    return enchant_gold * UtilMath::round(levelFactor(enchant_gold_cid, level), 2);
}

double CharacterTemplate::getTranscendenceGold(int level) const {
    // The step from level 0 reads the factor of level 1. Capping before the addition keeps it from
    // overflowing, and from level 100 on the resulting 101 is clamped back to 100 by getValue.
    return transcendence_gold * levelFactor(transcendence_gold_cid, std::min(level, ConstantTemplate::kMaxLevel) + 1);
}

int CharacterTemplate::getMaxExp(int level) const {
    // Below level 1 the factor would be 1 and yield the base experience, hence the explicit 0.
    return level < 1 ? 0 : scaledInt(static_cast<float>(max_exp), max_exp_cid, level);
}

float CharacterTemplate::getAttackPowerMin(int skillKind, int level) const {
    return attackBound(*this, skillKind, [=](const auto& attack) { return attack.getAttackPowerMin(level, 0); });
}

float CharacterTemplate::getAttackPowerMax(int skillKind, int level) const {
    return attackBound(*this, skillKind, [=](const auto& attack) { return attack.getAttackPowerMax(level, 0); });
}

double CharacterTemplate::getPow(int level, int enchant) const {
    const GlobalTemplate& weights = templates().globals();
    const double attack =
        att_power * weights.m_powRate1 * levelFactor(att_power_cid, level) * levelFactor(att_power_cid2, enchant);
    // Criticals weigh the base attack power, unscaled by level or enchant: 100 with 50 percent
    // damage and 20 percent rate gives 1.5 * 1.2 * 100 = 180 before the weight.
    const double criticals = raisedBy(att_critical) * raisedBy(att_critical_rate) * att_power * weights.m_powRate5;
    return attack + m_speed * weights.m_powRate2 + att_pw_range * weights.m_powRate3 + criticals +
           att_speed * weights.m_powRate4;
}

double CharacterTemplate::getFullPow(int level, int enchant) const {
    const GlobalTemplate& weights = templates().globals();
    const double power = att_power * levelFactor(att_power_cid, level) * levelFactor(att_power_cid2, enchant);
    // The flat bonus joins before the percentage: a power of 200 with 50 flat and 10 percent gives
    // 275 before the weight.
    const double attack = (power + flatBonus(AttackPower)) * weights.m_powRate1 * equipmentFactor(AttackPower);
    const double speed = m_speed * equipmentFactor(Speed) * weights.m_powRate2;
    const double range = att_pw_range * equipmentFactor(AttackRange) * weights.m_powRate3;
    // Equipment scales the critical percentages themselves: 50 with a bonus of 20 percent becomes
    // 60, a multiplier of 1.6.
    const double criticals = att_power * raisedBy(att_critical * equipmentFactor(CriticalDamage)) *
                             raisedBy(att_critical_rate * equipmentFactor(CriticalRate)) * weights.m_powRate5;
    const double attackSpeed = att_speed * equipmentFactor(AttackAniSpeed) * weights.m_powRate4;
    return attack + speed + range + criticals + attackSpeed;
}

double CharacterTemplate::getFullOption(int optionType, int level, int enchant) const {
    const auto option = static_cast<ItemOptionType>(optionType);
    switch (option) {
        case AttackPower: return getFullPow(level, enchant);
        case BossAddDamage: return m_AddBossDamageStat + percentBonus(option);
        case HumanUnitAddDamage: return m_AddPvpDamageStat + percentBonus(option);
        // Here the bonus is added as points: 50 and 20 give 70.
        case CriticalDamage: return att_critical + percentBonus(option);
        case CriticalRate: return att_critical_rate + percentBonus(option);
        case DefensivePower: return (getStrength(level, enchant) + flatBonus(option)) * equipmentFactor(option);
        case DamageReduction: return m_DecreaseDamageStat + percentBonus(option);
        case MaxHP: return (getHP(level, enchant) + flatBonus(option)) * equipmentFactor(option);
        // The negated bonus shortens the time: 10 with 20 percent gives 8.
        case Cooltime: return cooltime * raisedBy(-percentBonus(option));
        case Speed: return m_speed * equipmentFactor(option);
        // This is the equipment's bonus alone, without the unit's att_speed.
        case AttackAniSpeed: return percentBonus(option);
        case AttackRange: return att_pw_range * equipmentFactor(option);
        case DebuffTimeReduction: return m_DecreaseAbnormaltimeStat + percentBonus(option);
        // Buff chances have no base value here, so the bonus is the whole figure; an option
        // outside that range gives 0.
        default: return option >= FirstBuffChance && option <= LastBuffChance ? percentBonus(option) : 0;
    }
}
