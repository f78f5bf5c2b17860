// A posable copy of shared skeleton data, with its own pose, skin, flip, tint and opacity. Each frame its owner applies
// an animation and calls `updateWorldTransform`; neither allocates or looks up a name.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "rig/RigBone.h"
#include "rig/RigSlot.h"

class RigSkeletonData;
class RigSkin;
namespace engine {
class Renderer;
}

class RigSkeleton {
public:
    /// Throws `std::invalid_argument` for null.
    explicit RigSkeleton(RigSkeletonData* data);
    RigSkeleton(const RigSkeleton&) = delete;
    RigSkeleton& operator=(const RigSkeleton&) = delete;

    const RigSkeletonData& getData() const { return *m_data; }

    // Pose.
    void updateWorldTransform();
    void setToBindPose();
    void setBonesToBindPose();
    /// Resets the draw order too.
    void setSlotsToBindPose();

    /// The slots' indices from back to front.
    std::span<const int> getDrawOrder() const { return m_drawOrder; }
    void setDrawOrder(std::span<const int> order) { m_drawOrder.assign(order.begin(), order.end()); }
    void resetDrawOrder();

    // Bones and slots. A name that is not found answers null, -1 or zero.
    RigBone& getBone(int index) { return m_bones[index]; }
    RigSlot& getSlot(int index) { return m_slots[index]; }
    RigBone* getRootBone() { return m_bones.empty() ? nullptr : &m_bones.front(); }
    RigBone* findBone(std::string_view name);
    RigSlot* findSlot(std::string_view name);
    int findBoneIndex(std::string_view name) const;
    int findSlotIndex(std::string_view name) const;
    /// In design points from the skeleton's origin.
    engine::Vec2 getBonePos(std::string_view name) const;
    float getBoneRotation(std::string_view name) const;

    // Skins.
    const RigSkin* getSkin() const { return m_skin; }
    /// Names come from data rows, so an unknown one is only logged: the answer is false and the skin stays.
    bool setSkin(std::string_view name);
    /// Slots that show a piece of the old skin change to its counterpart in the new one.
    void setSkin(const RigSkin* skin);
    /// The default skin is searched before the current one.
    const RigAttachment* getAttachment(int slotIndex, std::string_view name) const;
    const RigAttachment* getAttachment(std::string_view slotName, std::string_view name) const;
    /// Throws `std::invalid_argument` when there is no such slot.
    void setAttachment(std::string_view slotName, std::string_view name);

    // Look.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlipX() const { return m_flippedX; }
    void setColor(float r, float g, float b, float a) { m_tint = {r, g, b, a}; }
    engine::Color4F getColor() const { return m_tint; }
    /// Below 255 it takes the place of the slots' own alpha.
    void setOpacity(int opacity) { m_opacity = engine::toChannel(opacity); }
    int getOpacity() const { return m_opacity; }
    /// Draws every attachment of this skeleton additively.
    void setBlended(bool blended) { m_blended = blended; }
    bool isBlended() const { return m_blended; }
    /// Changes the first skin of the shared data, and so every skeleton made from it.
    void setBlendFunc(engine::BlendFunc blend);

    /// Draws in design points under the renderer's model-view matrix.
    void draw(engine::Renderer& renderer) const;

private:
    engine::Color4 getVertexColor(const RigSlot& slot) const;

    engine::RefPtr<RigSkeletonData> m_data;
    std::vector<RigBone> m_bones;
    std::vector<RigSlot> m_slots;
    std::vector<int> m_drawOrder;
    const RigSkin* m_skin = nullptr;
    engine::Color4F m_tint;
    int m_opacity = engine::kOpaque;
    bool m_flippedX = false;
    bool m_blended = false;
};
