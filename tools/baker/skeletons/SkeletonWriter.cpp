/*
 * Turns a valid skeleton into the game's byte stream and gathers the pictures that its sheet must
 * hold. Writer goes through bones, slots, skins, events and animations in that order, while Output
 * appends each value to one growing string. The stream carries no field names, so the order of the
 * calls is the format itself. Later sections refer to bones and slots by their index in the
 * skeleton's lists. Writing the skins also fills the frame maps, which are handed out with the
 * bytes.
 */
#include "baker/skeletons/SkeletonWriter.h"

#include <bit>

#include "baker/art/Gallery.h"

namespace baker {
namespace {

// The enumerators are written as bytes, so their order is part of the format.
enum class TimelineType : uint8_t { Scale, Rotate, Translate, Attachment, Color };
enum class CurveType : uint8_t { Linear, Stepped, Bezier };

constexpr uint8_t kRegionAttachment = 0;
constexpr auto kSoundEvent = "sound";

class Output {
public:
    void byte(uint8_t value) { m_bytes += static_cast<char>(value); }

    // Writes 32 bits, seven at a time from the lowest, with the top bit set while more follow: 300
    // becomes AC 02.
    void count(size_t number) {
        auto rest = static_cast<uint32_t>(number);
        for (; rest >= 0x80; rest >>= 7) byte((rest & 0x7f) | 0x80);
        byte(rest);
    }

    // Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1 and
    // -2 become 0, 1, 2 and 3.
    void integer(int32_t value) { count(static_cast<uint32_t>(value) << 1 ^ static_cast<uint32_t>(value >> 31)); }

    void real(double value) {
        // Narrowed to a 32-bit float and written highest byte first: 1.0 becomes 3F 80 00 00.
        const auto bits = std::bit_cast<uint32_t>(static_cast<float>(value));
        for (const int shift : {24, 16, 8, 0}) byte(bits >> shift);
    }

    void pair(Point point) {
        real(point.x);
        real(point.y);
    }

    void pixels(Point points) { pair(points * kHdPixelsPerPoint); }

    void text(const std::string& value) {
        if (std::ranges::any_of(value, [](unsigned char letter) { return letter > 0x7f; })) {
            throw Mistake("the name \"{}\" is not ASCII", value);
        }
        // The length is written one higher, so an empty text is the single byte 1.
        count(value.size() + 1);
        m_bytes += value;
    }

    void color(Color value) {
        for (const double channel : {value.r, value.g, value.b, value.a}) {
            byte(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
        }
    }

    void curve(Easing easing) {
        const CurveType type = easing == Easing::Linear ? CurveType::Linear
                               : easing == Easing::Step ? CurveType::Stepped
                                                        : CurveType::Bezier;
        byte(static_cast<uint8_t>(type));
        if (type != CurveType::Bezier) return;
        for (const Point control : controlPointsOf(easing)) pair(control);
    }

    std::string take() { return std::move(m_bytes); }

private:
    std::string m_bytes;
};

class Writer {
public:
    explicit Writer(const Skeleton& skeleton) : m_skeleton(skeleton) {}

    // Good for one call only, as the bytes and the frames are moved out at the end.
    WrittenSkeleton write() {
        writeBones();
        writeSlots();
        writeSkins();
        writeEvents();
        m_out.count(m_skeleton.animations.size());
        for (const std::string& name : m_skeleton.animations | std::views::keys) {
            m_out.text(name);
            writeAnimation(m_skeleton.selfContained(name));
        }
        return {m_out.take(), std::move(m_frames)};
    }

private:
    using SkinBody = std::map<size_t, std::map<std::string, const Part*>>;  // by slot index, then by name

    void writeBones() {
        m_out.count(m_skeleton.bones.size());
        for (const Bone& bone : m_skeleton.bones) {
            m_out.text(bone.name);
            // Parents are counted from 1 because 0 means none: a child of the first bone writes 1.
            // Slots write their bone's plain index, as they must have one.
            m_out.count(bone.parent.empty() ? 0 : m_skeleton.boneIndex(bone.parent) + 1);
            m_out.pixels(bone.position);
            m_out.pair(bone.scale);
            m_out.real(bone.rotation);
            m_out.real(0);     // length
            m_out.byte(true);  // inherits scale
            m_out.byte(true);  // inherits rotation
        }
    }

    void writeSlots() {
        m_out.count(m_skeleton.slots.size());
        for (const Slot& slot : m_skeleton.slots) {
            m_out.text(slot.name);
            m_out.count(m_skeleton.boneIndex(slot.bone));
            m_out.color(slot.color);
            m_out.text("");  // the game drops a setup attachment
            m_out.byte(slot.additive);
        }
    }

    // The game looks in the default skin first, so that one gets only the parts that no skin replaces.
    void writeSkins() {
        // Holds each key that at least one skin has. If a single skin replaces "head", the default
        // skin goes without it, and every skin must then be asked for its "head", even those that
        // do not replace it.
        std::set<PartKey> varying;
        for (const Parts& skin : m_skeleton.skins | std::views::values) {
            for (const PartKey& key : skin | std::views::keys) varying.insert(key);
        }
        SkinBody shared;
        for (const auto& [key, part] : m_skeleton.parts) {
            if (!varying.contains(key)) shared[m_skeleton.slotIndex(key.slot)][key.name] = &part;
        }
        writeSkin(shared);

        m_out.count(m_skeleton.skins.size());
        for (const std::string& skin : m_skeleton.skins | std::views::keys) {
            SkinBody body{{0, {}}};  // a skin that mentions no slot would not exist for the game
            for (const PartKey& key : varying) {
                // Nothing is found for a part that only another skin adds, and this skin then
                // leaves it out.
                if (const Part* part = m_skeleton.findPart(skin, key))
                    body[m_skeleton.slotIndex(key.slot)][key.name] = part;
            }
            m_out.text(skin);
            writeSkin(body);
        }
    }

    void writeSkin(const SkinBody& body) {
        m_out.count(body.size());
        for (const auto& [slot, parts] : body) {
            m_out.count(slot);
            m_out.count(parts.size());
            for (const auto& [name, part] : parts) {
                m_out.text(name);
                m_out.text(frameFor(name, part->drawing));
                m_out.byte(kRegionAttachment);
                m_out.text("");  // path
                m_out.pixels(part->center);
                m_out.pair(Point(part->scale));
                m_out.real(part->rotation);
                m_out.pixels(part->drawing.size());
                m_out.color(colors::kWhite);
            }
        }
    }

    // Frames of all sheets share one cache in the game, hence the skeleton's name. Equal pictures share a frame.
    std::string frameFor(const std::string& partName, const Drawing& drawing) {
        const auto [known, isNew] = m_frameNames.try_emplace(drawing.digest());
        if (isNew) {
            // The running number keeps names apart when skins have different pictures for the same
            // part. The first frame, for a part "wing" of "bat", is "bat.wing.0"; the sheet's key
            // adds ".png", the name in the stream does not.
            known->second = fmt::format("{}.{}.{}", m_skeleton.name, partName, m_frames.size());
            m_frames[known->second + ".png"] = &drawing;
        }
        return known->second;
    }

    // Declares one event with an empty text and zeros as its defaults. writeSounds refers to it as
    // index 0 and gives each cue its own values.
    void writeEvents() {
        m_out.count(1);
        m_out.text(kSoundEvent);
        m_out.integer(0);
        m_out.real(0);
        m_out.text("");
    }

    void writeAnimation(const Animation& animation) {
        m_out.count(animation.bones.size());
        for (const auto& [bone, tracks] : animation.bones) {
            m_out.count(m_skeleton.boneIndex(bone));
            // writeTrack writes nothing at all for an empty track, so only tracks with keys may be
            // counted. Otherwise a reader would take the bytes that follow for a track.
            m_out.count(!tracks.scale.empty() + !tracks.rotate.empty() + !tracks.move.empty());
            writeTrack(TimelineType::Scale, tracks.scale, &Output::pair);
            writeTrack(TimelineType::Rotate, tracks.rotate, &Output::real);
            writeTrack(TimelineType::Translate, tracks.move, &Output::pixels);
        }
        m_out.count(animation.slots.size());
        for (const auto& [slot, tracks] : animation.slots) {
            m_out.count(m_skeleton.slotIndex(slot));
            m_out.count(!tracks.show.empty() + !tracks.color.empty());
            writeTrack(TimelineType::Attachment, tracks.show, &Output::text);
            writeTrack(TimelineType::Color, tracks.color, &Output::color);
        }
        writeSounds(animation.sounds);
        writeOrder(animation.order);
    }

    template <typename Value, typename WriteValue>
    void writeTrack(TimelineType type, const Track<Value>& track, WriteValue writeValue) {
        if (track.empty()) return;
        m_out.byte(static_cast<uint8_t>(type));
        m_out.count(track.size());
        for (size_t i = 0; i < track.size(); ++i) {
            m_out.real(track[i].time);
            (m_out.*writeValue)(track[i].value);
            // A key's easing tells how it is reached, but the format stores the curve with the key
            // before. Key 0 is thus followed by the easing of key 1, and the last key has no
            // curve. Attachments switch at once and have none.
            if (type != TimelineType::Attachment && i + 1 < track.size()) m_out.curve(track[i + 1].easing);
        }
    }

    void writeSounds(const Track<SoundCue>& sounds) {
        m_out.count(sounds.size());
        for (const auto& key : sounds) {
            m_out.real(key.time);
            m_out.count(0);  // the only event
            m_out.integer(key.value.id);
            m_out.real(key.value.coolDown);
            m_out.byte(true);  // a string follows
            m_out.text(key.value.file);
        }
    }

    void writeOrder(const Track<std::vector<std::string>>& order) {
        m_out.count(order.size());
        for (const auto& key : order) {
            // Gives the slot at each place. Only slots away from their own place are written, by
            // rising index. If three slots draw as 2, 1, 0, then slot 0 moves by 2, slot 2 by -2,
            // and slot 1 is left out.
            const std::vector<size_t> slotAt = m_skeleton.drawOrder(key.value);
            std::map<size_t, size_t> placeOfMoved;
            for (size_t place = 0; place < slotAt.size(); ++place) {
                if (slotAt[place] != place) placeOfMoved[slotAt[place]] = place;
            }
            m_out.count(placeOfMoved.size());
            for (const auto& [slot, place] : placeOfMoved) {
                m_out.count(slot);
                m_out.count(place - slot);  // a move backwards wraps round, as the format wants
            }
            // The time follows the key's content here, while the other tracks put it first.
            m_out.real(key.time);
        }
    }

    const Skeleton& m_skeleton;
    Output m_out;
    std::map<std::string, std::string> m_frameNames;  // by digest
    std::map<std::string, const Drawing*> m_frames;
};

}  // namespace

// A name that is not ASCII throws a Mistake midway, and no partial result comes back.
WrittenSkeleton writeSkeleton(const Skeleton& skeleton) {
    return Writer(skeleton).write();
}

}  // namespace baker
