// The player's war machine, at the left end of the battlefield. It carries the player's HP and energy, aims and fires
// its cannon by itself, and has three skills; its fall loses the battle. Lobbies show it without a battle scene.
#pragma once

#include <array>
#include <string>

#include "battle/BattleFwd.h"
#include "battle/DamageData.h"
#include "battle/effects/HitShake.h"
#include "battle/machine/TankAniType.h"
#include "battle/machine/TankInitData.h"
#include "engine/scene/Node.h"
#include "templates/TemplateFwd.h"

class TankAim;
class TankFigure;

enum class TankBuffKind { None = 0, EnergyUp = 1, UnitCooltimeFast = 2 };

class HumanTank : public engine::Node {
public:
    /// An empty node; `initHumanTank` must follow.
    static HumanTank* create();

    /// In a battle, before `initHumanTank`.
    void setGameScene(SceneGame* scene) { m_gameScene = scene; }
    /// With `withAim` it draws its aiming dots, and a landing mark on `layer`.
    void initHumanTank(engine::Node* layer, const TankInitData& data, bool withAim);
    void update(float dt) override;
    /// Back to the start of the stage.
    void reset();
    void releaseHumanTank();

    // What it is
    TankKind getType() const { return m_kind; }
    bool isDwarf() const { return m_kind == TankKind::Dwarf; }
    bool isDwarfCannon() const { return m_kind == TankKind::DwarfCannon; }
    bool isBerserker() const { return m_kind == TankKind::Berserker; }
    bool isHeidrunB() const { return m_kind == TankKind::HeidrunB; }
    bool isEinherjar() const { return m_kind == TankKind::Einherjar; }
    bool isRusalka() const { return m_kind == TankKind::Rusalka; }
    const TankTemplate* getTankTemplate() const { return m_template; }
    int getTankID() const;
    int getLevel() const { return m_tankLevel; }
    int getTier() const;
    std::string getName() const;
    /// The body's skeleton; null when the kind has no art.
    RigAniNode* getTankSkeleton() const;
    /// Whether its skeletons wear the skin "001_01".
    bool hasSkin() const;

    // Body. It is wider while its shield lasts.
    float getWidth() const;
    float getWidthHalfFront() const;
    float getWidthHalfBack() const;
    float getHeight() const;
    float getFrontX() const;
    engine::Rect getRect() const;
    engine::Rect getRectLocal() const;

    // Hit points
    double getHP() const { return m_hp; }
    double getHPMax() const { return m_hpMax; }
    /// From 0 to 1.
    float getHPPercentage() const;
    bool isDie() const;
    bool isShield() const;
    void doDamage(float damage, HitKind kind, engine::Vec2 hitPoint);
    void minusHP(double amount);
    void addHP(double amount);
    void setSuper(bool invincible) { m_super = invincible; }
    bool isSuper() const { return m_super; }

    // Energy
    double getEnergyCur() const { return m_energyCur; }
    void setEnergyCur(double energy) { m_energyCur = energy; }
    double getEnergyMax() const { return m_energyMax; }
    void setEnergyMax(double energy) { m_energyMax = energy; }
    void addEnergyCur(double amount);
    void minusEnergyCur(int amount);
    bool isFullEnergy() const;
    void setUpdateEnergy(bool regenerates) { m_updateEnergy = regenerates; }
    bool isUpdateEnergy() const { return m_updateEnergy; }
    // The row's values at its level
    double getEnergy() const;
    double getEnergyRegeneration() const;

    // The cannon. A negative angle points up.
    void rotateCannon(float degrees);
    void setAutoCannonControlDelayTime(float seconds) { m_autoCannonDelay = seconds; }
    const MissileTemplate* getMissileTemplate() const { return m_cannonMissile; }
    const MissileTemplate* getDefaultMissileTemplate() const { return m_cannonMissile; }
    // The cannon skill's row: 0 without one.
    int getMissileID() const;
    float getMissileVelocity() const;
    /// Where the shell's picture stands from its flight path.
    engine::Vec2 getMissileOffset() const;
    int getMissileCount() const;
    /// Degrees between the shells of one shot.
    int getMissileAddValue() const;
    float getMissileLandX() const;
    /// The least that a shell can do, as the war machine screen shows it.
    float getAttackPower() const { return getAttackPowerMin(); }
    float getAttackPowerMin() const;
    float getAttackPowerMax() const;
    float getCriticalRate() const;
    float getCriticalRatio() const;

    // Skills, by their TankSkill slot
    /// Null outside the slots.
    const SkillTemplate* getSkillTemplate(int slot) const { return isSlot(slot) ? m_slots[slot].skill : nullptr; }
    int getSkillLevel(int slot) const;
    std::string getSkillIconName(int slot) const;
    bool isEnableSkill(int slot) const;
    bool isCooltimeSkill(int slot) const;
    /// The share of the cooldown that is left, from 0 to 1.
    float getTopSkillCooltimePercentage(int slot) const;
    // Only a battle input calls these three, so that a replay repeats them.
    void onActiveSkill();
    void onTopSkill1(float x);
    void onTopSkill2(float x);

    // The timed buff that a skill gives it
    /// Replaces the running one.
    void startBuff(TankBuffKind kind, float duration, float value) { m_buff = {kind, duration, value}; }
    bool isBuffEnergyUp() const { return m_buff.kind == TankBuffKind::EnergyUp; }
    bool isBuffUnitCooltimeFast() const { return m_buff.kind == TankBuffKind::UnitCooltimeFast; }
    float getBuffValue() const { return m_buff.value; }

    // Movement and look
    void setMoveDestX(float x) { m_moveDestX = x; }
    bool isMoving() const;
    void playTankAni(TankAniType type, bool force = false);
    void playCannonAni(TankAniType type, bool force = false);
    TankAniType getTankAniType() const;
    void showTank(bool visible);
    void setFlippedX(bool flipped);
    void setColor(engine::Color3 color) override;
    void startShake(float strength);

private:
    /// A run of shots at a fixed interval.
    struct Volley {
        float timeLeft = 0;
        float untilNextShot = 0;
        int shots = 0;
        float targetX = 0;
    };

    struct SkillSlot {
        const SkillTemplate* skill = nullptr;
        int level = 0;
        float cooldownTotal = 0;
        float cooldown = 0;
        float autoUseDelay = 0;
        Volley volley;
    };

    struct TimedBuff {
        TankBuffKind kind = TankBuffKind::None;
        float timeLeft = 0;
        float value = 0;
    };

    static constexpr float kBarrelLength = 50;

    static bool isSlot(int slot) { return slot >= 0 && slot < TankSkill::kCount; }
    const TankTemplate& row() const;

    // HumanTank.cpp
    void initSkills(const TankInitData& data);
    void refreshTankInfo();
    void refreshShieldSprite();
    void fall();
    void playCrashEffect(int kind);
    void startColor();
    void updateColor(float dt);
    void updateEnergy(float dt);
    void updateMove(float dt);
    void moveFront(float dt);
    void driveTo(float x);
    void playUnlessShooting(TankAniType type);
    bool isBlockedAt(float x) const;

    // HumanTank_Cannon.cpp
    void refreshDotLine(float angle);
    void updateAutoCannonControl(float dt);
    void updateImpact(float dt);
    void updateShotTimer(float dt);
    void updateDelayedShot();
    bool isCannonShootAni() const;
    void playBothAni(TankAniType type, bool force);
    void playEinherjarBlast() const;
    void shootMissile(int count);
    void createMissile(const MissileTemplate* missile, engine::Vec2 start, engine::Vec2 velocity = {}, float angle = 0);

    // HumanTank_Skills.cpp
    void shootActiveMissile();
    void doTopSkill(int slot, float x);
    void castMissiles(int slot, float x);
    void strikeEveryEnemy(const SkillTemplate& skill);
    void castBuff(const SkillTemplate& skill, float x);
    void updateCooldowns(float dt);
    void startVolley(int slot, float targetX = 0);
    /// False when a shot is due whose missile is missing.
    bool updateVolley(int slot, float dt);
    bool shootVolley(int slot);
    float nextVolleyX(int slot, const MissileTemplate& missile);
    void resetMissileRapid();
    void updateAutoSkill(float dt);

    SceneGame* m_gameScene = nullptr;
    bool m_inBattle = false;  // Otherwise it is only on show.
    TankKind m_kind = TankKind::None;
    int m_tankLevel = 0;
    const TankTemplate* m_template = nullptr;
    std::array<SkillSlot, TankSkill::kCount> m_slots{};
    TimedBuff m_buff;

    double m_hp = 0;
    double m_hpMax = 0;
    float m_shield = 0;
    float m_shieldMax = 0;
    bool m_super = false;

    double m_energyCur = 0;
    double m_energyMax = 0;
    double m_energyRegeneration = 0;
    bool m_updateEnergy = true;

    const MissileTemplate* m_cannonMissile = nullptr;
    engine::Vec2 m_muzzleOffset;
    engine::Vec2 m_shotVelocity;
    float m_baseHeight = 0;
    float m_shotTimer = 0;  // Counts up to the cannon's cooldown.
    float m_cannonResumeDelay = 0;
    float m_autoCannonDelay = 0;

    TankFigure* m_figure = nullptr;
    TankAim* m_aim = nullptr;
    HitShake m_shake{HitShake::Axes::Both};
    float m_flashTime = 0;
    float m_moveDestX = -1000;  // Far behind it, so it stands still.
};
