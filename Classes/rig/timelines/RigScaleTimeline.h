// Scales a bone. Keys add to its setup scale rather than multiply it: 1 leaves it as it is, 1.5 adds a half.
#pragma once

#include "rig/timelines/RigTranslateTimeline.h"

class RigScaleTimeline : public RigTranslateTimeline {
public:
    using RigTranslateTimeline::RigTranslateTimeline;

    void apply(RigSkeleton& skeleton, float lastTime, float time, float alpha) const override;
};
