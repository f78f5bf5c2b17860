/*
 * Plays a group of timelines by handing each the same times and weight.
 */
#include "rig/data/RigAnimation.h"

#include <algorithm>
#include <cmath>

void RigAnimation::addTimeline(std::unique_ptr<RigTimeline> timeline) {
    m_duration = std::max(m_duration, timeline->getDuration());
    m_timelines.push_back(std::move(timeline));
}

void RigAnimation::apply(RigSkeleton& skeleton, float lastTime, float time, bool loop) const {
    mix(skeleton, lastTime, time, loop, 1);
}

void RigAnimation::mix(RigSkeleton& skeleton, float lastTime, float time, bool loop, float alpha) const {
    // With a duration of 2, a time of 5 becomes 1. A duration of 0 is left out because `fmod`
    // would give NaN.
    if (loop && m_duration != 0) time = std::fmod(time, m_duration);
    for (const auto& timeline : m_timelines) timeline->apply(skeleton, lastTime, time, alpha);
}
