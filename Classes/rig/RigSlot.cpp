/*
 * Puts a slot into its setup pose when it is made and again on demand.
 */
#include "rig/RigSlot.h"

#include "rig/RigSkeleton.h"
#include "rig/data/RigSkeletonData.h"

RigSlot::RigSlot(const RigSlotData& data, const RigSkeleton& skeleton, const RigBone& bone)
    : m_data(&data), m_skeleton(&skeleton), m_bone(&bone) {
    setToBindPose();
}

void RigSlot::setToBindPose() {
    // The index is the distance from the first slot, so `m_data` must point into this very vector,
    // not to a copy.
    const auto index = static_cast<int>(m_data - m_skeleton->getData().slots.data());
    color = m_data->color;
    m_attachment = m_data->attachmentName.empty() ? nullptr : m_skeleton->getAttachment(index, m_data->attachmentName);
}
