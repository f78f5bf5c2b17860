/*
 * Checks a tank's skill against its template row; the row must also hold a value above 0 for that
 * skill.
 */
#include "data/items/ItemDataTank.h"

#include "templates/TankTemplate.h"

bool ItemDataTank::canUpgradeSkill(const TankTemplate& tank, int skill) const {
    // The index is not checked: callers keep it from 0 to kLastSkill.
    const int skillLevel = m_skillLevels[skill];
    return tank.skills[skill] > 0 && skillLevel < tank.skill_max_lvs[skill] &&
           m_level >= tank.getSkillUpgradeLevel(skill, skillLevel + 1);
}
