// One of the HUD's sliding panels. The buttons on it take no taps while it is disabled.
#pragma once

#include "engine/scene/Node.h"
#include "ui/kit/TapGate.h"

class HudPanel : public engine::Node, public kit::TapGate {
public:
    /// How far a panel travels to leave the screen.
    static constexpr float kTravel = 85;

    explicit HudPanel(engine::Vec2 hiddenPlace) : m_hiddenPlace(hiddenPlace) {}

    void slideIn(float delay = 0);
    void slideOut();
    void showAtOnce();

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool acceptsTaps() const override { return m_enabled && kit::ownerAcceptsTaps(*this); }

private:
    engine::Vec2 m_hiddenPlace;
    bool m_enabled = true;
};
