// A castle's gun. It keeps turning toward the foremost human unit, and fires on a fixed rhythm wherever it points.
#pragma once

#include "battle/machine/CastleWeapon.h"

class CastleCannon : public CastleWeapon {
public:
    /// Null when the stage's skill has no missile.
    static std::unique_ptr<CastleCannon> create(const UndeadPortal& castle, CastleLook& look,
                                                const StageTemplate& stage);

    CastleCannon(const UndeadPortal& castle, CastleLook& look, const StageTemplate& stage);

    void update(float dt) override;
    void reset() override;

private:
    /// The barrel's reach in degrees, which the stage's chapter sets.
    static float getCannonAngleMin();
    static float getCannonAngleMax();
    const MissileTemplate& shell() const;
    /// The point on the ground layer that the barrel turns about.
    engine::Vec2 getMissileWorldOffset() const;
    bool isTargetUnderAim() const;
    float getTargetX() const;
    void rotateCannon(float degrees);
    void pointBarrel(float angle);
    void refreshLandingX();
    /// One shell from the muzzle, along the barrel.
    void doSkill();

    engine::Sprite* m_barrel = nullptr;
    float m_muzzleLength = 0;  // Negative, for the barrel points left.
    float m_cannonAngle = 0;   // Positive is up.
    engine::Vec2 m_muzzleOffset;
    engine::Vec2 m_launchVelocity;
    float m_landingX = 0;
    float m_aimHoldTimer = 0;
};
