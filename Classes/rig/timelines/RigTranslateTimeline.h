// Moves a bone. Keys count from its setup position.
#pragma once

#include "engine/core/Geometry.h"
#include "rig/timelines/RigCurveTimeline.h"

class RigTranslateTimeline : public RigCurveTimeline {
public:
    RigTranslateTimeline(int boneIndex, int keyCount);

    void setKeyframe(int index, float time, float x, float y);
    void apply(RigSkeleton& skeleton, float lastTime, float time, float alpha) const override;

protected:
    /// The keyed value at that moment, added to `base`.
    engine::Vec2 valueAt(const Moment& moment, engine::Vec2 base) const;

    int m_boneIndex;

private:
    std::vector<engine::Vec2> m_values;
};
