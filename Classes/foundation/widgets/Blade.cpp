/*
 * Keeps a path of points, newest first, and turns it into a triangle strip that tapers towards the
 * old end. Points enter through push and leave through pop, which rebuilds the strip, so draw only
 * has to colour and submit what is stored. An optional timer pops the oldest point at intervals,
 * and after autoCleanup the node removes itself once too few points remain.
 */
#include "foundation/widgets/Blade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr float kLongestSegment = 10;
constexpr float kDefaultDrainInterval = 1.f / 60;
constexpr std::string_view kDrainTimer = "drain";

}  // namespace

Blade* Blade::create(std::string_view textureFile, float stroke, int pointLimit) {
    return make<Blade>(TextureCache::get().load(textureFile), stroke, pointLimit);
}

Blade::Blade(Texture* texture, float stroke, int pointLimit)
    : m_texture(texture), m_stroke(stroke), m_pointLimit(std::max(pointLimit, kPointLimitMin)) {
    check(pointLimit >= kPointLimitMin, "point limit should be >= POINT_LIMIT_MIN");
}

void Blade::setTexture(Texture* texture) {
    m_texture = texture;
}

// Fills long gaps so that neighbouring points lie at most kLongestSegment apart. A move of 35
// gives 4 segments, so 3 points are inserted 8.75 apart before the new one.
void Blade::push(Vec2 point) {
    if (!m_path.empty()) {
        const Vec2 head = m_path.front();
        const int segments = static_cast<int>(head.distance(point) / kLongestSegment + 1);
        const Vec2 step = (point - head) * static_cast<float>(1.0 / segments);
        for (int i = 1; i < segments; ++i) m_path.push_front(head + step * static_cast<float>(i));
    }
    m_path.push_front(point);
    // The count is negative while the path is under its limit; pop then removes nothing but still
    // rebuilds the strip.
    pop(static_cast<int>(m_path.size()) - m_pointLimit);
}

void Blade::pop(int count) {
    for (; count > 0 && !m_path.empty(); --count) m_path.pop_back();
    populateVertices();
}

void Blade::autoCleanup() {
    m_cleansUp = true;
    if (m_drainInterval <= 0) setDrainInterval(kDefaultDrainInterval);
}

void Blade::setDrainInterval(float seconds) {
    m_drainInterval = seconds;
    if (seconds > 0) {
        schedule(kDrainTimer, seconds, [this](float) { popLastOne(); });
    } else {
        unschedule(kDrainTimer);
    }
}

void Blade::popLastOne() {
    pop(1);
    if (m_cleansUp && std::ssize(m_path) < kPointLimitMin) {
        m_path.clear();
        // Must stay last, since the parent may hold the final reference to this node.
        removeFromParent();
    }
}

void Blade::populateVertices() {
    m_strip.clear();
    const int count = static_cast<int>(m_path.size());
    if (count < kPointLimitMin) return;

    m_strip.push_back({.position = m_path.front(), .texCoord = {0, 0.5}});
    for (int i = 1; i < count - 1; ++i) {
        // With a stroke of 10 and 5 points, the inner points get half-widths 8, 6 and 4. Both ends
        // are single vertices, so the strip closes to a tip.
        const float halfWidth = m_stroke - static_cast<float>(i) * m_stroke / static_cast<float>(count);
        const float angle = (m_path[i] - m_path[i - 1]).angle();
        const Vec2 across = Vec2{-std::sin(angle), std::cos(angle)} * halfWidth;
        const float u = i == 1 ? 0.25f : 0.5f;
        m_strip.push_back({.position = m_path[i] + across, .texCoord = {u, 1}});
        m_strip.push_back({.position = m_path[i] - across, .texCoord = {u, 0}});
    }
    m_strip.push_back({.position = m_path.back(), .texCoord = {0.75, 0.5}});
}

void Blade::draw(Renderer& renderer) {
    if (m_strip.empty()) return;
    // The ribbon is tinted by its colour and opacity as they are, not premultiplied, so a fading trail keeps its glow.
    const Color4 color(getDisplayedColor(), getDisplayedOpacity());
    for (Vertex& vertex : m_strip) vertex.color = color;
    renderer.drawTriangleStrip({m_texture, m_blend}, m_strip);
}
