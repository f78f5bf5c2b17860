// The enemy's castle or portal, at the right end of a stage that is won by destroying it. It fights back with a weapon
// of its kind, and starts the stage's events as its HP falls.
#pragma once

#include <array>
#include <memory>

#include "battle/BattleFwd.h"
#include "battle/DamageData.h"
#include "battle/effects/HitShake.h"
#include "engine/scene/Node.h"
#include "templates/TemplateFwd.h"

class CastleLook;
class CastleWeapon;

class UndeadPortal : public engine::Node {
public:
    UndeadPortal();
    ~UndeadPortal() override;

    /// Builds the current stage's castle on the scene's ground layer, or without a scene on the units' layer.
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
    /// The first chapter's castle.
    bool isCastle1() const;
    SceneGame* getGameScene() const { return m_gameScene; }

private:
    bool isCastle() const;
    void doDamage(float damage, HitKind kind, engine::Vec2 hitPoint);
    void minusHP(int amount);
    void startEvents(float previousHP);
    void fall();
    void refreshSprite();
    /// Draws x, then y, from the shared generator; x lies within `width` from 45 left of the castle.
    engine::Vec2 drawCrashPoint(int width) const;
    void playCrashEffect(int index) const;
    void playCastleBreakEffect();
    void playPortalBreakEffect();
    void updateBreak(float dt);
    /// One of the crashes that follow a portal's fall.
    void onPlayPortalBreakEffect() const;
    void releaseBreakEffect();

    SceneGame* m_gameScene = nullptr;
    const StageTemplate* m_stageTemplate = nullptr;
    int m_castleType = 0;
    float m_maxHP = 10000;
    float m_hp = 10000;
    bool m_isIdle = false;

    std::unique_ptr<CastleLook> m_look;
    std::unique_ptr<CastleWeapon> m_weapon;  // Null when it has none.
    HitShake m_shake{HitShake::Axes::Both};
    float m_colorTimer = 0;
    std::array<RigAniNode*, 2> m_breakEffects{};
    int m_portalCrashCount = 0;  // Still to come after a portal's fall, one a step.
};
