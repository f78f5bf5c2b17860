// The creatures that defend the castles without a gun. Each waits for its cooldown and for a human target within reach,
// plays its attack, and lets the missile go a fixed time into it.
#pragma once

#include <string_view>

#include "battle/machine/CastleWeapon.h"

class CastleGuardian : public CastleWeapon {
public:
    void update(float dt) override;

protected:
    struct Attack {
        const char* animation;
        float shotDelay;
    };

    CastleGuardian(const UndeadPortal& castle, const StageTemplate& stage, Attack attack);

    /// False while an event keeps it from fighting, and while its figure is hidden.
    virtual bool animate(float dt);
    bool isFigureHidden() const;
    virtual bool isInReach() const;
    virtual void startAttack();
    virtual void release() = 0;

    /// Steps a figure, and answers whether it has just gone back to standing.
    static bool advance(RigAniNode* figure, float dt);
    static void playOnce(RigAniNode* figure, std::string_view animation);
    static float targetX();
    /// Fires the missile in an arc, if it is of that kind, as near the target as the skill allows.
    void lob() const;

    RigAniNode* m_figure = nullptr;
    const Attack m_attack;

private:
    float m_shotDelay = 0;
};

/// Lobs its missile, and stops to call every wave.
class AlfheimGuardian : public CastleGuardian {
public:
    AlfheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage);
    void onEvent(CastleEventType type, int id) override;

private:
    bool animate(float dt) override;
    void release() override { lob(); }
};

/// Lobs its missile. Its eggs burst with every wave.
class SvartalfheimGuardian : public CastleGuardian {
public:
    SvartalfheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage);
    void onEvent(CastleEventType type, int id) override;

private:
    bool animate(float dt) override;
    void release() override { lob(); }

    RigAniNode* m_egg = nullptr;
};

/// Sends its missile out of the gate, and is the only one to answer a summon.
class JotunheimGuardian : public CastleGuardian {
public:
    JotunheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage);
    void onEvent(CastleEventType type, int id) override;

private:
    void release() override;
};

/// The castle itself is alive, and lashes the ground before it with vines.
class VanaheimGuardian : public CastleGuardian {
public:
    VanaheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage);
    void onEvent(CastleEventType type, int id) override;

private:
    bool animate(float dt) override;
    void startAttack() override;
    void release() override;
    void playOnWalls(std::string_view animation);

    RigAniNode* m_backWall = nullptr;
    RigAniNode* m_frontWall = nullptr;
    bool m_playingEvent = false;
};

/// Strikes the foremost target, however far off.
class NiflheimGuardian : public CastleGuardian {
public:
    NiflheimGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage);

private:
    bool animate(float dt) override;
    bool isInReach() const override { return true; }
    void release() override;
};

/// Burns the place where the target stood as the attack began.
class AsgardGuardian : public CastleGuardian {
public:
    AsgardGuardian(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage);

private:
    bool animate(float dt) override;
    void startAttack() override;
    void release() override;

    RigAniNode* m_gate = nullptr;
    engine::Vec2 m_laserTarget;
};
