/*
 * Looks up the parts of a skeleton by name, checks that its references and key times hold
 * together, and prepares animations that can play by themselves. The index lookups throw on an
 * unknown name, and validation calls them for that alone. selfContained works on a copy, adding
 * start keys, dividing wide turns and marking the length with a last key.
 */
#include "baker/skeletons/Skeleton.h"

namespace baker {
namespace {

// The game turns the short way round between two keys.
constexpr double kWidestTurn = 179;

// The tracks differ in their value types, so the visitor must accept any of them, as a generic
// lambda does.
template <typename Visit>
void forEachTrack(const Animation& animation, const Visit& visit) {
    for (const BoneTracks& tracks : animation.bones | std::views::values) {
        visit(tracks.move);
        visit(tracks.rotate);
        visit(tracks.scale);
    }
    for (const SlotTracks& tracks : animation.slots | std::views::values) {
        visit(tracks.color);
        visit(tracks.show);
    }
    visit(animation.sounds);
    visit(animation.order);
}

template <typename Named>
size_t indexOf(const std::vector<Named>& list, const std::string& name, std::string_view kind) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) throw Mistake("there is no {} \"{}\"", kind, name);
    return found - list.begin();
}

// A track that starts late holds the rest value until then.
template <typename Value>
void keyStart(Track<Value>& track, const Value& rest) {
    if (!track.empty() && track.front().time == 0) return;
    // A key's easing rules the way towards it, so the old first key becomes a step. A rotation
    // first keyed to 30 at 0.5 s then stays at 0 until that moment and jumps, instead of drifting
    // there from the start.
    if (!track.empty()) track.front().easing = Easing::Step;
    track.insert(track.begin(), {0, rest});
}

// Divides each wide turn into equal parts below the limit. From 0 to 360 degrees within 1 s takes
// ceil(360 / 179) = 3 steps: keys of 120, 240 and 360 at 1/3, 2/3 and 1 s.
Track<double> inShortTurns(const Track<double>& track) {
    Track<double> result;
    for (const Key<double>& key : track) {
        // The first key is compared with itself, which gives no steps, so it is kept as it is.
        const Key<double> from = result.empty() ? key : result.back();
        const int steps = static_cast<int>(std::ceil(std::abs(key.value - from.value) / kWidestTurn));
        // A step jumps to its value without turning through those between, so it needs no
        // dividing.
        if (steps <= 1 || key.easing == Easing::Step) {
            result.push_back(key);
            continue;
        }
        for (int step = 1; step <= steps; ++step) {
            const double along = static_cast<double>(step) / steps;
            result.push_back({std::lerp(from.time, key.time, along), std::lerp(from.value, key.value, along)});
        }
    }
    return result;
}

void validateAnimation(const Skeleton& skeleton, const Animation& animation) {
    // Called only to throw if the bone does not exist; the index is not used.
    for (const std::string& bone : animation.bones | std::views::keys) skeleton.boneIndex(bone);
    for (const auto& [slot, tracks] : animation.slots) {
        skeleton.slotIndex(slot);
        for (const auto& key : tracks.show) {
            const auto hasPart = [&](const auto& skin) { return skeleton.findPart(skin.first, {slot, key.value}); };
            // An empty name hides the slot and needs no part. Any other must be found through at
            // least one skin, not through all of them.
            if (!key.value.empty() && std::ranges::none_of(skeleton.skins, hasPart)) {
                throw Mistake("the slot \"{}\" has no part \"{}\"", slot, key.value);
            }
        }
    }
    for (const auto& key : animation.order) skeleton.drawOrder(key.value);
    forEachTrack(animation, [](const auto& track) {
        for (size_t i = 0; i < track.size(); ++i) {
            // The first key may come at 0 or later, and each further one strictly after the key
            // before it. Pose searches the tracks by time and relies on this.
            if (i == 0 ? track[i].time < 0 : track[i].time <= track[i - 1].time) {
                throw Mistake("the key at {} s is out of order", track[i].time);
            }
        }
    });
}

}  // namespace

// The two inner points of a cubic curve from (0, 0) to (1, 1), with time along x and progress
// along y. The default points lie on the diagonal, which makes an even pace.
std::array<Point, 2> controlPointsOf(Easing easing) {
    switch (easing) {
        case Easing::In: return {Point(0.5, 0), Point(0.9, 0.6)};
        case Easing::Out: return {Point(0.1, 0.4), Point(0.5, 1)};
        case Easing::InOut: return {Point(0.4, 0), Point(0.6, 1)};
        default: return {Point(0.25), Point(0.75)};
    }
}

// The later of the stated length and the last key of any track.
double Animation::duration() const {
    double last = length;
    forEachTrack(*this, [&](const auto& track) {
        if (!track.empty()) last = std::max(last, track.back().time);
    });
    return last;
}

size_t Skeleton::boneIndex(const std::string& bone) const {
    return indexOf(bones, bone, "bone");
}

size_t Skeleton::slotIndex(const std::string& slot) const {
    return indexOf(slots, slot, "slot");
}

// The skin's own parts win over the shared ones. Answers null if neither has the key, but throws
// on an unknown skin. The pointer is good only while the skeleton's parts stay as they are.
const Part* Skeleton::findPart(const std::string& skin, const PartKey& key) const {
    for (const Parts* source : {&skins.at(skin), &parts}) {
        if (const auto found = source->find(key); found != source->end()) return &found->second;
    }
    return nullptr;
}

// The named slots trade the places that they hold among themselves, and the rest stay put. With
// the slots a, b, c, d, the order {d, a} fills places 0 and 3 and gives d, b, c, a. An empty order
// changes nothing.
std::vector<size_t> Skeleton::drawOrder(const std::vector<std::string>& order) const {
    std::set<size_t> places;
    for (const std::string& slot : order) {
        // A repeated name would leave fewer places than names and break the pairing below.
        if (!places.insert(slotIndex(slot)).second) throw Mistake("an order names \"{}\" twice", slot);
    }
    std::vector<size_t> result(slots.size());
    std::iota(result.begin(), result.end(), 0);
    // The set yields the places in rising order, one for each name, so the iterator cannot run
    // past the end.
    for (auto slot = order.begin(); const size_t place : places) result[place] = slotIndex(*slot++);
    return result;
}

void Skeleton::validate() const {
    // A skin may be empty as long as there are shared parts to fall back on.
    if (parts.empty() && std::ranges::any_of(skins | std::views::values, &Parts::empty)) {
        throw Mistake("there is nothing to draw");
    }
    // The first bone's parent is not looked up. Each later one must name a bone earlier in the
    // list, so that Pose can place the bones in a single pass.
    for (size_t i = 1; i < bones.size(); ++i) {
        if (boneIndex(bones[i].parent) >= i) throw Mistake("the bone \"{}\" stands before its parent", bones[i].name);
    }
    for (const Slot& slot : slots) boneIndex(slot.bone);
    for (const PartKey& key : parts | std::views::keys) slotIndex(key.slot);
    for (const Parts& skin : skins | std::views::values) {
        for (const PartKey& key : skin | std::views::keys) slotIndex(key.slot);
    }
    for (const auto& [animationName, animation] : animations) {
        try {
            validateAnimation(*this, animation);
        } catch (const Mistake& mistake) {
            // Puts the animation's name before the message, as the checks themselves do not know
            // it.
            throw Mistake("in the animation \"{}\", {}", animationName, mistake.what());
        }
    }
}

Animation Skeleton::selfContained(const std::string& animation) const {
    Animation result = animations.at(animation);
    // Whatever any animation changes gets a key at 0 s here, so values left over from another
    // animation are overwritten. The loop meets the chosen animation too, which gives its own late
    // tracks a start.
    for (const Animation& other : animations | std::views::values) {
        for (const auto& [bone, tracks] : other.bones) {
            if (!tracks.move.empty()) keyStart(result.bones[bone].move, Point(0));
            if (!tracks.rotate.empty()) keyStart(result.bones[bone].rotate, 0.0);
            if (!tracks.scale.empty()) keyStart(result.bones[bone].scale, Point(1));
        }
        for (const auto& [slot, tracks] : other.slots) {
            // Only colours are handled here, as every slot gets a key for its shown part below.
            if (!tracks.color.empty()) keyStart(result.slots[slot].color, slots[slotIndex(slot)].color);
        }
        // The empty order stands for the slots' own order.
        if (!other.order.empty()) keyStart(result.order, {});
    }
    for (BoneTracks& tracks : result.bones | std::views::values) tracks.rotate = inShortTurns(tracks.rotate);
    // Gives each slot at least one key, so reading the last key of the first slot below is valid.
    // That slot must exist.
    for (const Slot& slot : slots) keyStart(result.slots[slot.name].show, slot.hidden ? "" : slot.name);

    // The file has no field for the length: an animation lasts until its last key.
    Track<std::string>& anchor = result.slots[slots.front().name].show;
    // Repeats the last value, so the picture does not change: with a length of 2 s and a last key
    // "arm" at 0.5 s, a second "arm" is added at 2 s.
    if (anchor.back().time < result.length) anchor.push_back({result.length, anchor.back().value});
    return result;
}

}  // namespace baker
