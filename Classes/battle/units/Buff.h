// One running buff, debuff or passive on a unit. Its manager destroys it in the step after it ends, so look it up each
// time and keep no pointer to it.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/units/BuffCasterData.h"
#include "templates/BuffTemplate.h"

class BuffManager;

class Buff {
public:
    static constexpr int kFullStack = 3;

    void init(BuffManager* manager, CharacterBase* owner, const BuffTemplate* row, BuffCasterData caster);
    void update(float dt);
    /// A full poison stack ends only by force.
    void endBuff(bool force);
    bool isDelete() const { return m_delete; }

    /// Takes the place of another of its kind, starting its time and its ticks afresh.
    void renew(const BuffTemplate* row);
    void setBuffTemplate(const BuffTemplate* row) { m_template = row; }
    void refreshDuration();
    void refreshPerTime();
    void refreshPerValue();
    /// One more dose of a poison stack. The third makes it last for ever.
    void addStack();
    bool isFullStack() const;

    const BuffTemplate& row() const { return *m_template; }
    const BuffTemplate* getBuffTemplate() const { return m_template; }
    int getID() const { return m_template->id; }
    bool isDebuff() const { return row().is(BuffType::Debuff); }
    /// What a freeze or a poison deals as it runs out, and where a growing buff stops.
    int getValueEnd() const { return row().m_endValue; }
    /// `index` is 0 to 2.
    int getConditionValue(int index) const;
    /// `index` is 0 to 3; none outside.
    TextId getTextID(int index) const;
    /// At the caster's level and strengthen level.
    float getValue() const;
    /// What each tick deals or heals: the value at the caster's level and strengthen level.
    float calculateValue() const { return getValue(); }
    void setPerValue(float value) { m_perValue = value; }
    int getCount() const { return m_count; }

    /// Grows a buff that builds up with every attack or every hit taken.
    void addFinalValue();
    float getFinalValue() const { return m_finalValue; }
    /// Null for a buff without an icon.
    engine::Sprite* getSpriteState() const { return m_icon; }
    void releaseSpriteState();

private:
    float calculateDuration() const;
    void start();
    void finish();
    void tick();
    void playTickEffect();
    void holdOwner();
    void refreshAttackSpeed();
    void refreshMoveSpeed();
    void raiseBarrier();
    void doFireWallDamage();
    /// Drains the unit's own side.
    void doBeastWarlord();
    /// Drains the other side.
    void doEinherjarWarlord();
    void drain(bool humanTeam);
    void playHealEffect();
    void playPoisonEffect();
    void playSlowEffect();
    void playAttackDelayDownEffect();
    void spreadDefenderAura();

    BuffManager* m_manager = nullptr;
    CharacterBase* m_owner = nullptr;
    const BuffTemplate* m_template = nullptr;
    BuffCasterData m_caster;
    engine::Sprite* m_icon = nullptr;  // A child of the owner.
    float m_duration = 0;
    float m_tickTime = 0;
    float m_effectTime = 0;
    float m_perValue = 0;
    float m_finalValue = 0;
    int m_count = 1;
    bool m_delete = false;
};
