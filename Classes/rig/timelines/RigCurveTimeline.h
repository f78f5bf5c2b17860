// A timeline whose values glide from key to key. Each segment between two keys is linear, stepped or a Bézier curve.
#pragma once

#include <optional>

#include "rig/timelines/RigTimeline.h"

class RigCurveTimeline : public RigTimeline {
public:
    void setLinear(int segment);
    void setStepped(int segment);
    /// A cubic curve from (0, 0) to (1, 1) with these control points.
    void setCurve(int segment, float cx1, float cy1, float cx2, float cy2);

    /// How far the value has come when the fraction `percent` of the segment's time has passed.
    float getCurvePercent(int segment, float percent) const;

protected:
    /// A moment between two keys. From the last key on, both are that key.
    struct Moment {
        int from = 0;
        int to = 0;
        float fraction = 0;
    };

    explicit RigCurveTimeline(int keyCount);

    /// Nothing before the first key.
    std::optional<Moment> locate(float time) const;

private:
    /// The forward differences that walk a curve in ten steps. Two values of `dx` mark the other kinds of segment.
    struct Curve {
        static constexpr float kLinear = 0;
        static constexpr float kStepped = -1;

        float dx = kLinear;
        float dy = 0;
        float ddx = 0;
        float ddy = 0;
        float dddx = 0;
        float dddy = 0;
    };

    std::vector<Curve> m_curves;
};
