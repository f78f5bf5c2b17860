/*
 * Works out where each bone stands at one time and which parts show, then answers positions,
 * bounds and a drawing from that. The constructor does the computing: it fills m_bones in the
 * skeleton's order and then m_shown from back to front, and the other methods only read them.
 * Bones are reckoned with y up; yDown turns points round on their way out to a drawing.
 */
#include "baker/skeletons/Pose.h"

namespace baker {
namespace {

Point rotated(Point point, double degrees) {
    const double cosine = std::cos(glm::radians(degrees));
    const double sine = std::sin(glm::radians(degrees));
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

Point yDown(Point point) {
    return {point.x, -point.y};
}

// Follows the cubic curve from (0, 0) to (1, 1) as ten straight pieces and answers the height
// where x reaches `along`. For Easing::In the curve's middle is (0.65, 0.35), so 0.65 of the time
// gives 0.35 of the way. A step answers 0, which holds the old value until the next key.
double eased(Easing easing, double along) {
    constexpr int kSegments = 10;
    if (easing == Easing::Step) return 0;
    const auto [first, second] = controlPointsOf(easing);
    Point previous(0);
    for (int i = 1; i <= kSegments; ++i) {
        const double t = static_cast<double>(i) / kSegments;
        const Point next = 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
        if (next.x >= along) return std::lerp(previous.y, next.y, (along - previous.x) / (next.x - previous.x));
        previous = next;
    }
    // Reached only if rounding leaves the last point just short of `along`.
    return 1;
}

template <typename Value>
Value valueAt(const Track<Value>& track, double time, const Value& rest) {
    // Finds the first key later than the time, so a key's value holds from its exact moment on.
    // The track must be sorted by time.
    const auto next = std::ranges::upper_bound(track, time, {}, &Key<Value>::time);
    if (next == track.begin()) return rest;
    const Key<Value>& last = *std::prev(next);
    if (next == track.end()) return last.value;

    // The easing is that of the key being approached, not of the one left behind.
    const double along = eased(next->easing, (time - last.time) / (next->time - last.time));
    // Colours mix and numbers and points are interpolated. Values that cannot be multiplied, such
    // as part names and slot orders, hold until the next key.
    if constexpr (std::is_same_v<Value, Color>) {
        return last.value.mixed(next->value, along);
    } else if constexpr (requires { last.value* along; }) {
        return last.value + (next->value - last.value) * along;
    } else {
        return last.value;
    }
}

}  // namespace

// The order matters: scale first, then turn, then move.
Point Pose::Placement::apply(Point local) const {
    return position + rotated(local * scale, rotation);
}

Point Pose::Shown::at(double across, double down) const {
    // Fractions count from the top left with y down, while the offset has y up: in a 20x10 part at
    // scale 1, (0, 0) lies at (-10, 5) from the centre.
    const Point offset = yDown(Point(across, down) - 0.5) * part->drawing.size() * part->scale;
    return yDown(bone.apply(part->center + rotated(offset, part->rotation)));
}

Pose::Pose(const Skeleton& skeleton, const std::string& skin, const std::string& animation, double time)
    : m_skeleton(skeleton) {
    Animation playing = animation.empty() ? Animation{} : skeleton.selfContained(animation);
    for (const Bone& bone : skeleton.bones) {
        // Looking up a bone without tracks adds empty ones, which give the rest values; hence
        // `playing` is a copy.
        const BoneTracks& tracks = playing.bones[bone.name];
        // Works only because a parent stands before its children in the list, which
        // Skeleton::validate checks.
        const Placement parent = bone.parent.empty() ? Placement{} : m_bones[skeleton.boneIndex(bone.parent)];
        // Keys are relative to the rest pose. Scales add up around 1 rather than multiply: a bone
        // of scale 2 with a key of 1.5 gets 2 - 1 + 1.5 = 2.5, times its parent's scale.
        m_bones.push_back({
            .position = parent.apply(bone.position + valueAt(tracks.move, time, Point(0))),
            .rotation = parent.rotation + bone.rotation + valueAt(tracks.rotate, time, 0.0),
            .scale = parent.scale * (bone.scale - 1.0 + valueAt(tracks.scale, time, Point(1))),
        });
    }
    for (const size_t index : skeleton.drawOrder(valueAt(playing.order, time, {}))) {
        const Slot& slot = skeleton.slots[index];
        const SlotTracks& tracks = playing.slots[slot.name];
        const std::string shown = valueAt(tracks.show, time, slot.hidden ? "" : slot.name);
        const Part* part = skeleton.findPart(skin, {slot.name, shown});
        const Placement& bone = m_bones[skeleton.boneIndex(slot.bone)];
        const Color color = valueAt(tracks.color, time, slot.color);
        // A part flattened to no width or height is left out as well as a transparent one, so
        // neither counts in the bounds.
        if (part && color.a > 0 && bone.scale.x * bone.scale.y != 0) m_shown.push_back({part, bone, color});
    }
}

Point Pose::bonePosition(const std::string& bone) const {
    return yDown(m_bones[m_skeleton.boneIndex(bone)].position);
}

Box Pose::bounds() const {
    // The box holds at least (-1, -1) to (1, 1), so it has a size even when nothing shows.
    Point low(-1);
    Point high(1);
    for (const Shown& shown : m_shown) {
        for (const Point corner : {shown.at(0, 0), shown.at(1, 0), shown.at(0, 1), shown.at(1, 1)}) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    return Box::around((low + high) / 2.0, high - low);
}

Drawing Pose::draw(Box window) const {
    Drawing drawing(window.size());
    for (const Shown& shown : m_shown) {
        const Drawing& picture = shown.part->drawing;
        // How far one unit of the picture's width moves in the drawing. If a 20 wide picture spans
        // (10, 10) to (50, 10), this is (2, 0). With `down` and the corner it makes up the matrix,
        // turns and mirroring included.
        const Point across = (shown.at(1, 0) - shown.at(0, 0)) / picture.size().x;
        const Point down = (shown.at(0, 1) - shown.at(0, 0)) / picture.size().y;
        // Moves the window's top left to the drawing's origin.
        const Point corner = shown.at(0, 0) - window.at(0, 0);
        const auto place = [&] {
            drawing.clipped(Path::rectangle(picture.bounds()), [&] { drawing.place(picture, picture.bounds()); });
        };
        drawing.transformed(
            fmt::format("matrix({} {} {} {} {} {})", across.x, across.y, down.x, down.y, corner.x, corner.y),
            [&] { shown.color == colors::kWhite ? place() : drawing.recolored(1, shown.color, place); });
    }
    return drawing;
}

}  // namespace baker
