/*
 * Answers look-ups by name in the data of a skeleton. For bones and slots one template turns a
 * name into an index and another turns the index into a pointer, with `kNotFound` becoming null.
 * Pointers into the vectors hold only as long as these do not grow.
 */
#include "rig/data/RigSkeletonData.h"

#include <algorithm>

namespace {

// Searches from the front, so of two items with one name the first is found.
template <class Item>
int indexByName(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? RigSkeletonData::kNotFound : static_cast<int>(found - items.begin());
}

template <class Item>
const Item* itemAt(const std::vector<Item>& items, int index) {
    // Only `kNotFound` is tested; every other index must lie within the list.
    return index == RigSkeletonData::kNotFound ? nullptr : &items[index];
}

}  // namespace

void RigSkeletonData::addAnimation(RigAnimation animation) {
    // Copied first, because the name lives inside the animation that is moved next.
    std::string name = animation.getName();
    animations.try_emplace(std::move(name), std::move(animation));
}

const RigSkin* RigSkeletonData::getDefaultSkin() const {
    return itemAt(skins, defaultSkinIndex);
}

int RigSkeletonData::findBoneIndex(std::string_view name) const {
    return indexByName(bones, name);
}

int RigSkeletonData::findSlotIndex(std::string_view name) const {
    return indexByName(slots, name);
}

const RigBoneData* RigSkeletonData::findBone(std::string_view name) const {
    return itemAt(bones, findBoneIndex(name));
}

const RigSlotData* RigSkeletonData::findSlot(std::string_view name) const {
    return itemAt(slots, findSlotIndex(name));
}

const RigSkin* RigSkeletonData::findSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &RigSkin::getName);
    return found == skins.end() ? nullptr : &*found;
}

const RigAnimation* RigSkeletonData::findAnimation(std::string_view name) const {
    const auto found = animations.find(name);
    return found == animations.end() ? nullptr : &found->second;
}

const RigAttachment* RigSkeletonData::findAttachment(const RigSkin* skin, int slotIndex, std::string_view name) const {
    // A skin can add to the default skin but not override it: where both have the same slot and
    // name, the default's attachment is returned.
    for (const RigSkin* candidate : {getDefaultSkin(), skin}) {
        if (!candidate) continue;
        if (const RigAttachment* attachment = candidate->getAttachment(slotIndex, name)) return attachment;
    }
    return nullptr;
}
