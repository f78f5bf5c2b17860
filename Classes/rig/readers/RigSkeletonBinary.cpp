/*
 * Turns the bytes of a skeleton file into a RigSkeletonData. readSkeletonData fetches the bytes
 * and turns a parsing error into a log line and null, while parse runs a Parser made for that one
 * pass. The parser fills the data section by section, and later sections check their indices
 * against earlier ones: slots need bones, skins need slots, and animations need bones, slots and
 * events. Nothing tells it where a field starts, so even values that are dropped must be read, or
 * all that follows would be read from the wrong byte.
 */
#include "rig/readers/RigSkeletonBinary.h"

#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "foundation/SoundManager.h"
#include "rig/data/RigSkeletonData.h"
#include "rig/readers/RigDataInput.h"
#include "rig/timelines/RigAttachmentTimeline.h"
#include "rig/timelines/RigColorTimeline.h"
#include "rig/timelines/RigDrawOrderTimeline.h"
#include "rig/timelines/RigEventTimeline.h"
#include "rig/timelines/RigRotateTimeline.h"
#include "rig/timelines/RigScaleTimeline.h"

using namespace engine;

namespace {

// The numbers in these three enums are the ones stored in files, so they must not change.
enum class AttachmentType { Region = 0, BoundingBox = 1 };
enum class TimelineType { Scale = 0, Rotate = 1, Translate = 2, Attachment = 3, Color = 4 };
enum class CurveType { Linear = 0, Stepped = 1, Bezier = 2 };

using TimelinePtr = std::unique_ptr<RigTimeline>;

/// One pass over one file. Every function reads its piece in the order in which the file holds it.
class Parser {
public:
    // Keeps a view and a reference, so the bytes and the data must both outlive the parser.
    Parser(std::string_view bytes, float scale, RigSkeletonData& data) : m_input(bytes), m_scale(scale), m_data(data) {}

    void readFile() {
        // Each bone joins the list before the next is read, because readBone accepts only bones
        // already there as parents.
        readList([&] { m_data.bones.push_back(readBone()); });
        readList([&] { m_data.slots.push_back(readSlot()); });
        // The file gives this skin no name: its slot count follows the list of slots directly.
        readSkin(RigSkin::kDefaultName);
        // Must be tested before the named skins are read. Otherwise, in a file without a default
        // skin, the first named one would be taken for it.
        if (!m_data.skins.empty()) m_data.defaultSkinIndex = 0;
        readList([&] { readSkin(m_input.readString()); });
        readList([&] { m_data.events.push_back(readEventData()); });
        // Comes after the events are complete, because event keys point into that vector and a
        // later growth would leave them dangling.
        readList([&] { m_data.addAnimation(readAnimation()); });
    }

private:
    /// A count, then that many items.
    int readList(const auto& readItem) {
        // The count is at most the number of bytes left, but an item may take several, so its own
        // reads can still throw.
        const int count = m_input.readCount();
        for (int i = 0; i < count; ++i) readItem();
        return count;
    }

    // Lengths are scaled while they are read, but angles and scale factors are not. With a scale
    // of 0.5, a length of 100 is kept as 50.
    float readLength() { return m_input.readFloat() * m_scale; }
    int readSlotIndex() { return m_input.readIndex(m_data.getSlotCount(), "slot"); }

    RigBoneData readBone() {
        RigBoneData bone;
        bone.name = m_input.readString();
        const int parentNumber = m_input.readInt(true);
        // Parents are numbered from 1, and 0 marks a root. After three bones the numbers 0 to 3
        // are accepted, and 3 becomes index 2. A bone therefore can name neither itself nor a
        // later one.
        if (parentNumber < 0 || parentNumber > m_data.getBoneCount()) {
            throw std::runtime_error("Parent bone not found: " + bone.name);
        }
        bone.parent = parentNumber == 0 ? RigBoneData::kNoParent : parentNumber - 1;
        bone.x = readLength();
        bone.y = readLength();
        bone.scaleX = m_input.readFloat();
        bone.scaleY = m_input.readFloat();
        bone.rotation = m_input.readFloat();
        bone.length = readLength();
        bone.inheritScale = m_input.readFlag();
        bone.inheritRotation = m_input.readFlag();
        return bone;
    }

    RigSlotData readSlot() {
        RigSlotData slot;
        slot.name = m_input.readString();
        // An index from 0, unlike the parent number of a bone.
        slot.bone = m_input.readInt(true);
        if (slot.bone < 0 || slot.bone >= m_data.getBoneCount()) {
            throw std::runtime_error("Slot bone not found: " + slot.name);
        }
        slot.color = m_input.readColor();
        // The setup attachment is dropped on purpose: a slot shows nothing until an animation keys it.
        m_input.readString();
        slot.additive = m_input.readFlag();
        return slot;
    }

    /// A skin without slots is no skin.
    void readSkin(std::string_view name) {
        RigSkin skin(name);
        // Each item is a slot index followed by a list of that slot's attachments. An entry whose
        // list is empty still counts, so it is enough to keep the skin.
        const int slotCount = readList([&] {
            const int slotIndex = readSlotIndex();
            readList([&] {
                const std::string key = m_input.readString();
                // Filed under the key, even when the attachment has another name of its own.
                skin.addAttachment(slotIndex, key, readAttachment(key));
            });
        });
        if (slotCount > 0) m_data.skins.push_back(std::move(skin));
    }

    RigAttachment readAttachment(const std::string& key) {
        const std::string name = m_input.readString();
        switch (static_cast<AttachmentType>(m_input.read())) {
            // An empty name means that the key names the picture too: the key `arm` then shows the
            // frame `arm.png`.
            case AttachmentType::Region: return {name.empty() ? key : name, readRegion()};
            // The numbers are read only to get past them. The slot receives an attachment that
            // draws nothing, and so it does for an unknown type.
            case AttachmentType::BoundingBox: readList([&] { m_input.readFloat(); }); break;
        }
        return {};
    }

    RigAttachment::Region readRegion() {
        m_input.readString();  // A path, which we have no use for.
        RigAttachment::Region region;
        region.x = readLength();
        region.y = readLength();
        region.scaleX = m_input.readFloat();
        region.scaleY = m_input.readFloat();
        region.rotation = m_input.readFloat();
        region.width = readLength();
        region.height = readLength();
        m_input.readColor();  // Only slots are tinted.
        return region;
    }

    RigEventData readEventData() {
        RigEventData event;
        event.name = m_input.readString();
        event.intValue = m_input.readInt(false);
        event.floatValue = m_input.readFloat();
        event.stringValue = m_input.readString();
        return event;
    }

    RigAnimation readAnimation() {
        RigAnimation animation(m_input.readString());
        // Null stands for a timeline that was skipped or has no keys. Others arrive with all keys
        // set, as addTimeline takes its duration from them.
        const auto add = [&](TimelinePtr timeline) {
            if (timeline) animation.addTimeline(std::move(timeline));
        };
        readList([&] {
            const int boneIndex = m_input.readIndex(m_data.getBoneCount(), "bone");
            readList([&] { add(readBoneTimeline(boneIndex)); });
        });
        readList([&] {
            const int slotIndex = readSlotIndex();
            readList([&] { add(readSlotTimeline(slotIndex)); });
        });
        // These two belong to the whole animation, so no target index precedes them. Their key
        // counts are in the file even when they are 0.
        add(readEventTimeline());
        add(readDrawOrderTimeline());
        return animation;
    }

    TimelinePtr readBoneTimeline(int boneIndex) {
        switch (static_cast<TimelineType>(m_input.read())) {
            // Scale factors have no unit and keep their values, while a translation is a length
            // and takes the file's scale.
            case TimelineType::Scale: return readPairTimeline<RigScaleTimeline>(boneIndex, 1);
            case TimelineType::Translate: return readPairTimeline<RigTranslateTimeline>(boneIndex, m_scale);
            case TimelineType::Rotate:
                return readCurveTimeline<RigRotateTimeline>(boneIndex, [&](auto& timeline, int key, float time) {
                    timeline.setKeyframe(key, time, m_input.readFloat());
                });
            // The types meant for slots end up here too.
            default: return skipUnknownTimeline();
        }
    }

    TimelinePtr readSlotTimeline(int slotIndex) {
        switch (static_cast<TimelineType>(m_input.read())) {
            case TimelineType::Attachment: return readAttachmentTimeline(slotIndex);
            case TimelineType::Color:
                return readCurveTimeline<RigColorTimeline>(slotIndex, [&](auto& timeline, int key, float time) {
                    timeline.setKeyframe(key, time, m_input.readColor());
                });
            default: return skipUnknownTimeline();
        }
    }

    /// It has a key count but no keys.
    TimelinePtr skipUnknownTimeline() {
        // Uses readInt, because readCount would refuse a number larger than the bytes left, and
        // here no keys need to follow.
        m_input.readInt(true);
        return nullptr;
    }

    // Reads the layout that all curved timelines share: time, value, then the curve towards the
    // next key. The last key has no curve, so three keys come with curves for segments 0 and 1
    // only.
    template <class Timeline>
    TimelinePtr readCurveTimeline(int targetIndex, const auto& readValue) {
        const int keyCount = m_input.readCount();
        auto timeline = std::make_unique<Timeline>(targetIndex, keyCount);
        for (int key = 0; key < keyCount; ++key) {
            // The time is an argument, so it is read before `readValue` starts on the value that
            // follows it.
            readValue(*timeline, key, m_input.readFloat());
            if (key + 1 < keyCount) readCurve(*timeline, key);
        }
        return timeline;
    }

    template <class Timeline>
    TimelinePtr readPairTimeline(int boneIndex, float scale) {
        return readCurveTimeline<Timeline>(boneIndex, [&](Timeline& timeline, int key, float time) {
            // Read in statements of their own, because C++ does not fix the order in which
            // arguments are evaluated.
            const float x = m_input.readFloat() * scale;
            const float y = m_input.readFloat() * scale;
            timeline.setKeyframe(key, time, x, y);
        });
    }

    void readCurve(RigCurveTimeline& timeline, int segment) {
        const auto type = static_cast<CurveType>(m_input.read());
        // Only a Bezier curve is followed by more data, four floats. A linear segment sets nothing
        // and stays as the timeline was built.
        if (type == CurveType::Stepped) {
            timeline.setStepped(segment);
        } else if (type == CurveType::Bezier) {
            std::array<float, 4> controls;
            for (float& value : controls) value = m_input.readFloat();
            timeline.setCurve(segment, controls[0], controls[1], controls[2], controls[3]);
        }
    }

    TimelinePtr readAttachmentTimeline(int slotIndex) {
        const int keyCount = m_input.readCount();
        auto timeline = std::make_unique<RigAttachmentTimeline>(m_data, slotIndex, keyCount);
        for (int key = 0; key < keyCount; ++key) {
            const float time = m_input.readFloat();
            timeline->setKeyframe(key, time, m_input.readString());
        }
        return timeline;
    }

    /// A key count of 0 means that there is none.
    TimelinePtr readEventTimeline() {
        const int keyCount = m_input.readCount();
        if (keyCount == 0) return nullptr;
        auto timeline = std::make_unique<RigEventTimeline>(keyCount);
        for (int key = 0; key < timeline->getKeyframeCount(); ++key) {
            const float time = m_input.readFloat();
            timeline->setKeyframe(key, time, readEvent());
        }
        return timeline;
    }

    RigEvent readEvent() {
        RigEvent event;
        // The key keeps a pointer to the shared definition, not a copy.
        event.data = &m_data.events[m_input.readIndex(static_cast<int>(m_data.events.size()), "event")];
        event.intValue = m_input.readInt(false);
        event.floatValue = m_input.readFloat();
        // The integer and the float always come from the key, but the string is there only if the
        // flag before it is set; otherwise the event's own is used.
        event.stringValue = m_input.readBoolean() ? m_input.readString() : event.data->stringValue;
        // Reading a file therefore also starts loading its sounds, and this is not undone if a
        // later part of the file is refused.
        if (!event.stringValue.empty()) SoundManager::getInstance()->preloadEffect("sound/" + event.stringValue);
        return event;
    }

    /// A key count of 0 means that there is none.
    TimelinePtr readDrawOrderTimeline() {
        const int keyCount = m_input.readCount();
        if (keyCount == 0) return nullptr;
        auto timeline = std::make_unique<RigDrawOrderTimeline>(keyCount);
        for (int key = 0; key < timeline->getKeyframeCount(); ++key) {
            std::vector<int> order = readDrawOrder();
            // Here the slots stand before the time, unlike in the other timelines, so the order is
            // read first.
            timeline->setKeyframe(key, m_input.readFloat(), std::move(order));
        }
        return timeline;
    }

    /// The file lists the slots that move and by how much; the others fill the gaps in their setup order.
    std::vector<int> readDrawOrder() {
        constexpr int kFree = -1;
        const int slotCount = m_data.getSlotCount();
        // Indexed by draw position, with the slot drawn there as the value; `moved` is indexed by
        // slot.
        std::vector<int> order(slotCount, kFree);
        std::vector<bool> moved(slotCount);
        readList([&] {
            const int slot = readSlotIndex();
            // A move towards the back is a 32-bit value that turns negative as an `int`:
            // 0xFFFFFFFF is -1. The sum is taken in 64 bits so that it cannot overflow.
            const std::int64_t position = std::int64_t{slot} + m_input.readInt(true);
            // Each position is taken once and each slot moves once, which leaves exactly as many
            // free positions as unmoved slots. The filling below relies on this to stay inside
            // `moved`.
            if (position < 0 || position >= slotCount || order[position] != kFree || moved[slot]) {
                throw std::runtime_error(fmt::format("Slot {} cannot be drawn at position {}.", slot, position));
            }
            order[position] = slot;
            moved[slot] = true;
        });

        // With four slots, of which slot 0 moves by 2, the order starts as -1, -1, 0, -1. The free
        // positions then take slots 1, 2 and 3, which gives 1, 2, 0, 3.
        int unmoved = 0;
        for (int& slot : order) {
            if (slot != kFree) continue;
            while (moved[unmoved]) ++unmoved;
            slot = unmoved++;
        }
        return order;
    }

    RigDataInput m_input;
    float m_scale;
    RigSkeletonData& m_data;
};

}  // namespace

RefPtr<RigSkeletonData> RigSkeletonBinary::readSkeletonData(std::string_view path) const {
    const std::string bytes = files::read(path);
    // An empty file is treated like a missing one.
    if (bytes.empty()) {
        logMissing("[RigSkeletonBinary::readSkeletonData] missing skeleton {}", path);
        return nullptr;
    }
    try {
        return parse(bytes);
    } catch (const std::runtime_error& error) {
        logError("[RigSkeletonBinary::readSkeletonData] refused {}: {}", path, error.what());
        return nullptr;
    }
}

RefPtr<RigSkeletonData> RigSkeletonBinary::parse(std::string_view bytes) const {
    // Until it is returned, this is the only reference, so an exception also frees the half-filled
    // data.
    auto data = makeRef<RigSkeletonData>();
    Parser(bytes, m_scale, *data).readFile();
    return data;
}
