// The god of the harvest: aimed arrows and light from the sky, and an appearance on his golden boar, which rains
// arrows as it comes and stays on the field when he steps down.
#pragma once

#include "battle/heroes/ActionAttackHero.h"
#include "engine/core/Ref.h"

class RigAniNode;
class RigSkeletonData;

class ActionAttackFreyr : public ActionAttackHero {
public:
    ActionAttackFreyr() : ActionAttackHero(Hero::Freyr) {}
    ~ActionAttackFreyr() override;

    /// Steps the appearance first, and the volley last. It needs no guard, as he cannot be pushed while hidden.
    void update(float dt) override;
    void exit() override;

protected:
    void startSkill() override;
    void fireImpact(int impact) override;
    engine::Vec2 volleyPosition() override;
    void fireVolleyShot() override;

private:
    void doSkillAppearance();
    void updateSkillAppearance(float dt);
    /// Ends an appearance that has not finished; he is seen, and can be hurt, again.
    void releaseSkillAppearance();
    void updateMissile(float dt) { updateVolley(dt); }
    void dropAppearance();

    engine::RefPtr<RigAniNode> m_appearanceNode;
    engine::RefPtr<RigSkeletonData> m_appearanceData;
};
