// What a unit does without an action: the passives that wait for an enemy to come near, and the pulse and the missile
// guard of the Einherjar.
#pragma once

#include "battle/BattleFwd.h"
#include "templates/TemplateFwd.h"

class UnitPassives {
public:
    explicit UnitPassives(CharacterBase& unit) : m_unit(unit) {}

    /// The buffs of the row's two passive skills.
    void addInnateBuffs();
    void updatePassive();

    void startPassiveSkill();
    void updatePassiveSkill(float dt);

private:
    bool seesEnemy() const;
    void pulse();
    void updatePassiveProtect();

    CharacterBase& m_unit;
    const SkillTemplate* m_skill = nullptr;
    float m_pulseTime = 0;
};
