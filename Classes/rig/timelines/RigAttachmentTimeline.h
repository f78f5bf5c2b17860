// Chooses what a slot shows. Names are looked up in every skin when a key is set, so that playing compares no strings.
#pragma once

#include <string_view>

#include "rig/timelines/RigTimeline.h"

class RigAttachment;
class RigSkeletonData;
class RigSkin;

class RigAttachmentTimeline : public RigTimeline {
public:
    /// The skins of `data` must be complete.
    RigAttachmentTimeline(const RigSkeletonData& data, int slotIndex, int keyCount);

    /// An empty name, or one that the skeleton's skins lack, empties the slot.
    void setKeyframe(int index, float time, std::string_view attachmentName);
    void apply(RigSkeleton& skeleton, float lastTime, float time, float alpha) const override;

private:
    /// What a key shows on a skeleton that wears `skin`.
    struct Variant {
        const RigSkin* skin;
        const RigAttachment* attachment;
    };
    struct Choice {
        /// The default skin's attachment, if it has one; there are no variants then.
        const RigAttachment* common = nullptr;
        std::vector<Variant> variants;

        const RigAttachment* inSkin(const RigSkin* skin) const;
    };

    const RigSkeletonData& m_data;
    int m_slotIndex;
    std::vector<Choice> m_choices;
};
