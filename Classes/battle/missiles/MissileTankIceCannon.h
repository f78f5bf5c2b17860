// The war machine's ice shell. It lands and sends waves forward, each of which either freezes or hurts a unit. Its
// row's "class" is the number of these hits, the landing included.
#pragma once

#include "battle/missiles/MissileEffects.h"
#include "battle/missiles/TankShot.h"

class MissileTankIceCannon : public TankShot {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    bool playImpactEffect() override;

private:
    void updateWaves(float dt);
    void checkDamageByFlyCharacters();
    void checkDamageByGround();
    void hitGround(missile::IceWave wave);
    void checkDamageByCharacters(missile::IceWave wave);
    void checkDamageByTowers();
    int getFreezeChance(const CharacterBase* unit) const;

    int m_groundHits = 0;
    engine::Vec2 m_wavePosition;
    float m_waveTimer = missile::kIceWavePeriod;
};
