// Tints and fades a slot.
#pragma once

#include "engine/core/Color.h"
#include "rig/timelines/RigCurveTimeline.h"

class RigColorTimeline : public RigCurveTimeline {
public:
    RigColorTimeline(int slotIndex, int keyCount);

    // `index` must be below the constructor's `keyCount`, as nothing grows here.
    void setKeyframe(int index, float time, engine::Color4F color);
    void apply(RigSkeleton& skeleton, float lastTime, float time, float alpha) const override;

private:
    int m_slotIndex;
    // One per key, at the same index as in `m_times`.
    std::vector<engine::Color4F> m_colors;
};
