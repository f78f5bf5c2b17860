// The keys of one property of a skeleton over time. The times are kept here and the values by each kind of timeline;
// keys are set in order of time. Before its first key a timeline does nothing, and after its last it holds that one.
#pragma once

#include <vector>

class RigSkeleton;

class RigTimeline {
public:
    virtual ~RigTimeline() = default;

    /// The time of the last key.
    virtual float getDuration() const { return m_times.empty() ? 0 : m_times.back(); }
    virtual int getKeyframeCount() const { return static_cast<int>(m_times.size()); }

    virtual void apply(RigSkeleton& skeleton, float lastTime, float time, float alpha) const = 0;

protected:
    static constexpr int kBeforeFirstKey = -1;

    explicit RigTimeline(int keyCount) : m_times(keyCount) {}

    /// The last key that is not later than `time`, or `kBeforeFirstKey`.
    int binarySearch(float time) const;

    std::vector<float> m_times;
};
