// One buff, debuff, passive or item effect that can sit on a unit or a war machine.
#pragma once

#include "engine/core/Color.h"
#include "templates/TemplateRecord.h"

enum class BuffType {
    Buff = 1,
    Debuff = 2,
    Passive = 3,
    GuildActive = 4,
    GuildPassive = 5,
    AttackAniSpeedUp = 10,
    AddCriticalRate = 11,
    AddMoveSpeed = 12,
    MinusDamage = 13,
    AttackBarrierChance = 15,
    Super = 16,
    Heal = 17,
    AttackBenefitChance = 18,
    EnterBenefitChance = 19,
};

struct BuffTemplate : TemplateRecord {
    using TemplateRecord::TemplateRecord;

    float getDuration(int level) const;
    double getValue(int level, int enchant) const;

    double m_perTime = key("per_time");
    int m_endValue = key("value_end");
    float per_effect_time = key("per_effect_time");
    int condition_value1 = key("condition_value1");
    int condition_value2 = key("condition_value2");
    int condition_value3 = key("condition_value3");
    bool icon_visible = key("icon_visible");
    std::string icon_name = key("icon_name");
    std::string buff_icon = key("buff_icon");  // Shown over the unit.
    bool color_enable = key("color_enable");
    bool color_forced = key("color_forced");  // Overrides other tints.
    engine::Color3 color{key("color_r").byte(), key("color_g").byte(), key("color_b").byte()};
    TextId text1_id = key("text1_id");
    TextId text2_id = key("text2_id");
    TextId text3_id = key("text3_id");
    TextId text4_id = key("text4_id");
    int grade = key("grade");
    double m_duration = key("duration");
    double m_value = key("value");
    int duration_cid = key("duration_cid");
    int value_cid = key("value_cid");
    int value_cid2 = key("value_cid2");

    BuffType buffType() const { return static_cast<BuffType>(type); }
    bool is(BuffType wanted) const { return buffType() == wanted; }
    bool is(BuffType wanted, int buffClass) const { return is(wanted) && class_ == buffClass; }
    bool isGuildBuff() const { return is(BuffType::GuildActive) || is(BuffType::GuildPassive); }

    // Buffs. Those that equipment can grant also have a type of their own.
    bool isBuffHeal() const { return is(BuffType::Buff, 1) || is(BuffType::Heal); }
    bool isBuffSuper() const { return is(BuffType::Buff, 2) || is(BuffType::Super); }
    bool isBuffAttackDelayDown() const { return is(BuffType::Buff, 3); }
    bool isBuffAddAttackPowerRate() const { return is(BuffType::Buff, 4); }
    bool isBuffMinusDamage() const { return is(BuffType::Buff, 5) || is(BuffType::MinusDamage); }
    bool isBuffDelAllDebuff() const { return is(BuffType::Buff, 6); }
    bool isBuffProtectDebuff() const { return is(BuffType::Buff, 7); }
    bool isBuffProtectKnockback() const { return is(BuffType::Buff, 8); }
    bool isBuffAddSkillRate() const { return is(BuffType::Buff, 9); }
    bool isBuffAddCriticalRate() const { return is(BuffType::Buff, 10) || is(BuffType::AddCriticalRate); }
    bool isBuffAttackAniSpeedUp() const { return is(BuffType::Buff, 11) || is(BuffType::AttackAniSpeedUp); }
    bool isBuffAddMoveSpeedRate() const { return is(BuffType::Buff, 12) || is(BuffType::AddMoveSpeed); }
    bool isBuffDamageToHP() const { return is(BuffType::Buff, 13); }
    bool isBuffAddCriticalDamageRate() const { return is(BuffType::Buff, 14); }
    bool isBuffAddBossAddDamageRate() const { return is(BuffType::Buff, 20); }
    bool isBuffAddHumanUnitAddDamageRate() const { return is(BuffType::Buff, 21); }
    bool isBuffAddDefensivePowerRate() const { return is(BuffType::Buff, 22); }
    bool isBuffScaleUp() const { return is(BuffType::Buff, 23); }
    bool isBuffFireWall() const { return is(BuffType::Buff, 27); }
    bool isBuffMinusFireDotDuration() const { return is(BuffType::Buff, 28); }
    bool isBuffMinusPoisonDotDuration() const { return is(BuffType::Buff, 29); }
    bool isBuffMinusIceDuration() const { return is(BuffType::Buff, 30); }
    bool isBuffMinusStunDuration() const { return is(BuffType::Buff, 31); }
    bool isBuffChangeState() const { return is(BuffType::Buff, 32); }
    bool isBuffRusalkAttackAniSpeedUp() const { return is(BuffType::Buff, 39); }
    bool isBuffImmunityAll() const { return is(BuffType::Buff, 42); }
    bool isBuffAttackAniSpeedUpPerAttack() const { return isBuffAttackAniSpeedUp() && kind == 1; }

    // Debuffs
    bool isFreeze() const { return is(BuffType::Debuff, 1); }
    bool isPoison() const { return is(BuffType::Debuff, 2); }
    bool isSlow() const { return is(BuffType::Debuff, 3); }
    bool isDebuffDeath() const { return is(BuffType::Debuff, 4); }
    bool isStun() const { return is(BuffType::Debuff, 5); }
    bool isDebuffMinusAttackPowerRate() const { return is(BuffType::Debuff, 6); }
    bool isDebuffAddDamage() const { return is(BuffType::Debuff, 7); }
    bool isDebuffDot() const { return is(BuffType::Debuff, 8); }
    bool isDebuffAttackDelayUp() const { return is(BuffType::Debuff, 9); }
    bool isAttackSlow() const { return is(BuffType::Debuff, 10); }
    bool isDebuffMinusDefensivePowerRate() const { return is(BuffType::Debuff, 12); }
    bool isFetter() const { return is(BuffType::Debuff, 13); }
    bool isDebuffDotThunder() const { return is(BuffType::Debuff, 14); }
    bool isFire() const { return is(BuffType::Debuff, 15); }
    bool isPoisonStack() const { return is(BuffType::Debuff, 16); }
    bool isWaterBall() const { return is(BuffType::Debuff, 44); }

    // Passives
    bool isPassive() const { return is(BuffType::Passive); }
    bool isPassiveHide() const { return is(BuffType::Passive, 1); }
    bool isPassiveDefense() const { return is(BuffType::Passive, 2); }
    bool isCharmed() const { return is(BuffType::Passive, 3); }
    bool isPassiveFrantic() const { return is(BuffType::Passive, 4); }
    bool isPassiveExplosion() const { return is(BuffType::Passive, 5); }
    bool isPassiveRush() const { return is(BuffType::Passive, 6); }
    bool isPassiveRebirth() const { return is(BuffType::Passive, 7); }
    bool isPassiveHideDelete() const { return is(BuffType::Passive, 8); }
    bool isPassiveRushGoldCyclops() const { return is(BuffType::Passive, 9); }
    bool isPassiveCheckHP() const { return is(BuffType::Passive, 11); }
    bool isPassiveEvasion() const { return is(BuffType::Passive, 12); }
    bool isPassiveDamageReflection() const { return is(BuffType::Passive, 13); }
    bool isPassiveBeastDefender() const { return is(BuffType::Passive, 15); }
    bool isPassiveReflectionStunDamage() const { return is(BuffType::Passive, 16); }
    bool isPassiveBeastWarlord() const { return is(BuffType::Passive, 20); }
    bool isPassiveDieTransform() const { return is(BuffType::Passive, 21); }
    bool isPassiveEinherjarWarlord() const { return is(BuffType::Passive, 22); }

    // Chances that equipment grants
    bool IsAttackBarrierChanceItemBuff() const { return is(BuffType::AttackBarrierChance); }
    bool IsAttackBenefitChanceItemBuff() const { return is(BuffType::AttackBenefitChance); }
    bool IsEnterBenefitChanceItemBuff() const { return is(BuffType::EnterBenefitChance); }
};
