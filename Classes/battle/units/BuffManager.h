// The buffs, debuffs and passives on one unit, and the rates that they add up to. A buff that the unit accepts waits
// here for the next step; one that ends stays listed until the end of that step.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "battle/units/Buff.h"
#include "battle/units/BuffKey.h"

class BuffManager {
public:
    /// One of the kind tests of a row.
    using Kind = bool (BuffTemplate::*)() const;

    explicit BuffManager(CharacterBase& owner) : m_owner(owner) {}

    /// Does nothing unless the battle is in play.
    void update(float dt);
    void addReservedBuff(const BuffTemplate* row, BuffCasterData caster) { m_reserved.push_back({row, caster}); }
    /// At once and past the unit's resistances, for a buff that another brings along.
    void addBuff(int buffId, BuffCasterData caster);

    void delBuff(BuffKey key);
    void setAllDelete(bool force);
    void setAllDebuffDelete();
    /// Drops the queue, and ends all but what the death itself needs.
    void endAtDeath();
    /// Forgets every buff and every one waiting, with no end effects; their icons leave the unit.
    void delAll();

    // The first live one, or null
    Buff* find(Kind kind) const;
    Buff* findBuffSameType(BuffKey key) const;
    Buff* findBuffOnlyType(BuffType type) const;

    /// Held by ice, a web or water: the unit neither acts nor animates.
    bool hasFreeze() const { return findBuffSameType(buffs::kFreeze); }
    bool hasFetter() const { return findBuffSameType(buffs::kFetter); }
    bool hasWaterBall() const { return findBuffSameType(buffs::kWaterBall); }
    bool hasCharmed() const { return findBuffSameType(buffs::kCharmed); }
    bool hasPassiveRush() const { return findBuffSameType(buffs::kRush); }
    bool hasPassiveRebirth() const { return findBuffSameType(buffs::kRebirth); }
    bool hasPassiveCheckHP() const { return findBuffSameType(buffs::kCheckHP); }
    bool hasPassiveEvasion() const { return findBuffSameType(buffs::kEvasion); }
    bool hasPassiveDamageReflection() const { return findBuffSameType(buffs::kDamageReflection); }
    bool hasPassiveReflectionStunDamage() const { return findBuffSameType(buffs::kReflectionStunDamage); }
    Buff* findPassiveBeastDefender() const { return findBuffSameType(buffs::kBeastDefender); }
    Buff* findBuffAttackAniSpeedPerAttack() const { return find(&BuffTemplate::isBuffAttackAniSpeedUpPerAttack); }
    bool hasBuffSuper() const { return find(&BuffTemplate::isBuffSuper); }
    bool hasBuffMinusDamage() const { return find(&BuffTemplate::isBuffMinusDamage); }
    bool hasBuffMoveSpeedUp() const { return find(&BuffTemplate::isBuffAddMoveSpeedRate); }
    bool hasBuffImmunityAll() const { return find(&BuffTemplate::isBuffImmunityAll); }
    bool hasBuffProtectDebuff() const { return find(&BuffTemplate::isBuffProtectDebuff) || hasBuffImmunityAll(); }
    bool hasBuffProtectKnockback() const { return find(&BuffTemplate::isBuffProtectKnockback) || hasBuffImmunityAll(); }

    // Factors that start from 1. All but the two speeds still count a buff that has just ended; replays rest on that.
    float getAttackPowerRate() const;
    float getDamageRate() const;
    float getDefensivePowerRate() const;
    float getCritialDamageRate() const;
    float getBossAddDamageRate() const;
    float getHumanUnitAddDamageRate() const;
    float getAttackDelayRate() const;
    float getSkillRate() const;
    float getAddCriticalRate() const;
    float getMoveSpeedRate() const;
    float getAttackAniSpeedRate() const;

    /// In the order they were made; the ended ones too, until the end of the step.
    const std::vector<std::unique_ptr<Buff>>& getBuffVector() const { return m_buffs; }

    /// Centres the row of icons over the unit.
    void refreshStateSprite();
    /// One icon more or less over the unit, and the row laid out again.
    void addStateCount();
    void subStateCount();
    /// Tints the unit for its first buff that has a colour, and answers whether there is one.
    bool setBuffColor();
    bool hasColorForced() const;

private:
    struct BuffReserveData {
        const BuffTemplate* row = nullptr;
        BuffCasterData caster;
    };

    void create(const BuffTemplate* row, BuffCasterData caster);
    /// Visits the buffs that are added meanwhile too.
    template <class Visit>
    void forEach(Visit visit);
    template <class Test>
    Buff* findLive(Test test) const;
    float sumRate(Kind raising, Kind lowering = nullptr) const;
    float firstRate(Kind kind) const;

    CharacterBase& m_owner;
    std::vector<std::unique_ptr<Buff>> m_buffs;
    std::deque<BuffReserveData> m_reserved;
    int m_stateCount = 0;  // The icons shown.
};
