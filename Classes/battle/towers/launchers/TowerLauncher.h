// A tower that lobs its missile: the barrel turns until the shot would come down on the target, and it fires on a fixed
// rhythm wherever it points.
#pragma once

#include <optional>

#include "battle/towers/TowerBase.h"

class TowerLauncher : public TowerBase {
public:
    engine::Rect getRect() const override { return toField(getStandingRect()); }
    void setColor(engine::Color3 color) override;
    /// In degrees; positive raises the shot.
    float getAngle() const { return m_angle; }

protected:
    /// `aimHoldTime` is how long the barrel rests once it is on target.
    void initLauncher(float muzzleLength, float aimHoldTime);
    /// In degrees a second.
    void setRotationSpeed(float speed) { m_rotationSpeed = speed; }
    /// Alive, in a battle that is being played.
    bool canFight() const;
    /// Runs the barrel's firing animation, and shoots at its moment.
    void checkImpactTime(float dt);
    void updateAim(float dt);
    void shootMissile() const;
    /// Follows the shot to where it lands.
    void refreshDotLine();

    /// The front of the player's ground units, unless a kind knows better.
    virtual std::optional<float> findTargetX() const;
    virtual bool isOnTarget() const;
    /// Where the barrel turns to while it is not on target.
    virtual float getAimX() const { return findTargetX().value_or(0); }
    /// Whether the shot comes down before `aimX`, so that the barrel must rise.
    virtual bool fallsShortOf(float aimX) const { return m_landingX > aimX; }
    /// 1 where the missile's offset counts to the right of the tower, -1 to the left.
    virtual float getOffsetSide() const { return -1; }
    virtual engine::Node* getTurningPart() const;

    /// Where the shot leaves: the aim origin, the muzzle, and the missile's offset taken back off.
    virtual engine::Vec2 getShotStart() const;

    float getLandingX() const { return m_landingX; }
    float getMissileVelocity() const;
    float getMissileScope() const;
    engine::Vec2 getMuzzle() const;

    RigAniNode* m_barrel = nullptr;

private:
    engine::Vec2 getMissileOffset() const;
    engine::Vec2 getMissileWorldOffset() const;
    engine::Vec2 getLaunchVelocity() const;

    const MissileTemplate* m_missile = nullptr;
    float m_muzzleLength = 0;
    float m_aimHoldTime = 0;
    float m_rotationSpeed = 0;
    float m_angle = 0;
    float m_landingX = 0;
    float m_aimHold = 0;
    float m_shotTimer = 0;
    float m_previousAniTime = 0;
};
