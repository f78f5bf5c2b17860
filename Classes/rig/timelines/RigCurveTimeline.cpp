/*
 * Turns a time into a pair of keys and the fraction between them. `locate` finds the segment and
 * its share of elapsed time, and `getCurvePercent` bends that share by the segment's curve.
 */
#include "rig/timelines/RigCurveTimeline.h"

#include <algorithm>

namespace {
/// A curve is followed as the straight lines from (0, 0) through this many of its points to (1, 1).
constexpr int kCurvePoints = 9;
}  // namespace

// The `max` keeps a timeline without keys from asking for a vector of size -1.
RigCurveTimeline::RigCurveTimeline(int keyCount) : RigTimeline(keyCount), m_curves(std::max(keyCount - 1, 0)) {}

void RigCurveTimeline::setLinear(int segment) {
    m_curves[segment].dx = Curve::kLinear;
}

void RigCurveTimeline::setStepped(int segment) {
    m_curves[segment].dx = Curve::kStepped;
}

// The curve's parameter advances by 0.1 a step, so 0.3, 0.03 and 0.001 are 3 × 0.1, 3 × 0.1² and
// 0.1³. After that, additions alone give each next point.
void RigCurveTimeline::setCurve(int segment, float cx1, float cy1, float cx2, float cy2) {
    const float tx = -2 * cx1 + cx2;
    const float ty = -2 * cy1 + cy2;
    const float ux = 3 * (cx1 - cx2) + 1;
    const float uy = 3 * (cy1 - cy2) + 1;
    m_curves[segment] = {
        .dx = 0.3f * cx1 + 0.03f * tx + 0.001f * ux,
        .dy = 0.3f * cy1 + 0.03f * ty + 0.001f * uy,
        .ddx = 0.06f * tx + 0.006f * ux,
        .ddy = 0.06f * ty + 0.006f * uy,
        .dddx = 0.006f * ux,
        .dddy = 0.006f * uy,
    };
}

float RigCurveTimeline::getCurvePercent(int segment, float percent) const {
    Curve curve = m_curves[segment];
    if (curve.dx == Curve::kLinear) return percent;
    if (curve.dx == Curve::kStepped) return 0;

    float x = curve.dx;
    float y = curve.dy;
    for (int point = 1; x < percent; ++point) {
        // Past the ninth point, the last line runs to (1, 1).
        if (point == kCurvePoints) return y + (1 - y) * (percent - x) / (1 - x);
        curve.dx += curve.ddx;
        curve.dy += curve.ddy;
        curve.ddx += curve.dddx;
        curve.ddy += curve.dddy;
        x += curve.dx;
        y += curve.dy;
    }
    // Undoing the last step gives the previous point, or (0, 0) if none was taken.
    const float lastX = x - curve.dx;
    const float lastY = y - curve.dy;
    return lastY + (y - lastY) * (percent - lastX) / (x - lastX);
}

std::optional<RigCurveTimeline::Moment> RigCurveTimeline::locate(float time) const {
    const int key = binarySearch(time);
    if (key == kBeforeFirstKey) return std::nullopt;

    const int next = key + 1;
    if (next == getKeyframeCount()) return Moment{key, key, 0};

    // With keys at 1 and 3, time 1.5 gives 1 - (-1.5 / -2) = 0.25. The next key is later than
    // `time`, so the divisor is not zero.
    const float percent = 1 - (time - m_times[next]) / (m_times[key] - m_times[next]);
    return Moment{key, next, getCurvePercent(key, std::clamp(percent, 0.f, 1.f))};
}
