// One state of a unit, and what all states share: choosing a target, striking and firing. An action lives as long as
// its unit and keeps its fields between uses, so `enter` resets what it needs.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/DamageData.h"
#include "battle/Target.h"
#include "battle/actions/ActionType.h"
#include "templates/TemplateFwd.h"

class ActionBase {
public:
    explicit ActionBase(ActionType type) : m_type(type) {}
    ActionBase(const ActionBase&) = delete;
    ActionBase& operator=(const ActionBase&) = delete;
    virtual ~ActionBase() = default;

    void init(CharacterBase* owner) { m_owner = owner; }

    /// Asked before entering, unless the change is forced.
    virtual bool canAction() { return true; }
    virtual void enter(int /*argument*/) {}
    /// Keeps the unit on the field. An override calls it first.
    virtual void update(float dt);
    virtual void exit() {}

    ActionType getType() const { return m_type; }
    CharacterBase* getCharacterBase() const { return m_owner; }
    const SkillTemplate* getSkillTemplate() const { return m_skill; }

    void setTargetPos(const Target& target) { m_target = target; }
    TargetType getTargetType() const { return m_target.type; }
    int getTargetUniqueID() const { return m_target.uniqueIndex; }
    engine::Vec2 getTargetPos() const { return m_target.position; }
    void setStartPos(engine::Vec2 position) { m_startPos = position; }
    /// A skill that the stage's script wants used next.
    void setEventSkillID(int skillId) { m_eventSkillId = skillId; }
    int getEventSkillID() const { return m_eventSkillId; }

protected:
    void checkOutSide();
    void playGhostEffect(engine::Vec2 position);

    // Choosing a target. `reach` is the x up to which the unit can strike.
    /// Attacks the foremost enemy in reach, or else walks on.
    virtual void chooseAction();
    // Each answers whether it found something to do.
    virtual bool chooseActionByUndeadCharacter(engine::Vec2 position, float reach);
    virtual bool chooseActionByHumanCharacter(engine::Vec2 position, float reach);
    virtual bool chooseActionByUndeadTower(engine::Vec2 position, float reach);
    virtual bool chooseActionByHumanTower(engine::Vec2 position, float reach);
    virtual bool chooseActionByUndeadCastle(engine::Vec2 position, float reach);
    virtual bool chooseActionByHumanTank(engine::Vec2 position, float reach);

    // Striking with the current skill. `hitIndex` counts the impacts of the animation.
    /// Hits units, then towers, then the castle or the war machine, until the skill's count of victims is full.
    void checkDamage(int hitIndex);
    // Each answers whether the strike ends there.
    bool checkDamageByUndeadCharacter(engine::Vec2 position, float reach, int hitIndex);
    bool checkDamageByHumanCharacter(engine::Vec2 position, float reach, int hitIndex);
    bool checkDamageByUndeadFlyCharacters(engine::Vec2 position, float extraReach);
    bool checkDamageByHumanFlyCharacters(engine::Vec2 position, float extraReach);
    bool checkDamageByUndeadPortal(engine::Vec2 position, float reach, int hitIndex);
    bool checkDamageByHumanTank(engine::Vec2 position, float reach, int hitIndex);
    void doKnockbackAndPush(CharacterBase* victim, engine::Vec2 victimPosition, float pushDistance, HitKind kind,
                            int knockbackRate, bool big, bool force);
    /// Null without a current skill or the missile's row. `volleyIndex` numbers the missiles of one volley.
    MissileBase* createMissile(int missileId, engine::Vec2 position, int volleyIndex = 0, bool reserved = false);

    // The parts of a hit. The attack power and the add damage draw from the shared generator.
    float calculateAttackPower(float minimum, float maximum);
    float calculateBossAddDamageRate() const;
    float calculateHumanUnitAddDamageRate() const;
    float calculateCriticalDamageRate() const;
    float calculateFinalCriticalRate() const;
    /// A hit on a building has no `victim`.
    float calculateAddDamage(int rate, int buffId, const CharacterBase* victim, bool onBuilding, double hpMax,
                             double hp);

    /// All of a hit but its add damage.
    DamageData rollDamage(float minimum, float maximum);
    /// Draws once. The tutorial can forbid a critical hit.
    void rollCritical();
    /// The equipment's chances to cast a buff on an attack. An appearance has only the first of the two.
    void rollItemBuffs(bool appearance);

    CharacterBase* m_owner = nullptr;
    const SkillTemplate* m_skill = nullptr;
    bool m_specialSkill = false;  // The skill is not the unit's first.
    bool m_critical = false;
    int m_hitCount = 0;  // Victims of the current strike so far.
    int m_eventSkillId = 0;
    Target m_target;
    engine::Vec2 m_startPos;

private:
    void attack(const Target& target, int argument = 0);
    bool chooseFlyer(engine::Vec2 position, float reach);
    DamageData rollHit(const CharacterBase& victim, int strengthenLevel);
    void hitGroundUnit(CharacterBase& victim, int hitIndex, HitKind kind);
    void hitFlyer(CharacterBase& victim);
    float rollBuildingDamage(double hpMax, double hp);
    void aimMissile(MissileBase& missile, engine::Vec2 position, int volleyIndex) const;
    void aimParabola(MissileBase& missile) const;

    ActionType m_type;
};
