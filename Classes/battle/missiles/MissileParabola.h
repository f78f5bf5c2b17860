// Something thrown in an arc: a bomb, rock, spore or web. Where it lands it damages an area, or turns into a tower, a
// unit, a wave or further missiles.
#pragma once

#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileField.h"
#include "battle/missiles/ParabolaJumpTo.h"

class MissileParabola : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    void setParabola(engine::Vec2 target, float arc) override;
    bool playImpactEffect() override;
    void playImpactEffectSky(engine::Vec2 hitPoint) override;

private:
    void updateLingering(float dt);
    void updateOrientation(float dt);
    void detonate();

    /// Whether something stopped it in flight.
    bool updateCheckDamage();
    bool isOnlyCheckGround() const { return row().kind == 1; }
    // The first unit of the other side that it touches in flight.
    bool checkDamageByUndeadCharacter() { return checkDamageByCharacters(missile::Side::Undead, false); }
    bool checkDamageByHumanCharacter() { return checkDamageByCharacters(missile::Side::Human, false); }
    /// Only a boss or a big unit stands tall enough to stop it.
    bool checkDamageByBigHumanCharacter() { return checkDamageByCharacters(missile::Side::Human, true); }
    bool checkDamageByCharacters(missile::Side side, bool onlyBigUnits);
    void strike(CharacterBase* unit);
    void damageArea(float x);

    void checkGround();
    void hatchUnit(int undeadClass);
    void summonWave();
    void startLingering(int shots, float delay);
    void becomeCannon();
    void standAndWait();
    void playEffect(engine::Vec2 at) const;

    ParabolaJumpTo m_jump;
    // After landing, while it fires its follow-up missiles
    int m_shotsLeft = 0;
    float m_shotTimer = 0;
    engine::Vec2 m_shotPoint;
};
