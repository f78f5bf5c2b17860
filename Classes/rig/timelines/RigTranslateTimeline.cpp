/*
 * Moves a bone from where it is towards its setup position plus the keyed offset, by the share
 * `alpha`. `RigScaleTimeline` reuses the keys and `valueAt` with another base.
 */
#include "rig/timelines/RigTranslateTimeline.h"

#include "rig/RigSkeleton.h"

using engine::Vec2;

RigTranslateTimeline::RigTranslateTimeline(int boneIndex, int keyCount)
    : RigCurveTimeline(keyCount), m_boneIndex(boneIndex), m_values(keyCount) {}

void RigTranslateTimeline::setKeyframe(int index, float time, float x, float y) {
    m_times[index] = time;
    m_values[index] = {x, y};
}

void RigTranslateTimeline::apply(RigSkeleton& skeleton, float, float time, float alpha) const {
    const auto moment = locate(time);
    if (!moment) return;

    RigBone& bone = skeleton.getBone(m_boneIndex);
    const Vec2 target = valueAt(*moment, {bone.getData().x, bone.getData().y});
    bone.x += (target.x - bone.x) * alpha;
    bone.y += (target.y - bone.y) * alpha;
}

Vec2 RigTranslateTimeline::valueAt(const Moment& moment, Vec2 base) const {
    const Vec2 from = m_values[moment.from];
    // With a base of 100, keys of 10 and 20 and a fraction of 0.5, this gives 100 + 10 + 5 = 115.
    return base + from + (m_values[moment.to] - from) * moment.fraction;
}
