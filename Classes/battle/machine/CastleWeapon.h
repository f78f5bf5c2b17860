// What a castle fights back with. The stage names the skill and its cooldown; the castle's type decides who uses it.
#pragma once

#include <memory>

#include "battle/BattleFwd.h"
#include "engine/core/Geometry.h"
#include "templates/TemplateFwd.h"

class CastleLook;

/// What a stage starts when the castle's HP falls through a threshold.
enum class CastleEventType { None = 0, Wave = 1, GlobalSkill = 2, Summon = 3 };

class CastleWeapon {
public:
    /// The grade of everything that a castle fires or calls down.
    static constexpr int kGrade = 7;

    /// Sets the weapon's pieces on `look`. Null for a portal, and for a cannon that the stage gives nothing to fire.
    static std::unique_ptr<CastleWeapon> create(const UndeadPortal& castle, CastleLook& look,
                                                const StageTemplate& stage);

    CastleWeapon(const UndeadPortal& castle, const StageTemplate& stage);
    virtual ~CastleWeapon() = default;

    virtual void update(float dt) = 0;
    /// Back to the start of the stage. Only a cannon has anything to take back: a figure keeps its cooldown and its
    /// pending shot through a restart.
    virtual void reset() {}
    /// Its own part in an HP event, whose id is a skill for a summon.
    virtual void onEvent(CastleEventType /*type*/, int /*id*/) {}

protected:
    bool mayAct() const;
    /// Null without a row. Draws from the shared generator.
    static MissileBase* createMissile(const MissileTemplate* missile, engine::Vec2 position, int z);

    const UndeadPortal& m_castle;
    const SkillTemplate* m_skillTemplate;
    const MissileTemplate* m_missileTemplate = nullptr;
    float m_skillCooltime;
    float m_skillCooltimeLeft;
};
