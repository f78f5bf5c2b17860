/*
 * Resolves names when keys are set, so that `apply` only has to find the current key and let its
 * `Choice` pick a stored pointer for the skin the skeleton wears.
 */
#include "rig/timelines/RigAttachmentTimeline.h"

#include "rig/RigSkeleton.h"
#include "rig/data/RigSkeletonData.h"

RigAttachmentTimeline::RigAttachmentTimeline(const RigSkeletonData& data, int slotIndex, int keyCount)
    : RigTimeline(keyCount), m_data(data), m_slotIndex(slotIndex), m_choices(keyCount) {}

void RigAttachmentTimeline::setKeyframe(int index, float time, std::string_view attachmentName) {
    m_times[index] = time;
    Choice& choice = m_choices[index];
    choice = {};
    if (attachmentName.empty()) return;

    choice.common = m_data.findAttachment(nullptr, m_slotIndex, attachmentName);
    if (choice.common) return;
    // The variants point into `m_data.skins`, so that vector must not change while this timeline
    // is in use.
    for (const RigSkin& skin : m_data.skins) {
        if (const RigAttachment* attachment = skin.getAttachment(m_slotIndex, attachmentName)) {
            choice.variants.push_back({&skin, attachment});
        }
    }
}

void RigAttachmentTimeline::apply(RigSkeleton& skeleton, float, float time, float) const {
    const int key = binarySearch(time);
    if (key == kBeforeFirstKey) return;
    skeleton.getSlot(m_slotIndex).setAttachment(m_choices[key].inSkin(skeleton.getSkin()));
}

const RigAttachment* RigAttachmentTimeline::Choice::inSkin(const RigSkin* skin) const {
    for (const Variant& variant : variants) {
        if (variant.skin == skin) return variant.attachment;
    }
    // Also reached by a skin that lacks the attachment; `common` is null if the default skin lacks
    // it too, which empties the slot.
    return common;
}
