// A named set of timelines. Applying it poses what they key and leaves the rest of the skeleton as it was.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rig/timelines/RigTimeline.h"

class RigAnimation {
public:
    explicit RigAnimation(std::string name) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }

    /// Takes a timeline whose keys are set, and lasts at least as long as it.
    void addTimeline(std::unique_ptr<RigTimeline> timeline);

    /// Poses the skeleton at `time` and plays the events since `lastTime`. Looping wraps only `time`.
    void apply(RigSkeleton& skeleton, float lastTime, float time, bool loop) const;
    /// The same, but moves the pose only the fraction `alpha` of the way.
    void mix(RigSkeleton& skeleton, float lastTime, float time, bool loop, float alpha) const;

private:
    std::string m_name;
    std::vector<std::unique_ptr<RigTimeline>> m_timelines;
    float m_duration = 0;
};
