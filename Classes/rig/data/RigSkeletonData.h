// Everything a skeleton file defines. A reader fills it once, in the order of the members; after that it is shared by
// all skeletons made from it, each of which holds it, so emptying a cache never pulls it from under a living node.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "rig/data/RigAnimation.h"
#include "rig/data/RigBoneData.h"
#include "rig/data/RigEventData.h"
#include "rig/data/RigSkin.h"
#include "rig/data/RigSlotData.h"

class RigSkeletonData : public engine::Ref {
public:
    static constexpr int kNotFound = -1;

    /// A parent stands before its children.
    std::vector<RigBoneData> bones;
    /// In the setup draw order, back to front.
    std::vector<RigSlotData> slots;
    std::vector<RigSkin> skins;
    int defaultSkinIndex = kNotFound;
    std::vector<RigEventData> events;
    std::map<std::string, RigAnimation, std::less<>> animations;

    /// Of two animations with one name the first is kept.
    void addAnimation(RigAnimation animation);

    int getBoneCount() const { return static_cast<int>(bones.size()); }
    int getSlotCount() const { return static_cast<int>(slots.size()); }
    const RigSkin* getDefaultSkin() const;

    int findBoneIndex(std::string_view name) const;
    int findSlotIndex(std::string_view name) const;
    const RigBoneData* findBone(std::string_view name) const;
    const RigSlotData* findSlot(std::string_view name) const;
    const RigSkin* findSkin(std::string_view name) const;
    const RigAnimation* findAnimation(std::string_view name) const;
    /// The default skin's attachment, or else that of `skin`, which may be null.
    const RigAttachment* findAttachment(const RigSkin* skin, int slotIndex, std::string_view name) const;
};
