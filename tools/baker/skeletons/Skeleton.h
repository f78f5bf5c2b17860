// A skeleton as the baker holds it, whether it was read from a source or put together by code. Lengths are points, y is
// up, angles are anticlockwise degrees and times are seconds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "baker/art/Drawing.h"
#include "baker/source/Problems.h"

namespace baker {

struct Bone {
    std::string name;
    std::string parent;  // empty for the root
    Point position{0};
    double rotation = 0;
    Point scale{1};
};

struct Slot {
    std::string name;
    std::string bone;
    Color color;
    bool additive = false;
    bool hidden = false;  // until an animation shows a part in it
};

// A slot's own part bears the slot's name; its other pictures have names of their own.
struct PartKey {
    std::string slot;
    std::string name;

    auto operator<=>(const PartKey&) const = default;
};

struct Part {
    Drawing drawing;
    Point center{0};  // on the slot's bone
    double rotation = 0;
    double scale = 1;  // lets a large, soft picture be stored small
};

using Parts = std::map<PartKey, Part>;

// How a key's value is reached from the key before.
enum class Easing { Linear, Step, In, Out, InOut };

// The two control points of the Bezier curve of an easing other than Step.
std::array<Point, 2> controlPointsOf(Easing easing);

template <typename Value>
struct Key {
    double time = 0;
    Value value{};
    Easing easing = Easing::Linear;
};

template <typename Value>
using Track = std::vector<Key<Value>>;

// All three count from the bone's rest pose.
struct BoneTracks {
    Track<Point> move;
    Track<double> rotate;
    Track<Point> scale;
};

struct SlotTracks {
    Track<Color> color;
    Track<std::string> show;  // a part's name; empty shows nothing
};

struct SoundCue {
    std::string file;  // under sound/
    int id = 0;
    double coolDown = 0;
};

struct Animation {
    double length = 0;  // the last key's time if that is later
    std::map<std::string, BoneTracks> bones;
    std::map<std::string, SlotTracks> slots;
    Track<SoundCue> sounds;
    Track<std::vector<std::string>> order;  // these slots trade places so as to draw in this order

    double duration() const;
};

struct Skeleton {
    static constexpr auto kRoot = "root";
    static constexpr auto kUsualSkin = "001_01";

    Origin origin;
    std::string name;
    std::string sheet;
    std::vector<std::string> sharedSheets;  // other sheets that carry these frames too
    std::vector<Bone> bones{{kRoot}};       // parents before their children
    std::vector<Slot> slots;                // back to front
    Parts parts;
    std::map<std::string, Parts> skins{{kUsualSkin, {}}};  // each replaces or adds some parts
    std::map<std::string, Animation> animations;

    std::string fileName() const { return "rig/" + name + ".skel"; }

    // These throw a Mistake for an unknown name.
    size_t boneIndex(const std::string& bone) const;
    size_t slotIndex(const std::string& slot) const;

    const Part* findPart(const std::string& skin, const PartKey& key) const;

    // The slots' indices from back to front under an order key.
    std::vector<size_t> drawOrder(const std::vector<std::string>& order) const;

    // Throws a Mistake for a dangling name or keys out of order.
    void validate() const;

    // The animation as the game needs it. The game resets nothing between animations and starts with empty slots, so
    // this one keys at time 0 every slot's part and whatever any animation of the skeleton changes.
    Animation selfContained(const std::string& animation) const;
};

}  // namespace baker
