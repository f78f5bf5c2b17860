/*
 * Turns the needle by the cannon's angle and the gear by four times as much.
 */
#include "battle/hud/CannonGauge.h"

#include <cmath>

#include "ui/kit/Image.h"

using namespace engine;

namespace {
constexpr float kGearRatio = 4;
constexpr float kWobbleRate = 25;
constexpr Vec2 kAxle{33, 31};
}  // namespace

CannonGauge::CannonGauge() {
    Node* frame = kit::image(this, "pan_cannon.png");
    m_gear = kit::image(frame, "cannon_gear.png", kAxle);
    // The anchor near the needle's left end lies on the axle, so it swings about that point.
    m_needle = kit::image(frame, "cannon_needle.png", {.at = kAxle, .anchor = {0.168f, 0.5f}});
}

void CannonGauge::setAngle(float degrees) {
    m_gear->setRotation(kGearRatio * degrees);
    m_needle->setRotation(degrees);
}

void CannonGauge::turnTo(float degrees, bool atLimit, float dt) {
    setAngle(degrees);
    // Away from a limit the time falls back to zero, so each tremble begins at the sine's start.
    m_wobbleTime = atLimit ? m_wobbleTime + dt : 0;
    if (atLimit) m_gear->setRotation(kGearRatio * (kGearRatio * degrees + std::sin(kWobbleRate * m_wobbleTime)));
}
