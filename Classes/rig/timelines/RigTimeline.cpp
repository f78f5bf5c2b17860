/*
 * Finds the current key by binary search, which needs `m_times` in ascending order.
 */
#include "rig/timelines/RigTimeline.h"

#include <algorithm>

int RigTimeline::binarySearch(float time) const {
    const float* first = m_times.data();
    const float* next = std::upper_bound(first, first + m_times.size(), time);
    // Of several keys at the same time, the last is taken.
    return static_cast<int>(next - first) - 1;
}
