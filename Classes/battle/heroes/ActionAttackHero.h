// What the attacks of the fourteen heroes share: one skill a time, chosen by weight or asked for, played once, firing
// at the impacts of its animation and ending in Stand. A hero's class hooks into the steps below and adds its own; its
// row of `HeroAttackRules` holds the differences that are only values.
#pragma once

#include "battle/actions/ActionBase.h"
#include "battle/heroes/HeroAttackRules.h"
#include "battle/missiles/MissileOwnerData.h"

class ActionAttackHero : public ActionBase {
public:
    bool canAction() override { return true; }
    /// 20 the appearance, 21 to 26 a slot, 0 or less a skill of the hero's choice; anything else names none.
    void enter(int argument) override;
    /// The guard, the impacts, the end.
    void update(float dt) override;
    void exit() override {}

protected:
    /// Missiles fired one after another from one impact, which pause with the action and go on at the next attack.
    struct Volley {
        float timeLeft = 0;
        float interval = 0;  // To the next shot.
        float period = 0;    // Between shots.
        int shots = 0;
        int shootType = 0;
        int missileId = 0;
    };

    explicit ActionAttackHero(Hero hero) : ActionBase(ActionType::Attack), m_rules(heroAttack::rulesOf(hero)) {}

    const HeroAttackRules& rules() const { return m_rules; }
    bool isHero(Hero hero) const { return m_rules.hero == hero; }
    bool isAppearance() const { return m_appearance; }
    /// False once something, such as damage drawn back on the hero, has ended the attack.
    bool isCurrent() const;
    /// Whether the animation went past this moment in the latest step, its very start included.
    bool crossed(float seconds) const;
    /// The shooter of a missile that a skill makes itself: the hero's side, level and critical hit, grade 1, no
    /// strengthening and no damage of its own.
    MissileOwnerData skillMissileOwner(int volleyIndex) const;

    // The steps of `enter`, in order
    /// Leaves the skill empty, and reports it, when the argument or the draw names none.
    virtual void chooseSkill(int argument);
    /// For 0 or less. The weighted draw unless the hero has a rule of its own.
    virtual void drawSkill();
    /// Whether the weighted walk may stop at this slot (counted from 0).
    virtual bool canDrawSlot(int /*slot*/) const { return true; }
    virtual void setUpBeforeCritical() {}
    /// Draws once.
    void rollCritical();
    virtual void setUpAfterCritical() {}
    /// Plays the skill's animation from its start.
    virtual void startSkill();

    // The steps of `update`
    /// The out-of-field guard. False when there is nothing to do: no owner, or no skill.
    bool guard(float dt);
    /// What `update` does, for a hero whose update goes on from it. False where the guard is.
    bool updateAttack(float dt);
    /// Fires every impact that the animation passed in the latest step, in order.
    void checkImpactTime();
    /// A missile at the hero for a missile skill, else the shared strike.
    virtual void fireImpact(int impact);
    /// Stand once the animation is over.
    virtual void checkEndAni();

    /// Takes the skill in a slot (from 0), the appearance or a row by id; reports a missing one.
    void useSkill(int skillId, bool report = true);
    /// The first counted slot (from 0) at which the weights come to the draw, walked in the hero's order; -1 for none.
    int walkSlots(int draw) const;
    int countedSlots() const;
    int slotWeight(int slot) const;
    void reportMissingSkill() const;
    void stand();
    bool appearanceSetsSuper() const;
    bool endClearsSuper() const;

    /// Calls in the skill's wave beside the hero. False when the skill calls none.
    bool callWaveBeside();

    /// Strikes the enemies in reach, then the towers, then the castle or the war machine, each whatever the others met.
    void checkDamageSkill(int impact);
    /// The same with a reach of `range` beyond the hero.
    void strikeAllKinds(int impact, float range);

    /// Starts the volley of the current skill.
    void armVolley();
    void updateVolley(float dt);
    bool isVolleyRunning() const;
    /// Where the next shot starts. At the hero, unless the hero says otherwise.
    virtual engine::Vec2 volleyPosition();
    /// A shot of a volley that marches away: beyond the hero's front, each one further on than the one before.
    engine::Vec2 volleyAhead() const;
    /// One shot. The shot number rises after it, unless the hero says otherwise.
    virtual void fireVolleyShot();

    Volley m_volley;

private:
    const HeroAttackRules& m_rules;
    bool m_appearance = false;
};
