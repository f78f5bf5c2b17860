/*
 * Works out a tower's stats at a given level. Most getters pass a base field, its matching cid
 * field and the level to a scaling helper. The attack getters turn to the missile's template
 * instead when missile_id is positive, and the attack power, built on those two, follows the same
 * route.
 */
#include "templates/TowerTemplate.h"

#include "templates/ConstantTemplate.h"
#include "templates/MissileTemplate.h"
#include "templates/TemplateManager.h"

int TowerTemplate::getHP(int level) const {
    return scaledInt(m_hp, hp_cid, level);
}

int TowerTemplate::getAttackMin(int level) const {
    if (missile_id <= 0) return scaledInt(m_attackMin, att_min_cid, level);
    // The missile is looked up on each call. If no template has this id, the tower's own base
    // attack is returned as it stands, without scaling by level.
    const auto* missile = TemplateManager::sharedTemplateManager()->findMissileTemplate(missile_id);
    return truncateToInt(missile ? missile->getAttackPowerMin(level, 0) : m_attackMin);
}

int TowerTemplate::getAttackMax(int level) const {
    if (missile_id <= 0) return scaledInt(m_attackMax, att_max_cid, level);
    const auto* missile = TemplateManager::sharedTemplateManager()->findMissileTemplate(missile_id);
    return truncateToInt(missile ? missile->getAttackPowerMax(level, 0) : m_attackMax);
}

int TowerTemplate::getAttackPower(int level) const {
    // The cast comes before the sum because two large ints could overflow when added. The halved
    // sum loses its fraction: 10 and 15 give 12.5, and so 12.
    return truncateToInt((static_cast<double>(getAttackMin(level)) + getAttackMax(level)) / 2);
}

float TowerTemplate::getAttackScope(int level) const {
    return scaledFloat(m_attackScope, att_scope_cid, level);
}

float TowerTemplate::getAttackRangeMin(int level) const {
    return scaledFloat(m_attackRangeMin, att_range_min_cid, level);
}

float TowerTemplate::getAttackRangeMax(int level) const {
    return scaledFloat(m_attackRangeMax, att_range_max_cid, level);
}

int TowerTemplate::getUpgradeCost(int level) const {
    return scaledInt(upgrade_cost, upgrade_cost_cid, level);
}

int TowerTemplate::getUpgradeTime(int level) const {
    return scaledInt(upgrade_time, upgrade_time_cid, level);
}

int TowerTemplate::getUpgradeExp(int level) const {
    return scaledInt(upgrade_exp, upgrade_exp_cid, level);
}

int TowerTemplate::getUnitCapacity(int level) const {
    return scaledInt(m_unitCapacity, unit_capacity_cid, level);
}

int TowerTemplate::getmanufactureGoldCapacity(int level) const {
    return isControl() && findScalingRow(gold_capacity_cid) ? scaledInt(gold_capacity, gold_capacity_cid, level) : 0;
}

int TowerTemplate::getmanufactureKeyCapacity(int level) const {
    return isControl() && findScalingRow(key_capacity_cid) ? scaledInt(key_capacity, key_capacity_cid, level) : 0;
}
