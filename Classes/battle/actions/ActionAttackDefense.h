// The attack of defenders and guardians, which is a stance: they raise their guard, now and then use another skill,
// and walk on once nothing is in reach.
#pragma once

#include "battle/actions/ActionSkillBase.h"

class ActionAttackDefense : public ActionSkillBase {
public:
    void enter(int argument) override;
    void update(float dt) override;

    bool isDefending() const;

protected:
    /// Lowers the stance when nothing is in reach.
    void chooseAction() override;
    // Here these four only look, and answer whether the way is clear.
    bool chooseActionByUndeadCharacter(engine::Vec2 position, float reach) override;
    bool chooseActionByHumanCharacter(engine::Vec2 position, float reach) override;
    bool chooseActionByUndeadTower(engine::Vec2 position, float reach) override;
    bool chooseActionByUndeadCastle(engine::Vec2 position, float reach) override;
    /// Whether the war machine is in reach.
    bool chooseActionByHumanTank(engine::Vec2 position, float reach) override;

private:
    void chooseSkill(int argument);
    void raiseGuard();
    void fireImpact();
    void updateStance(float dt);
    void updateSkill(float dt);
    void rollExtraSkill();
    void updateMoveSkill(float dt);
    void checkEndAni();
    void resumeStance();

    // The dragon defender's ring of fire
    void burn();
    void damageUndeadCharacters(engine::Vec2 position);
    void damageHumanCharacters(engine::Vec2 position);
    void burnUnits(const CharacterList& enemies, engine::Vec2 position);
    void damageUndeadPortal(engine::Vec2 position);
    void damageHumanTank(engine::Vec2 position);
    float burnRadius() const;
    float rollBurnDamage() const;

    TowerBase* createEinherjarBerserkerDefenderTower();
    void createFlameDefenderTower();
    void playSparkEffect();

    float m_attackDelay = 0;  // To the next roll for another skill; 0 is not counting.
    float m_burnCountdown = 0;
};
