// Nidhogg's attack: a bite that reaches far to his left, a black hole, a burning blessing of his breath that hurts
// every unit of the player for as long as its fire lasts, and the dead that he lets fall from the sky one after
// another.
#pragma once

#include "battle/heroes/ActionAttackHero.h"
#include "engine/core/Ref.h"

class RigAniNode;

class ActionAttackNidhogg : public ActionAttackHero {
public:
    ActionAttackNidhogg();
    ~ActionAttackNidhogg() override;

    void update(float dt) override;
    /// Hides the fire; it stays on the ground layer.
    void exit() override;

    bool isBlessActive() const { return m_blessActive; }

protected:
    void checkEndAni() override;

private:
    void fireImpactsByClass();
    void updateBlackhole(const AniTemplate& animation);
    void updateBless(const AniTemplate& animation);
    void updateSummon(const AniTemplate& animation);
    void updateAttack(const AniTemplate& animation);
    void startBlessFire();
    void playGroundFires();
    /// Strikes the player's ground units to the left of Nidhogg, as far as his breath reaches.
    void checkDamageHumanCharactersBySkill();
    /// One tick of the blessing: every unit of the player and the war machine.
    void checkDamageBless();
    DamageData rollBlessDamage(const CharacterBase* victim, bool onBuilding, double hpMax, double hp);
    void updateFireNode(float dt);
    void updateSummons(float dt);

    engine::WeakPtr<RigAniNode> m_fireNode;  // The ground layer holds it.
    bool m_blessActive = false;
    float m_blessCountdown = 0.15f;
    int m_summonsLeft = 0;
    float m_summonCountdown = 0;
};
