/*
 * Hands the skeleton the complete order of the latest key reached, again on each call and whatever
 * `alpha` is, since orders cannot be blended.
 */
#include "rig/timelines/RigDrawOrderTimeline.h"

#include "rig/RigSkeleton.h"

void RigDrawOrderTimeline::setKeyframe(int index, float time, std::vector<int> order) {
    m_times[index] = time;
    m_orders[index] = std::move(order);
}

void RigDrawOrderTimeline::apply(RigSkeleton& skeleton, float, float time, float) const {
    const int key = binarySearch(time);
    if (key == kBeforeFirstKey) return;

    if (m_orders[key].empty()) {
        skeleton.resetDrawOrder();
    } else {
        skeleton.setDrawOrder(m_orders[key]);
    }
}
