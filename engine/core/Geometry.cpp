/*
 * Holds the rectangle and transform operations that are not inline: overlap, rotation, bounding
 * box and inverse.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Rectangles that only touch pass this test and still get a width or height of zero.
    if (high.x < low.x || high.y < low.y) return {low, {}};
    return {low, {high.x - low.x, high.y - low.y}};
}

Transform Transform::rotation(float degreesClockwise) {
    const float cosine = std::cos(toRadians(degreesClockwise));
    const float sine = std::sin(toRadians(degreesClockwise));
    // At 90 degrees the x axis becomes (0, -1), pointing down: clockwise, as y points up.
    return {.xAxis = {cosine, -sine}, .yAxis = {sine, cosine}};
}

Rect Transform::applyToRect(const Rect& rect) const {
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Each edge moves the lowest corner only by its negative parts. For a 4 by 2 rectangle turned
    // 90 degrees, across is (0, -4) and up is (2, 0), giving (0, -4).
    const Vec2 toLowest{std::min(across.x, 0.f) + std::min(up.x, 0.f), std::min(across.y, 0.f) + std::min(up.y, 0.f)};
    return {apply(rect.origin()) + toLowest,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.cross(yAxis);
    if (determinant == 0) {
        constexpr float kNowhere = std::numeric_limits<float>::lowest();
        return {.xAxis = {}, .yAxis = {}, .origin = {kNowhere, kNowhere}};
    }
    Transform result{.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant, .yAxis = Vec2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverted axes set above. For scale (2, 4) and origin (6, 8) they are (0.5, 0) and
    // (0, 0.25), so this gives (-3, -2).
    result.origin = -result.applyToVector(origin);
    return result;
}

}  // namespace engine
