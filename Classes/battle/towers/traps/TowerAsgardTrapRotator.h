// A blade that circles its hub and cuts the player's units that it touches.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerAsgardTrapRotator : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    /// In radians, clockwise from the top.
    void setRotate(float angle) { m_angle = angle; }

private:
    void playDamageEffect() override { playWallDamageEffect(); }
    void checkDamage(float dt);
    void checkRectDamageHumanCharactersByTower(const TowerBase& tower) const;

    engine::Vec2 m_centre;
    float m_angle = 0;
    float m_hitTimer = 0.5f;
};
