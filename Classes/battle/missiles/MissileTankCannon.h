// The war machine's shell. It bursts on a flyer, a tall unit or the castle, or else over an area of the ground. A
// healing shell passes all of those, and blesses the human units where it lands.
#pragma once

#include "battle/missiles/TankShot.h"

class MissileTankCannon : public TankShot {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    bool playImpactEffect() override;

private:
    bool isHealing() const;
    /// Whether something stopped it in flight.
    bool updateCheckDamage();
    bool checkDamageByUndeadCharacters(bool onlyTall);
    bool checkDamageByUndeadFlyCharacters();
    void checkDamageByGround();
    void strike(CharacterBase* unit, bool bigHit);
    void playExplosionSkyEffect(engine::Vec2 at) const;
    void playExplosionGroundEffect(engine::Vec2 at) const;
};
