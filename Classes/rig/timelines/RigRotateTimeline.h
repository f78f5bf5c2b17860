// Turns a bone, the shorter way round. Angles count from its setup rotation.
#pragma once

#include "rig/timelines/RigCurveTimeline.h"

class RigRotateTimeline : public RigCurveTimeline {
public:
    RigRotateTimeline(int boneIndex, int keyCount);

    void setKeyframe(int index, float time, float angle);
    void apply(RigSkeleton& skeleton, float lastTime, float time, float alpha) const override;

private:
    int m_boneIndex;
    std::vector<float> m_angles;
};
