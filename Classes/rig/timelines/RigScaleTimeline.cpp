/*
 * Moves a bone's scale towards the keyed one by the share `alpha`.
 */
#include "rig/timelines/RigScaleTimeline.h"

#include "rig/RigSkeleton.h"

void RigScaleTimeline::apply(RigSkeleton& skeleton, float, float time, float alpha) const {
    const auto moment = locate(time);
    if (!moment) return;

    RigBone& bone = skeleton.getBone(m_boneIndex);
    // A setup scale of 2 and a key of 1.5 give 1 + 1.5 = 2.5.
    const engine::Vec2 target = valueAt(*moment, {bone.getData().scaleX - 1, bone.getData().scaleY - 1});
    bone.scaleX += (target.x - bone.scaleX) * alpha;
    bone.scaleY += (target.y - bone.scaleY) * alpha;
}
