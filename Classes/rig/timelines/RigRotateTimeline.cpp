/*
 * Turns a bone towards its setup rotation plus the keyed angle. `shortestTurn` serves twice:
 * between the two keys, and from the bone's present rotation to the target, before `alpha` takes
 * its share.
 */
#include "rig/timelines/RigRotateTimeline.h"

#include <cmath>

#include "rig/RigSkeleton.h"

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

float shortestTurn(float degrees) {
    // `fmod` keeps the sign, so both sides need a check: 350 becomes -10 and -270 becomes 90.
    degrees = std::fmod(degrees, kFullTurn);
    if (degrees > kHalfTurn) return degrees - kFullTurn;
    if (degrees < -kHalfTurn) return degrees + kFullTurn;
    return degrees;
}

}  // namespace

RigRotateTimeline::RigRotateTimeline(int boneIndex, int keyCount)
    : RigCurveTimeline(keyCount), m_boneIndex(boneIndex), m_angles(keyCount) {}

void RigRotateTimeline::setKeyframe(int index, float time, float angle) {
    m_times[index] = time;
    m_angles[index] = angle;
}

void RigRotateTimeline::apply(RigSkeleton& skeleton, float, float time, float alpha) const {
    const auto moment = locate(time);
    if (!moment) return;

    const float from = m_angles[moment->from];
    const float angle = from + shortestTurn(m_angles[moment->to] - from) * moment->fraction;
    RigBone& bone = skeleton.getBone(m_boneIndex);
    bone.rotation += shortestTurn(bone.getData().rotation + angle - bone.rotation) * alpha;
}
