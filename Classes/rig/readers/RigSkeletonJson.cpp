/*
 * Turns JSON text into skeleton data. `readSkeletonData` parses the text into a tree, and a
 * `Builder` walks that tree and fills a new `RigSkeletonData` with bones, slots, skins and
 * animations, in that order. Later steps look names up among what earlier ones stored, so the
 * order must stay. The keys of an animation become timelines: `readCurveTimeline` builds those
 * that blend and `readAttachmentTimeline` those that switch. Values of the wrong JSON type surface
 * as `std::runtime_error`, like the errors raised through `fail`.
 */
#include "rig/readers/RigSkeletonJson.h"

#include <fmt/format.h>
#include <json/json.h>

#include <charconv>
#include <stdexcept>

#include "rig/data/RigSkeletonData.h"
#include "rig/timelines/RigAttachmentTimeline.h"
#include "rig/timelines/RigColorTimeline.h"
#include "rig/timelines/RigRotateTimeline.h"
#include "rig/timelines/RigScaleTimeline.h"

using namespace engine;

namespace {

// The side of an attachment that states no width or height, in the file's units: `readRegion`
// scales it like a stated one.
constexpr float kDefaultAttachmentSize = 32;

using TimelinePtr = std::unique_ptr<RigTimeline>;

// Being `[[noreturn]]`, it can end functions such as `readBoneTimeline` in place of a return
// value.
template <class... Values>
[[noreturn]] void fail(fmt::format_string<Values...> format, Values&&... values) {
    throw std::runtime_error(fmt::format(format, std::forward<Values>(values)...));
}

// Hands a found index straight back, so a lookup can be checked inside an initializer.
int requireIndex(int index, std::string_view problem, std::string_view name) {
    if (index == RigSkeletonData::kNotFound) fail("{}: {}", problem, name);
    return index;
}

// The fallback stands in for a missing key only. An explicit null reads as 0, and text makes
// `asFloat` throw a `Json::Exception`, which `readSkeletonData` converts.
float number(const Json::Value& object, const char* key, float fallback = 0) {
    return object.get(key, fallback).asFloat();
}

/// Calls `visit(name, value)` in the order of the names.
void forEachMember(const Json::Value& object, const auto& visit) {
    // A missing section reads as null, which has no member names, so nothing is visited and no
    // check is needed.
    for (const std::string& name : object.getMemberNames()) visit(name, object[name]);
}

/// RRGGBBAA.
Color4F parseColor(std::string_view text) {
    // With exactly eight characters, the `substr` calls below stay in range up to the last
    // channel's offset of 6.
    if (text.size() != 8) fail("Error parsing color, length must be 8: {}", text);

    // For "FF8000FF", `channel(1)` takes the digits "80" and reads 128, which `kOpaque` then
    // brings to the range of a colour channel.
    const auto channel = [&](std::size_t index) {
        const std::string_view digits = text.substr(index * 2, 2);
        const char* end = digits.data() + digits.size();
        unsigned value = 0;
        // `from_chars` stops at the first character that is no hex digit, so both "1G" and "G1"
        // end short of `end` and are refused.
        if (std::from_chars(digits.data(), end, value, 16).ptr != end) {
            fail("Error parsing color: {}, invalid hex value: {}", text, digits);
        }
        return static_cast<float>(value) / kOpaque;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// Any other curve, or none, leaves the segment as the timeline's constructor made it, which is
// linear.
void readCurve(RigCurveTimeline& timeline, int segment, const Json::Value& curve) {
    if (curve == "stepped") {
        timeline.setStepped(segment);
    } else if (curve.isArray() && curve.size() == 4) {
        timeline.setCurve(segment, curve[0].asFloat(), curve[1].asFloat(), curve[2].asFloat(), curve[3].asFloat());
    }
}

// The common path of the timelines that blend. `setKey` stores one key's time and value, and this
// function adds the curve that leads to the next key. `targetIndex` is a bone or a slot, depending
// on `Timeline`.
template <class Timeline>
TimelinePtr readCurveTimeline(int targetIndex, const Json::Value& keys, const auto& setKey) {
    const int keyCount = static_cast<int>(keys.size());
    auto timeline = std::make_unique<Timeline>(targetIndex, keyCount);
    for (int index = 0; index < keyCount; ++index) {
        setKey(*timeline, index, keys[index]);
        // The last key starts no segment: three keys have curves 0 and 1 only, and writing a third
        // would run past the end of the timeline's vector.
        if (index + 1 < keyCount) readCurve(*timeline, index, keys[index]["curve"]);
    }
    return timeline;
}

// `scale` converts lengths to the game's units. Translations pass `m_scale`, and scale keys, being
// plain factors, pass 1.
template <class Timeline>
TimelinePtr readPairTimeline(int boneIndex, const Json::Value& keys, float scale) {
    return readCurveTimeline<Timeline>(boneIndex, keys, [&](Timeline& timeline, int index, const Json::Value& key) {
        timeline.setKeyframe(index, number(key, "time"), number(key, "x") * scale, number(key, "y") * scale);
    });
}

/// Fills skeleton data from one parsed document.
class Builder {
public:
    // Expects `data` to be empty, and keeps only a reference to it, so it must outlive the
    // builder.
    Builder(float scale, RigSkeletonData& data) : m_scale(scale), m_data(data) {}

    void readDocument(const Json::Value& root) {
        // A bone joins the list after it has been read, so its parent must stand before it in the
        // file.
        for (const Json::Value& bone : root["bones"]) m_data.bones.push_back(readBone(bone));
        for (const Json::Value& slot : root["slots"]) m_data.slots.push_back(readSlot(slot));
        forEachMember(root["skins"], [&](const std::string& name, const Json::Value& skin) {
            // Taken before the push, the size is the index this skin is about to get: with "boss"
            // and "default", it is 1.
            if (name == RigSkin::kDefaultName) m_data.defaultSkinIndex = static_cast<int>(m_data.skins.size());
            m_data.skins.push_back(readSkin(name, skin));
        });
        // Comes last because attachment keys search the skins as they are set and keep pointers to
        // them. A skin added afterwards could move the others in memory.
        forEachMember(root["animations"], [&](const std::string& name, const Json::Value& animation) {
            m_data.addAnimation(readAnimation(name, animation));
        });
    }

private:
    RigBoneData readBone(const Json::Value& json) const {
        RigBoneData bone{
            .name = json["name"].asString(),
            .length = number(json, "length") * m_scale,
            .x = number(json, "x") * m_scale,
            .y = number(json, "y") * m_scale,
            .rotation = number(json, "rotation"),
            .scaleX = number(json, "scaleX", 1),
            .scaleY = number(json, "scaleY", 1),
        };
        // A root bone names no parent and keeps the default of `RigBoneData::parent`.
        if (const Json::Value& parent = json["parent"]; !parent.isNull()) {
            bone.parent = requireIndex(m_data.findBoneIndex(parent.asString()), "Parent bone not found", bone.name);
        }
        return bone;
    }

    RigSlotData readSlot(const Json::Value& json) const {
        const std::string boneName = json["bone"].asString();
        return {
            .name = json["name"].asString(),
            .bone = requireIndex(m_data.findBoneIndex(boneName), "Slot bone not found", boneName),
            .color = json.isMember("color") ? parseColor(json["color"].asString()) : Color4F{},
            .attachmentName = json["attachment"].asString(),
        };
    }

    // Attachments are nested by slot name and then by key. The key is what timelines look up; the
    // attachment's own "name" may differ and falls back to the key. So "face" with the name
    // "face_red" is found as "face".
    RigSkin readSkin(const std::string& name, const Json::Value& json) const {
        RigSkin skin(name);
        forEachMember(json, [&](const std::string& slotName, const Json::Value& attachments) {
            forEachMember(attachments, [&](const std::string& key, const Json::Value& attachment) {
                skin.addAttachment(m_data.findSlotIndex(slotName), key,
                                   {attachment.get("name", key).asString(), readRegion(attachment)});
            });
        });
        return skin;
    }

    // Offsets and sizes are lengths and get `m_scale`; factors and angles do not.
    RigAttachment::Region readRegion(const Json::Value& json) const {
        return {
            .x = number(json, "x") * m_scale,
            .y = number(json, "y") * m_scale,
            .scaleX = number(json, "scaleX", 1),
            .scaleY = number(json, "scaleY", 1),
            .rotation = number(json, "rotation"),
            .width = number(json, "width", kDefaultAttachmentSize) * m_scale,
            .height = number(json, "height", kDefaultAttachmentSize) * m_scale,
        };
    }

    RigAnimation readAnimation(const std::string& name, const Json::Value& json) const {
        RigAnimation animation(name);
        forEachMember(json["bones"], [&](const std::string& bone, const Json::Value& timelines) {
            // Resolved once for all timelines of the bone. The check also lets `readBoneTimeline`
            // index `m_data.bones` for its error message.
            const int index = requireIndex(m_data.findBoneIndex(bone), "Bone not found", bone);
            forEachMember(timelines, [&](const std::string& type, const Json::Value& keys) {
                animation.addTimeline(readBoneTimeline(index, type, keys));
            });
        });
        forEachMember(json["slots"], [&](const std::string& slot, const Json::Value& timelines) {
            const int index = requireIndex(m_data.findSlotIndex(slot), "Slot not found", slot);
            forEachMember(timelines, [&](const std::string& type, const Json::Value& keys) {
                animation.addTimeline(readSlotTimeline(index, type, keys));
            });
        });
        return animation;
    }

    TimelinePtr readBoneTimeline(int boneIndex, const std::string& type, const Json::Value& keys) const {
        if (type == "translate") return readPairTimeline<RigTranslateTimeline>(boneIndex, keys, m_scale);
        if (type == "scale") return readPairTimeline<RigScaleTimeline>(boneIndex, keys, 1);
        if (type == "rotate") {
            return readCurveTimeline<RigRotateTimeline>(boneIndex, keys, [](auto& timeline, int index, auto& key) {
                timeline.setKeyframe(index, number(key, "time"), number(key, "angle"));
            });
        }
        fail("Invalid timeline type for a bone: {} ({})", type, m_data.bones[boneIndex].name);
    }

    TimelinePtr readSlotTimeline(int slotIndex, const std::string& type, const Json::Value& keys) const {
        if (type == "attachment") return readAttachmentTimeline(slotIndex, keys);
        if (type == "color") {
            return readCurveTimeline<RigColorTimeline>(slotIndex, keys, [](auto& timeline, int index, auto& key) {
                timeline.setKeyframe(index, number(key, "time"), parseColor(key["color"].asString()));
            });
        }
        fail("Invalid timeline type for a slot: {} ({})", type, m_data.slots[slotIndex].name);
    }

    // Attachments cannot be blended, so any "curve" in these keys is ignored. A null or missing
    // "name" reads as empty text, which makes the key empty the slot.
    TimelinePtr readAttachmentTimeline(int slotIndex, const Json::Value& keys) const {
        auto timeline = std::make_unique<RigAttachmentTimeline>(m_data, slotIndex, static_cast<int>(keys.size()));
        for (int index = 0; index < timeline->getKeyframeCount(); ++index) {
            timeline->setKeyframe(index, number(keys[index], "time"), keys[index]["name"].asString());
        }
        return timeline;
    }

    float m_scale;
    RigSkeletonData& m_data;
};

}  // namespace

RefPtr<RigSkeletonData> RigSkeletonJson::readSkeletonData(std::string_view text) const {
    // The end comes from the length, so the text needs no terminating zero.
    return readSkeletonData(text.data(), text.data() + text.size());
}

RefPtr<RigSkeletonData> RigSkeletonJson::readSkeletonData(const char* begin, const char* end) const {
    if (!begin) throw std::invalid_argument("begin cannot be null.");
    if (!end) throw std::invalid_argument("end cannot be null.");

    // `constexpr`, since fmt checks format strings while compiling.
    constexpr const char* kParseError = "Error parsing skeleton JSON.\n{}";
    // Covers the building as well as the parsing, because the conversions in `Builder` throw
    // `Json::Exception` too. The `std::runtime_error` from `fail` is not of that type and passes
    // through unchanged.
    try {
        const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
        Json::Value root;
        std::string errors;
        if (!reader->parse(begin, end, &root, &errors)) fail(kParseError, errors);

        auto data = makeRef<RigSkeletonData>();
        Builder(m_scale, *data).readDocument(root);
        return data;
    } catch (const Json::Exception& wrongType) {
        fail(kParseError, wrongType.what());
    }
}
