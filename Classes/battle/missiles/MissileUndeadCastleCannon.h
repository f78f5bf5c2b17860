// The enemy castle's shell, which bursts on a tall unit, the war machine or the ground. The ice shell only ever lands,
// and then sends two waves on toward the war machine. Its creator sets its velocity.
#pragma once

#include "battle/missiles/MissileBase.h"
#include "battle/missiles/MissileEffects.h"

class MissileUndeadCastleCannon : public MissileBase {
public:
    void init(const MissileTemplate* row, const MissileOwnerData& owner, engine::Vec2 position,
              bool faceRight) override;
    void update(float dt) override;
    void playImpactEffectSky(engine::Vec2 hitPoint) override { playSkyEffect(hitPoint); }

private:
    bool isIce() const;
    void updateWaves(float dt);
    bool checkDamageByTallCharacters();
    void checkDamageByGround();
    void sendIceWave(missile::IceWave wave);
    void blast(float x, bool knocksBack);
    void playSkyEffect(engine::Vec2 at) const;
    void playGroundEffect(engine::Vec2 at) const;
    void playChapter4GroundEffect(engine::Vec2 at, missile::IceWave wave) const;

    engine::Vec2 m_wavePosition;
    float m_waveTimer = missile::kIceWavePeriod;
    int m_wavesLeft = 0;  // Above 0 only once the ice shell has landed.
};
