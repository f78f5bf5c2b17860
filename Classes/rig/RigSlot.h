// A slot of a posable skeleton: the attachment it shows now, and in what colour.
#pragma once

#include "rig/data/RigSlotData.h"

class RigAttachment;
class RigBone;
class RigSkeleton;

class RigSlot {
public:
    /// `data` is one of the slots of the skeleton's data.
    RigSlot(const RigSlotData& data, const RigSkeleton& skeleton, const RigBone& bone);

    const RigSlotData& getData() const { return *m_data; }
    const RigBone& getBone() const { return *m_bone; }

    const RigAttachment* getAttachment() const { return m_attachment; }
    void setAttachment(const RigAttachment* attachment) { m_attachment = attachment; }
    void setToBindPose();

    engine::Color4F color;

private:
    const RigSlotData* m_data;
    const RigSkeleton* m_skeleton;
    const RigBone* m_bone;
    const RigAttachment* m_attachment = nullptr;
};
