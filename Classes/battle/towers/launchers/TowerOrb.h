// A tower that sends orbs to where its favourite target stands: one, a spread or a burst.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerOrb : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;

private:
    void playDamageEffect() override;
    /// Draws from the shared generator.
    float getCooltime() const;
    /// `first` is false for the later orbs of a burst.
    void shootMissile(bool first);
    void createMissile(int missileId, engine::Vec2 from, engine::Vec2 to, int index) const;
    void playEffectAction();

    engine::Sprite* m_flash = nullptr;
    float m_shotTimer = 0;
    float m_burstTime = 0;
    float m_burstInterval = 0;
};
