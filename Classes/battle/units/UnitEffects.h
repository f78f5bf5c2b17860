// The lasting sights on one unit: the skeletons and sprites of its buffs and passives, and the circles of its aura.
#pragma once

#include <array>
#include <string_view>

#include "battle/BattleFwd.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

/// The skeletons, of which a unit has at most one each.
enum class UnitEffect {
    // These loop until they are released.
    Stun,
    Web,
    Thunder,
    Fire,
    DefenderShield,
    BeastWarlordOrb,
    EinherjarWarlordOrb,
    WizardPush,
    // These begin, loop and end.
    Wave,
    FrontWave,
    WaterBall,
    Passive,
    Count,
};

class UnitEffects {
public:
    explicit UnitEffects(CharacterBase& unit) : m_unit(unit) {}

    /// A random offset of up to 15 points either way. Draws twice from the shared generator.
    static engine::Vec2 drawScatter();

    void update(float dt);
    /// All but the stars of a stun, which their action takes away.
    void releaseAll();

    /// In its usual look. Does nothing while the unit has that effect.
    void create(UnitEffect effect);
    void release(UnitEffect effect);
    bool has(UnitEffect effect) const { return node(effect) != nullptr; }
    void setVisible(UnitEffect effect, bool visible);
    void setScale(UnitEffect effect, float scale);

    /// `kind` is the fetter's: 0 a web, 1 a berserker bomb.
    void createBuffSpiderWebEffect(int kind);
    void playBuffSpiderWebBreakEffect(int kind);
    void createWaterBallEffect();
    void playEndAniWaterBallEffect();
    void createRusalkaWave();
    void playEndAniRusalkaWave();
    void releaseRusalkaWave();
    void createPassiveBladeDefense();
    void playAniPassiveRigNode(std::string_view animation, bool loop);
    void updatePassiveRigNode(float dt);

    /// A frame of the shared effect sheet, in front of the unit; null when it is missing.
    engine::Sprite* addSprite(std::string_view frame);
    void createBuffIceEffect();
    void playBuffIceBreakEffect();
    void createBuffSuperEffect();
    void releaseBuffSuperEffect();
    void playAttackSpeedUpEffect();
    void releaseAttackSpeedUpEffect();
    void playWizardBuffEffect(int type);

    void createAura();
    void releaseAura();
    void setAuraVisible(bool visible);
    /// The first or the second; null where there is none.
    engine::Sprite* getAuraCircle(int index) const { return m_circles[index]; }

private:
    struct Art;
    struct SpeedMark {
        float timeLeft = 0;  // Counted in steps, because a free slot decides whether numbers are drawn.
        engine::WeakPtr<engine::Sprite> sprite;
    };

    RigAniNode*& node(UnitEffect effect) { return m_rigs[static_cast<std::size_t>(effect)]; }
    RigAniNode* node(UnitEffect effect) const { return m_rigs[static_cast<std::size_t>(effect)]; }
    RigAniNode* show(UnitEffect effect, const Art& art);
    /// Both waves go together, when either has played its end.
    void updateRusalkaWave(float dt);
    void updateWaterBallEffect(float dt);
    /// Leads from its beginning into its loop. Answers whether it has played its end.
    bool advancePhases(UnitEffect effect, std::string_view begin, std::string_view loop, float dt);
    void addAuraCircle(int index, std::string_view image);

    CharacterBase& m_unit;
    // Children of the unit
    std::array<RigAniNode*, static_cast<std::size_t>(UnitEffect::Count)> m_rigs{};
    engine::Sprite* m_ice = nullptr;
    engine::Sprite* m_shield = nullptr;
    engine::Sprite* m_wizardMark = nullptr;
    std::array<SpeedMark, 4> m_speedMarks;
    // Children of the unit layer
    std::array<engine::RefPtr<engine::Sprite>, 2> m_circles;
};
