/*
 * Works out a war machine's figures at a given level from its table row. Health, shield, energy,
 * cooldowns and gold start from a base value and are scaled through the matching "cid" field.
 * Attack power comes from a missile instead, reached through the first skill, so the skill and
 * missile tables must be loaded before it is asked for. A missing skill or missile gives zeros,
 * not a failure.
 */
#include "templates/TankTemplate.h"

#include "engine/core/Log.h"
#include "foundation/UtilMath.h"
#include "templates/ConstantTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"

namespace {

constexpr int kMaxScaledEnergy = 160;
constexpr int kTankSkillRequirement = 2;  // The "require_type" of a war machine's skills.

bool isSlot(int slot) {
    return slot >= 0 && slot < TankTemplate::kSkillSlots;
}

/// A missile, or one that answers 0 throughout when there is none.
const MissileTemplate& missileOrNone(int missileId) {
    // Static because a reference to it is returned. A reference to a filed missile lasts only
    // until that table is released, so use it at once.
    static const MissileTemplate kNone;
    const MissileTemplate* missile = TemplateManager::sharedTemplateManager()->findMissileTemplate(missileId);
    return missile ? *missile : kNone;
}

const MissileTemplate& firstMissile(const TankTemplate& tank) {
    const SkillTemplate* skill = TemplateManager::sharedTemplateManager()->findSkillTemplate(tank.skills.front());
    return missileOrNone(skill ? skill->missile_id : 0);
}

}  // namespace

int TankTemplate::getHP(int level) const {
    // Rounded before the cut to int: 89 at a factor of 1.3 is 115.7 and gives 116, where the cut
    // alone would give 115.
    return truncateToInt(UtilMath::round(m_hp * levelFactor(hp_cid, level), 0));
}

int TankTemplate::getShield(int level) const {
    return scaledInt(m_shield, shield_cid, level);
}

int TankTemplate::getEnergy(int level) const {
    // The cap applies to scaled energy only: a scaled 200 becomes 160, but without a scaling row a
    // base of 200 stays 200.
    if (!findScalingRow(energy_cid)) return m_energy;
    return std::min(scaledInt(m_energy, energy_cid, level), kMaxScaledEnergy);
}

float TankTemplate::getEnergyRegeneration(int level) const {
    return scaledFloat(m_energyRegeneration, energy_r_cid, level);
}

double TankTemplate::getSkillCooltime(int slot, int level) const {
    return isSlot(slot) ? m_skillCooltime[slot] * levelFactor(skill_cooltime_cids[slot], level) : 0;
}

int TankTemplate::getUpgradeGold(int level) const {
    return scaledInt(upgrade_gold, upgrade_gold_cid, level);
}

int TankTemplate::getSkillUpgradeGold(int level) const {
    return scaledInt(skill_upgrade_gold, skill_upgrade_gold_cid, level);
}

int TankTemplate::getSkillUpgradeLevel(int slot, int skillLevel) const {
    if (!isSlot(slot)) return 0;
    // Levels of a skill have consecutive ids: a slot holding 5001 gives 5003 at level 3. An empty
    // slot at level 1 gives 0 and leaves before the checks below.
    const int skillId = truncateToInt(skills[slot] + (skillLevel - 1.0));
    if (skillId == 0) return 0;

    engine::check(skillLevel >= 1, "업그레이드하려는 스킬의 레벨이 너무 낮습니다.");
    engine::check(skillLevel <= skill_max_lvs[slot], "전차가 획득할 수 있는 스킬레벨이 아닙니다.");
    const SkillTemplate* skill = TemplateManager::sharedTemplateManager()->findSkillTemplate(skillId);
    if (!engine::check(skill, "전차 SkillTemplate를 찾을 수 없습니다.")) return 0;
    engine::check(skill->require_type == kTankSkillRequirement, "전차의 SkillTemplate이 아닙니다.");
    return skill->require_lv;
}

float TankTemplate::getAttackPowerMin(int level) const {
    return firstMissile(*this).getAttackPowerMin(level, 0);
}

float TankTemplate::getAttackPowerMax(int level) const {
    return firstMissile(*this).getAttackPowerMax(level, 0);
}

float TankTemplate::getAttackRange(int /*level*/) const {
    return missileOrNone(m_missileId).att_distance;
}

float TankTemplate::getCriticalRate(int level) const {
    return missileOrNone(m_missileId).getCriticalRate(level);
}

float TankTemplate::getCritical(int level) const {
    return missileOrNone(m_missileId).getCritical(level, 0);
}
