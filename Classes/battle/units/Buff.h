// One running buff, debuff or passive on a unit. Its manager destroys it in the step after it ends, so look it up each
// time and keep no pointer to it.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/units/BuffCasterData.h"
#include "templates/BuffTemplate.h"

class BuffManager;

class Buff {
public:
    void init(BuffManager* manager, CharacterBase* owner, const BuffTemplate* row, BuffCasterData caster);
    void update(float dt);
    /// A full poison stack ends only by force.
    void endBuff(bool force);
    bool isDelete() const { return m_delete; }

    const BuffTemplate* getBuffTemplate() const { return m_template; }
    int getID() const { return m_template->id; }
    /// `index` is 0 to 2.
    int getConditionValue(int index) const;
    /// At the caster's level and strengthen level.
    float getValue() const;
    int getCount() const { return m_count; }

    /// Grows a buff that builds up with every attack or every hit taken.
    void addFinalValue();
    float getFinalValue() const { return m_finalValue; }

private:
    const BuffTemplate* m_template = nullptr;
    float m_finalValue = 0;
    int m_count = 1;
    bool m_delete = false;
};
