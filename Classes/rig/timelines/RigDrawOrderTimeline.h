// Changes which slots are drawn in front of which.
#pragma once

#include "rig/timelines/RigTimeline.h"

class RigDrawOrderTimeline : public RigTimeline {
public:
    explicit RigDrawOrderTimeline(int keyCount) : RigTimeline(keyCount), m_orders(keyCount) {}

    /// `order` lists every slot's index from back to front; an empty one stands for the setup order.
    void setKeyframe(int index, float time, std::vector<int> order);
    void apply(RigSkeleton& skeleton, float lastTime, float time, float alpha) const override;

private:
    std::vector<std::vector<int>> m_orders;
};
