// Plays a sound as time passes each key. A key on the very edge of a step waits for the next one, so it fires once.
#pragma once

#include "rig/data/RigEvent.h"
#include "rig/timelines/RigTimeline.h"

class RigEventTimeline : public RigTimeline {
public:
    explicit RigEventTimeline(int keyCount) : RigTimeline(keyCount), m_events(keyCount) {}

    void setKeyframe(int index, float time, RigEvent event);
    void apply(RigSkeleton& skeleton, float lastTime, float time, float alpha) const override;

private:
    std::vector<RigEvent> m_events;
};
