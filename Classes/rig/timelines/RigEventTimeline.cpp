/*
 * Tests each key against the step from `lastTime` to `time` and plays the sounds of those passed,
 * so one long step can start several, in the order of the keys.
 */
#include "rig/timelines/RigEventTimeline.h"

#include "foundation/SoundManager.h"
#include "foundation/Timers.h"
#include "foundation/Util.h"

void RigEventTimeline::setKeyframe(int index, float time, RigEvent event) {
    m_times[index] = time;
    m_events[index] = std::move(event);
}

void RigEventTimeline::apply(RigSkeleton&, float lastTime, float time, float) const {
    for (int key = 0; key < getKeyframeCount(); ++key) {
        if (timers::passed(m_times[key], lastTime, time)) {
            const RigEvent& event = m_events[key];
            SoundManager::getInstance()->playEffectByRig(event.intValue, event.floatValue, event.stringValue);
        }
    }
}
