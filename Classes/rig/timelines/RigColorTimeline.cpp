/*
 * Finds the two keys around the time, blends their colours channel by channel and writes the
 * result to the slot. The slot's setup colour plays no part.
 */
#include "rig/timelines/RigColorTimeline.h"

#include "rig/RigSkeleton.h"

using engine::Color4F;

namespace {

Color4F between(const Color4F& from, const Color4F& to, float fraction) {
    return {from.r + (to.r - from.r) * fraction, from.g + (to.g - from.g) * fraction,
            from.b + (to.b - from.b) * fraction, from.a + (to.a - from.a) * fraction};
}

}  // namespace

RigColorTimeline::RigColorTimeline(int slotIndex, int keyCount)
    : RigCurveTimeline(keyCount), m_slotIndex(slotIndex), m_colors(keyCount) {}

void RigColorTimeline::setKeyframe(int index, float time, Color4F color) {
    m_times[index] = time;
    m_colors[index] = color;
}

void RigColorTimeline::apply(RigSkeleton& skeleton, float, float time, float alpha) const {
    const auto moment = locate(time);
    if (!moment) return;

    RigSlot& slot = skeleton.getSlot(m_slotIndex);
    const Color4F color = between(m_colors[moment->from], m_colors[moment->to], moment->fraction);
    // Below 1, `alpha` moves the slot's present colour only part of the way. From the last key on,
    // `from` equals `to` and the colour is set whole.
    const bool isMixed = alpha < 1 && moment->from != moment->to;
    slot.color = isMixed ? between(slot.color, color, alpha) : color;
}
