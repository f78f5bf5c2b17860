// A posable bone: its pose relative to its parent, and where that puts it in the skeleton. Lengths are pixels of the
// art in use, and angles are anticlockwise degrees.
#pragma once

#include "rig/data/RigBoneData.h"

class RigBone {
public:
    explicit RigBone(const RigBoneData& data, const RigBone* parent = nullptr);

    const RigBoneData& getData() const { return *m_data; }
    const RigBone* getParent() const { return m_parent; }

    void setToBindPose();
    /// The parent must be up to date. A flip mirrors about the root bone, whose own position stays.
    void updateWorldTransform(bool flipX, bool flipY);

    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    float m00 = 1;
    float m01 = 0;
    float m10 = 0;
    float m11 = 1;
    float worldX = 0;
    float worldY = 0;
    float worldRotation = 0;
    float worldScaleX = 1;
    float worldScaleY = 1;

private:
    const RigBoneData* m_data;
    const RigBone* m_parent;
};
