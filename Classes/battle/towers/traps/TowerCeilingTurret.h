// A turret under the roof that fires at the units in front of it. Two kinds draw back while nobody is near.
#pragma once

#include "battle/towers/TowerBase.h"

class TowerCeilingTurret : public TowerBase {
public:
    bool initTower(const TowerInitData& data) override;
    void update(float dt) override;
    /// Its skeleton flashes with it.
    void setColor(engine::Color3 color) override { tintWithSkeleton(color); }
    engine::Rect getRectLocal() const override {
        return {-getWidthHalfFront(), -getHeight() / 2, getWidth(), getHeight()};
    }
    bool isHide() const override { return m_hidden; }

private:
    enum class State { Standing, Attacking, Appearing, Hidden };

    void playDamageEffect() override { startColor(); }
    void startDie() override;
    void playExlosion();
    bool isHideType() const;
    void setHide(bool hidden);
    void enter(State state, std::string_view animation);
    /// Those in its range that are at least `gap` ahead of it.
    CharacterList findUnits(float gap) const;
    void createMissile(int missileId, const CharacterBase* target) const;

    State m_state = State::Standing;
    float m_shotDelay = 0;
    bool m_hidden = false;
};
