/*
 * Turns a bone's local pose into a world position, rotation, scale and matrix: the parent's matrix
 * places the offset, while rotations add up and scales multiply down the chain. The parent's
 * results are read as they stand, so parents go first.
 */
#include "rig/RigBone.h"

#include <cmath>

#include "rig/data/RigUnits.h"

RigBone::RigBone(const RigBoneData& data, const RigBone* parent) : m_data(&data), m_parent(parent) {
    setToBindPose();
}

void RigBone::setToBindPose() {
    x = m_data->x;
    y = m_data->y;
    rotation = m_data->rotation;
    scaleX = m_data->scaleX;
    scaleY = m_data->scaleY;
}

void RigBone::updateWorldTransform(bool flipX, bool flipY) {
    if (m_parent) {
        worldX = x * m_parent->m00 + y * m_parent->m01 + m_parent->worldX;
        worldY = x * m_parent->m10 + y * m_parent->m11 + m_parent->worldY;
        worldScaleX = m_parent->worldScaleX * scaleX;
        worldScaleY = m_parent->worldScaleY * scaleY;
        worldRotation = m_parent->worldRotation + rotation;
    } else {
        worldX = x;
        worldY = y;
        worldScaleX = scaleX;
        worldScaleY = scaleY;
        worldRotation = rotation;
    }

    const float radians = rig::toRadians(worldRotation);
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // The signs enter the matrix alone, so children inherit an unflipped rotation and scale, and
    // the flip is applied once. Under an unrotated, unscaled root at 5 flipped in x, a child
    // offset of 10 lands at -5.
    const float signX = flipX ? -1 : 1;
    const float signY = flipY ? -1 : 1;
    m00 = cosine * worldScaleX * signX;
    m01 = -sine * worldScaleY * signX;
    m10 = sine * worldScaleX * signY;
    m11 = cosine * worldScaleY * signY;
}
