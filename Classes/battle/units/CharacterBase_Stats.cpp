// A unit's numbers: its row at its level, with its equipment and its buffs.
#include "battle/units/CharacterParts.h"
#include "battle/units/UnitRules.h"
#include "data/items/ItemDataUnit.h"
#include "engine/core/Log.h"
#include "foundation/Util.h"
#include "foundation/UtilMath.h"
#include "templates/MissileTemplate.h"
#include "templates/SkillTemplate.h"
#include "templates/TemplateManager.h"
#include "templates/progress/CollectionTemplate.h"

namespace {

using Option = ItemOptionType;

constexpr int kMissileSkillType = 3;

const CharacterTemplate::SkillSlot& slotOf(const CharacterTemplate& row, int slot) {
    static constexpr CharacterTemplate::SkillSlot kEmpty{};
    return slot >= 0 && slot < std::ssize(row.skills) ? row.skills[slot] : kEmpty;
}

const SkillTemplate& firstSkill(const CharacterBase& unit) {
    return rowOrBlank(unitRules::findSkill(unit.getSkillID(0)));
}

struct ShownAttack {
    float min = 0;
    float max = 0;
    float criticalRate = 0;
};

template <class Weapon>
ShownAttack attackOf(const Weapon* weapon, const CharacterBase& unit) {
    if (!weapon) return {};
    return {weapon->getAttackPowerMin(unit.getLevel(), unit.getStrengthenLevel()),
            weapon->getAttackPowerMax(unit.getLevel(), unit.getStrengthenLevel()), weapon->getCriticalRate(1)};
}

/// The attack that stands for the unit on a screen. A defender's first skill is its guard, so it shows its second.
ShownAttack shownAttack(const CharacterBase& unit) {
    const CharacterTemplate& row = unit.row();
    const SkillTemplate* skill = unitRules::findSkill(unit.getSkillID(row.isDefender() ? 1 : 0));
    if (!skill) return {};
    const bool shoots =
        row.isDefender() ? skill->missile_id > 0 : row.isArcher() || row.isWizard() || skill->type == kMissileSkillType;
    if (!shoots) return attackOf(skill, unit);

    ShownAttack shot = attackOf(TemplateManager::sharedTemplateManager()->findMissileTemplate(skill->missile_id), unit);
    if (row.isDefender()) shot.criticalRate = skill->getCriticalRate(1);
    return shot;
}

}  // namespace

int CharacterBase::getSkillID(int slot) const {
    return slotOf(row(), slot).id;
}

int CharacterBase::getEnableSkillLevel(int slot) const {
    return slotOf(row(), slot).level;
}

bool CharacterBase::isEnabledSkill(int slot) const {
    return m_template && m_level >= getEnableSkillLevel(slot);
}

int CharacterBase::calculateActiveSkillRate(int slot) const {
    return static_cast<int>(static_cast<float>(slotOf(row(), slot).rate) * getBuffSkillRate());
}

int CharacterBase::getSkillPassiveID(int index) const {
    return index == 0 ? row().skill_passive : index == 1 ? row().skill_passive_2 : 0;
}

float CharacterBase::getSkillPassivePerTime(int index) const {
    return rowOrBlank(unitRules::findSkill(getSkillPassiveID(index))).per_time;
}

int CharacterBase::getSkillPassiveSummonWaveID(int index) const {
    return rowOrBlank(unitRules::findSkill(getSkillPassiveID(index))).summon_wave_id;
}

int CharacterBase::getAuraBuffID(int index) const {
    return index == 0 ? row().aura_buff_id1 : index == 1 ? row().aura_buff_id2 : 0;
}

bool CharacterBase::isReservedSkillTime() const {
    return m_parts->skillTimers.isDue();
}

int CharacterBase::popReservedSkillTimeSkillIndex() {
    return m_parts->skillTimers.pop();
}

void CharacterBase::resetSkillTime() {
    m_parts->skillTimers = {};
}

float CharacterBase::getAttackDelay() const {
    return row().getAttackDelay(m_level);
}

float CharacterBase::getAuraScope() const {
    return row().getAuraScope(m_level);
}

float CharacterBase::getAttackPowerMin() const {
    return firstSkill(*this).getAttackPowerMin(m_level, m_strengthenLevel);
}

float CharacterBase::getAttackPowerMax() const {
    return firstSkill(*this).getAttackPowerMax(m_level, m_strengthenLevel);
}

float CharacterBase::getCritical() const {
    return firstSkill(*this).getCritical(m_level, m_strengthenLevel);
}

float CharacterBase::getCriticalRate() const {
    return firstSkill(*this).getCriticalRate(m_level);
}

float CharacterBase::calculateSpeed() const {
    if (!m_inGame) return getSpeed();
    return getSpeed() * m_parts->options.rate(Option::Speed) * m_parts->buffs.getMoveSpeedRate();
}

float CharacterBase::calculateAniSpeed() const {
    return Util::isOver(getSpeed(), 0.0f) ? calculateSpeed() / getSpeed() : 1;
}

float CharacterBase::calculateAttackAniSpeed() const {
    return m_parts->options.apply(Option::AttackAniSpeed, 1) * m_parts->buffs.getAttackAniSpeedRate();
}

float CharacterBase::calculateAttackRange() const {
    return getAttackRange() * m_parts->options.rate(Option::AttackRange);
}

float CharacterBase::calculateFinalAttackDelay() const {
    return getAttackDelay() * getBuffAddAttackDelayRate();
}

float CharacterBase::calculateDefensivePower() const {
    return getUIDefensivePower() * m_parts->buffs.getDefensivePowerRate();
}

float CharacterBase::calculateDamageReductionRatio() const {
    return 1 - (m_parts->options.rate(Option::DamageReduction) + (1 - getBuffDamageRate()));
}

float CharacterBase::calculateFinalDamageByBuff(float damage) const {
    return damage * calculateDamageReductionRatio();
}

double CharacterBase::calculateHP() const {
    const UnitOptions& options = m_parts->options;
    const double hp = row().getHP(m_level, m_strengthenLevel) + options.value(Option::MaxHP);
    return UtilMath::round(hp * options.rate(Option::MaxHP), 0);
}

float CharacterBase::getItemOptionValue(ItemOptionType type, ItemOptionValueType kind) const {
    if (!isItemOptionType(static_cast<int>(type))) return 0;
    return kind == ItemOptionValueType::Flat ? m_parts->options.value(type) : m_parts->options.rate(type);
}

int CharacterBase::getOptionBuffId(ItemOptionType type) const {
    return m_record && isItemOptionType(static_cast<int>(type)) ? m_record->m_optionBuffs[type] : 0;
}

void CharacterBase::initItemOPtionValueWave(int collectionId) {
    const auto* collection = TemplateManager::sharedTemplateManager()->findCollectionTemplate(collectionId);
    if (collection) m_parts->options.addCollection(row(), *collection);
}

float CharacterBase::getBuffAttackPowerRate() const {
    return m_parts->buffs.getAttackPowerRate();
}

float CharacterBase::getBuffDamageRate() const {
    return m_parts->buffs.getDamageRate();
}

float CharacterBase::getBuffSkillRate() const {
    return m_parts->buffs.getSkillRate();
}

float CharacterBase::getBuffAddAttackDelayRate() const {
    return m_parts->buffs.getAttackDelayRate();
}

float CharacterBase::getBuffCriticalDamageRate() const {
    return m_parts->buffs.getCritialDamageRate();
}

float CharacterBase::getBuffAddCriticalRate() const {
    return m_parts->buffs.getAddCriticalRate();
}

float CharacterBase::getBuffBossAddDamageRate() const {
    return m_parts->buffs.getBossAddDamageRate();
}

float CharacterBase::getBuffHumanUnitAddDamageRate() const {
    return m_parts->buffs.getHumanUnitAddDamageRate();
}

int CharacterBase::getUIHpMax() const {
    const auto hp = static_cast<float>(row().getHP(m_level, m_strengthenLevel));
    return static_cast<int>(m_parts->options.apply(Option::MaxHP, hp));
}

float CharacterBase::getUIDefensivePower() const {
    const auto strength = static_cast<float>(row().getStrength(m_level, m_strengthenLevel));
    return m_parts->options.apply(Option::DefensivePower, strength);
}

float CharacterBase::getUIAttackPower() const {
    return (getUIAttackPowerMin() + getUIAttackPowerMax()) * 0.5f;
}

float CharacterBase::getUIAttackPowerMin() const {
    return m_parts->options.apply(Option::AttackPower, getUIAttackPowerMinValue());
}

float CharacterBase::getUIAttackPowerMax() const {
    return m_parts->options.apply(Option::AttackPower, getUIAttackPowerMaxValue());
}

float CharacterBase::getUIAttackDelay() const {
    return getAttackDelay();
}

float CharacterBase::getUIAttackRange() const {
    return calculateAttackRange();
}

float CharacterBase::getUIAttackAniSpeed() const {
    return m_parts->options.rate(Option::AttackAniSpeed) + 1;
}

float CharacterBase::getUICriticalRate() const {
    return getUICriticalRateValue() * m_parts->options.rate(Option::CriticalRate);
}

float CharacterBase::getUICriticalDamageRatio() const {
    return m_parts->options.rate(Option::CriticalDamage) + 1;
}

float CharacterBase::getUIBossAddDamageRatio() const {
    return m_parts->options.rate(Option::BossAddDamage) + 1;
}

float CharacterBase::getUIHumanUnitAddDamageRatio() const {
    return m_parts->options.rate(Option::HumanUnitAddDamage) + 1;
}

float CharacterBase::getUIDamageReductionRatio() const {
    return m_parts->options.rate(Option::DamageReduction);
}

float CharacterBase::getUIDebuffDurationReductionRatio() const {
    return m_parts->options.rate(Option::DebuffTimeReduction);
}

float CharacterBase::getUISpeed() const {
    return m_parts->options.apply(Option::Speed, getSpeed());
}

float CharacterBase::getUICoolTime() const {
    const UnitOptions& options = m_parts->options;
    return (static_cast<float>(row().cooltime) + options.value(Option::Cooltime)) *
           (1 - options.rate(Option::Cooltime));
}

float CharacterBase::getUIAttackPowerValue() const {
    return (getUIAttackPowerMinValue() + getUIAttackPowerMaxValue()) * 0.5f;
}

float CharacterBase::getUIAttackPowerMinValue() const {
    return shownAttack(*this).min;
}

float CharacterBase::getUIAttackPowerMaxValue() const {
    return shownAttack(*this).max;
}

float CharacterBase::getUICriticalRateValue() const {
    return shownAttack(*this).criticalRate;
}

int CharacterBase::getUIItemOptionHpMax() const {
    return getUIHpMax() - static_cast<int>(row().getHP(m_level, m_strengthenLevel));
}

float CharacterBase::getUIItemOptionAttackPower() const {
    return getUIAttackPower() - getUIAttackPowerValue();
}

float CharacterBase::getUIItemOptionCriticalRate() const {
    engine::log("{:f} / {:f}", getUICriticalRate(), getUICriticalRateValue());
    return getUICriticalRate() - getUICriticalRateValue();
}

float CharacterBase::getUIItemOptionSpeed() const {
    return getUISpeed() - getSpeed();
}

float CharacterBase::getUIItemOptionCoolTime() const {
    return getUICoolTime() - static_cast<float>(row().cooltime);
}
