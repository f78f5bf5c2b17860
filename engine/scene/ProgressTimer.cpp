/*
 * Draws the revealed part of a sprite as a triangle fan around its centre. The sprite is held but
 * not added as a child, so drawing takes its quad, material, tint and opacity directly.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr float kWhole = 100;

/// Where a hand at `degrees` past twelve leaves the unit square.
Vec2 rimAt(float degrees) {
    const Vec2 direction{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    // Dividing by the larger component stretches the direction to the square's edge: 45 degrees
    // gives the corner (1, 1).
    return anchor::kCenter + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

ProgressTimer::ProgressTimer(Sprite* sprite, float percentage) {
    setAnchorPoint(anchor::kCenter);
    setSprite(sprite);
    setPercentage(percentage);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    // The size is taken once; a sprite that changes size later must be set again.
    setContentSize(sprite ? sprite->getContentSize() : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = percentage > 0 ? std::min(percentage, kWhole) : 0;
}

void ProgressTimer::draw(Renderer& renderer) {
    if (!m_sprite || m_percentage == 0) return;
    Quad quad = m_sprite->getQuad();
    const int opacity = modulate(m_sprite->getOpacity(), getDisplayedOpacity());
    quad.setColor(Color4(m_sprite->getColor() * getDisplayedColor(), opacity).premultiplied());

    const float hand = 360 * m_percentage / kWhole;
    // The centre, twelve o'clock, the four corners at most, and the hand.
    std::array<Vertex, 7> fan{quad.at(anchor::kCenter), quad.at(anchor::kTop)};
    std::size_t count = 2;
    // Adds the corners the hand has passed: at 60 percent it stands at 216 degrees, past 45 and
    // 135, making five vertices. At 100 percent all seven are used.
    for (float corner = 45; corner < hand; corner += 90) fan[count++] = quad.at(rimAt(corner));
    fan[count++] = quad.at(rimAt(hand));
    renderer.drawTriangleFan(m_sprite->getMaterial(), std::span(fan).first(count));
}

}  // namespace engine
