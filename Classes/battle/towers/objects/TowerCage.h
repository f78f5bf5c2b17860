// A cage of prisoners under the roof. Shot down, it falls, shatters, and they join the player's side.
#pragma once

#include <array>

#include "battle/towers/TowerBase.h"

class TowerCage : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    /// Its skeleton flashes with it.
    void setColor(engine::Color3 color) override { tintWithSkeleton(color); }
    engine::Rect getRect() const override { return toField(getHangingRect()); }

private:
    void playDamageEffect() override { startColor(); }
    void startDie() override { m_falling = true; }
    engine::Vec2 getPrisonerPlace(std::size_t slot) const;
    void fall(float dt);
    void freePrisoners() const;

    const TowerWaveTemplate* m_wave = nullptr;
    std::array<CharacterBase*, 3> m_prisoners{};
    bool m_falling = false;
    float m_fallSpeed = 500;
};
