// A castle gate with a cannon on top, which turns on the war machine once that has come forward.
#pragma once

#include "battle/towers/launchers/TowerLauncher.h"

class TowerGate : public TowerLauncher {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    engine::Rect getRect() const override { return toField(getRectLocal()); }
    engine::Rect getRectLocal() const override { return {-getWidth() / 2, 0, getWidth(), 2 * getHeight()}; }
    void setCannonRotationSpeed(float speed) { setRotationSpeed(speed); }
    /// Seconds between two shots.
    static constexpr float getCannonCooltime() { return 3; }

private:
    bool isOnTarget() const override;
    float getAimX() const override;
    float getOffsetSide() const override { return 1; }
    engine::Node* getTurningPart() const override { return m_cannon; }
    void playDamageEffect() override;
    void setBreakPos(engine::Vec2 position) override { m_breakPos = position + engine::Vec2{0, 50}; }
    void exit() override;

    engine::Node* m_cannon = nullptr;
    float m_reloadTime = getCannonCooltime();
};
