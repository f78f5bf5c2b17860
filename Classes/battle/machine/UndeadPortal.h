// The enemy's castle or portal, at the right end of a stage that is won by destroying it. It fights back with a weapon
// of its kind, and starts the stage's events as its HP falls.
#pragma once

#include "battle/BattleFwd.h"
#include "battle/DamageData.h"
#include "engine/scene/Node.h"

class UndeadPortal : public engine::Node {
public:
    /// Builds the current stage's castle on the scene's ground layer.
    void initUndeadPortal(SceneGame* scene);
    void update(float dt) override;
    /// Back to the start of the stage.
    void reset();
    void releaseUndeadPortal();
    /// An idle castle holds its fire.
    void setIdle(bool idle) { m_isIdle = idle; }
    bool isIdle() const { return m_isIdle; }

    float getWidth() const;
    float getWidthHalfFront() const;
    float getHeight() const;
    float getFrontX() const;
    engine::Rect getRect() const;
    engine::Rect getRectLocal() const;

    float getHP() const { return m_hp; }
    float getHPMax() const { return m_maxHP; }
    /// From 0 to 1.
    float getHPPercentage() const;
    bool isDie() const;
    void damageByCharacter(const CharacterBase* attacker, float damage, HitKind kind, engine::Vec2 hitPoint);
    /// The war machine's missiles do a hundredth of their damage.
    void damageByMissile(const MissileBase* missile, float damage, HitKind kind, engine::Vec2 hitPoint);
    void startShake();

private:
    float m_maxHP = 10000;
    float m_hp = 10000;
    bool m_isIdle = false;
};
