// Ymir's attack: hurled missiles, a column of ice that marches to the left a spike at a time, volleys of frost, and a
// wall of fire around him that burns all who come near and the towers within his reach.
#pragma once

#include "battle/heroes/ActionAttackHero.h"

class ActionAttackYmir : public ActionAttackHero {
public:
    ActionAttackYmir() : ActionAttackHero(Hero::Ymir) {}

    /// The guard, the impacts, the end, the volley, the column, the fire wall.
    void update(float dt) override;

protected:
    void fireImpact(int impact) override;
    engine::Vec2 volleyPosition() override;

private:
    struct Column {
        float countdown = 0;
        int index = 0;  // Of the next spike, from 1; past 4 the column ends.
        engine::Vec2 origin;
    };
    struct FireWall {
        bool active = false;
        float timeLeft = 0;
        float countdown = 0;
    };

    void startColumn();
    void updateColumn(float dt);
    void playFireWall(engine::Vec2 point, float duration);
    void startFireWallSkill();
    void updateFireWallSkill(float dt);
    /// Burns the towers within his reach; units are burnt by the wall's buff.
    void damageFireWallSkill();
    void endFireWallSkill() { m_fireWall = {}; }
    /// Half his height above his feet.
    engine::Vec2 middle() const;

    Column m_column;
    FireWall m_fireWall;
};
