// A bomb that hangs under the roof. Shot down, it rains missiles, or drops a fruit or a burning brazier.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerCeilingBomb : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRectLocal() const override { return getHangingRect(); }

private:
    enum class Kind { Nidavellir = 2, Jotunheim, Fruit, Stalactite, LinkedStalactite, Brazier };

    Kind kind() const { return Kind{row().kind}; }
    void playDamageEffect() override { startColor(); }
    void startDie() override;
    void playExplosion();
    void updateRain(float dt);
    /// The one missile of a fruit or a brazier, with which it goes.
    void burstOpen();
    void createMissile(bool fromSky) const;

    float m_rainTime = 0;
    float m_shotTimer = 0;
    int m_linkedIndex = 0;
    bool m_burstOpen = false;
};
