// The dial around the active skill's button, whose gear and needle follow the cannon.
#pragma once

#include "engine/scene/Node.h"

class CannonGauge : public engine::Node {
public:
    CannonGauge();

    void setAngle(float degrees);
    /// The gear trembles while the cannon presses against a limit.
    void turnTo(float degrees, bool atLimit, float dt);

private:
    engine::Node* m_gear;
    engine::Node* m_needle;
    float m_wobbleTime = 0;
};
