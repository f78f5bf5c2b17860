/*
 * Computes flight paths in closed form and tests points, rectangles and segments against each
 * other. The trajectory functions share one model, in which gravity is added to the speed before
 * each move, so step count, peak height and launch speed agree only while they keep to the same
 * formula and the same non-zero dt. No state is kept between calls.
 */
#include "foundation/UtilMath.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/Util.h"

using namespace engine;

namespace {

constexpr float kGravity = -9.8f;
constexpr float kStepsPerSecond = 60;
// The single-precision factor, on which recorded battles depend.
constexpr double kRadiansPerDegree = 0.01745329238474369;

float gravityPerStep(float dt) {
    return dt * dt * kGravity;
}

}  // namespace

namespace UtilMath {

Vec2 getTrajectoryPoint(float dt, Vec2 start, Vec2 velocity, float steps) {
    // After n steps gravity has been added 1 + 2 + ... + n times, hence (n² + n) / 2. With dt 1, a
    // vertical speed of 49 and 4 steps, the rise is 196 - 98 = 98.
    const float fall = (steps * steps + steps) / 2 * gravityPerStep(dt);
    return {start.x + steps * (dt * velocity.x), start.y + steps * (dt * velocity.y) + fall};
}

float getTimestepsToTop(float dt, Vec2 velocity) {
    // The speed is used up after v / (9.8 dt) steps, and the last of these no longer climbs, so 1
    // is taken off: 49 at dt 1 gives 5 - 1 = 4.
    return -(dt * velocity.y) / gravityPerStep(dt) - 1;
}

float getMaxHeight(float dt, Vec2 start, Vec2 velocity) {
    if (velocity.y < 0) return start.y;
    return getTrajectoryPoint(dt, start, velocity, getTimestepsToTop(dt, velocity)).y;
}

float calculateVerticalVelocityForHeight(float dt, float height) {
    if (height <= 0) return 0;
    const float a = 0.5f / gravityPerStep(dt);
    // Solves a·v² + v/2 + height = 0 for the speed per step. As a is negative, the root exceeds
    // 0.5 and the first solution is positive: dt 1 and height 98 give a root of 4.5 and a speed of
    // 49, before the factor for 60 steps a second.
    const float root = std::sqrt(0.25f - 4 * a * height);
    const float perStep = (-0.5f - root) / (2 * a);
    return (perStep < 0 ? (root - 0.5f) / (2 * a) : perStep) * kStepsPerSecond;
}

Vec2 rotateBy(Vec2 point, double radians, Vec2 pivot) {
    const double dx = point.x - pivot.x;
    const double dy = point.y - pivot.y;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {static_cast<float>(dx * cosine - dy * sine + pivot.x),
            static_cast<float>(dx * sine + dy * cosine + pivot.y)};
}

Vec2 rotateByDegree(Vec2 point, double degrees, Vec2 pivot) {
    return rotateBy(point, degrees * kRadiansPerDegree, pivot);
}

bool isCollisionPointInCircle(Vec2 point, Vec2 centre, float radius) {
    return radius >= point.distance(centre);
}

bool isCollisionRectInCircle(const Rect& rect, Vec2 centre, float radius) {
    const std::array corners{Vec2{rect.minX(), rect.minY()}, Vec2{rect.maxX(), rect.minY()},
                             Vec2{rect.minX(), rect.maxY()}, Vec2{rect.maxX(), rect.maxY()}};
    return std::ranges::any_of(corners, [&](Vec2 corner) { return isCollisionPointInCircle(corner, centre, radius); });
}

Intersection lineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2& crossing) {
    const Vec2 first = p2 - p1;
    const Vec2 second = p4 - p3;
    const Vec2 gap = p1 - p3;
    const float denominator = first.cross(second);
    const float firstNumerator = second.cross(gap);
    const float secondNumerator = first.cross(gap);

    // Comes before the divisions, which need a non-zero denominator. Coincident means lying on one
    // line, even where the segments do not overlap.
    if (Util::isEqual(denominator, 0.f)) {
        const bool sameLine = Util::isEqual(firstNumerator, 0.f) && Util::isEqual(secondNumerator, 0.f);
        return sameLine ? Intersection::Coincident : Intersection::Parallel;
    }
    // For (0,0)-(4,4) against (0,2)-(4,2) both fractions are -8 / -16 = 0.5, and the crossing is
    // (2,2).
    const float alongFirst = firstNumerator / denominator;
    const float alongSecond = secondNumerator / denominator;
    if (!Util::isInMinMax(alongFirst, 0, 1) || !Util::isInMinMax(alongSecond, 0, 1)) return Intersection::NotCrossing;

    crossing = p1 + first * alongFirst;
    return Intersection::Crossing;
}

double round(double value, int digits) {
    return std::floor(value * std::pow(10.0, digits) + 0.5) * std::pow(10.0, -digits);
}

}  // namespace UtilMath
