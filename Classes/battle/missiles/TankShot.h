// What the war machine's ballistic shots share. Its cannon gives them their velocity and angle.
#pragma once

#include "battle/missiles/MissileBase.h"

class TankShot : public MissileBase {
protected:
    /// The row's "bullet_type", which chooses how a shot turns and bursts.
    enum class Bullet { Arrow = 1, Axe = 3, Ice = 6, Spear = 10, Drum = 11, Fire = 13 };

    static constexpr float kShellSpinSpeed = 1500;

    Bullet getBullet() const { return static_cast<Bullet>(row().bullet_type); }
    void pointAlongFlight();
    /// Only the castle's front half stops a shot; one that comes down behind it flies on.
    bool checkDamageByUndeadCastle();
};
