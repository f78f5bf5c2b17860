/*
 * Turns each mote into a bone, a slot, a picture and keyframes. The constructor takes the shared
 * words and adds one bone for the recipe; emit then hangs a child bone on it and samples the
 * mote's moment function into tracks. Mote sizes are fractions of m_size, and mote times are
 * fractions of the stretch from m_from to m_to, until emit converts them.
 */
#include "baker/figures/Emitter.h"

namespace baker {
namespace {

constexpr double kUsualSize = 50;
constexpr double kWidestPicture = 128;
constexpr int kSamples = 12;
constexpr double kShortestGap = 0.001;

struct Sample {
    double time;
    double age;
};

// A life that runs over the end of a loop goes on from its start.
std::vector<Sample> samplesOf(double begin, double span, double length) {
    std::vector<Sample> samples;
    for (double i = 0; i <= kSamples; ++i) {
        const double time = begin + span * i / kSamples;
        // With begin 0.8, span 0.4 and length 1, the step at 1.1 becomes time 0.1 with age 0.75.
        samples.push_back({time > length + kShortestGap ? time - length : std::min(time, length), i / kSamples});
    }
    if (begin + span > length + kShortestGap) {
        // Both ends of the loop get the same age, 0.5 in that example, so the last pose matches
        // the first.
        const double ageAtSeam = (length - begin) / span;
        samples.push_back({0, ageAtSeam});
        samples.push_back({length, ageAtSeam});
    }
    std::ranges::stable_sort(samples, {}, &Sample::time);
    // Of keys that nearly coincide, such as a step that falls on the seam, the first stays.
    const auto close = [](Sample first, Sample second) { return second.time - first.time < kShortestGap; };
    samples.erase(std::unique(samples.begin(), samples.end(), close), samples.end());
    return samples;
}

}  // namespace

Emitter::Emitter(Skeleton& skeleton, Animation& animation, const Wardrobe& wardrobe, Words& words, bool loops)
    : m_skeleton(skeleton),
      m_animation(animation),
      m_wardrobe(wardrobe),
      m_words(words),
      m_loops(loops),
      m_scatter(skeleton.bones.size()),
      m_bone(fmt::format("recipe{}", skeleton.bones.size())) {
    m_palette.take(words);
    m_size = words.takeNumber("size", kUsualSize);
    m_from = words.takeNumber("from", 0);
    m_to = words.takeNumber("to", animation.length);
    if (m_size <= 0) throw Mistake("the size must be above 0");
    if (m_from < 0 || m_to <= m_from || m_to > animation.length) throw Mistake("from= and to= leave no time to play");

    Bone bone{.name = m_bone, .parent = Skeleton::kRoot};
    bone.position = words.takePair("at").value_or(Point(0));
    bone.rotation = words.takeNumber("rotate", 0);
    bone.scale.y = words.takeNumber("squash", 1);
    skeleton.bones.push_back(bone);
}

void Emitter::forEach(int usualCount, const std::function<void(double)>& action) {
    // A double, so that i / count is a fraction: count=4 gives 0, 0.25, 0.5 and 0.75, and 0 gives
    // no call.
    const double count = m_words.takeNumber("count", usualCount);
    for (int i = 0; i < count; ++i) action(i / count);
}

// Motes of nearly the same width share one picture.
Part Emitter::paint(const Mote& mote) const {
    const Part model = m_wardrobe.paint(mote.piece, m_palette);
    const double width = mote.width * m_size;
    // Rounds up to a power of the square root of 2, between 4 and 128: a width of 50 is stored at
    // 64 and scaled by 0.78, one of 200 is stored at 128 and scaled by 1.56.
    const double stored = std::min(kWidestPicture, std::exp2(std::ceil(std::log2(std::max(width, 4.0)) * 2) / 2));
    const double longest = std::max(model.drawing.size().x, model.drawing.size().y);
    Drawing drawing(glm::ceil(model.drawing.size() * stored / longest));
    drawing.place(model.drawing, drawing.bounds());
    const bool isMote = mote.piece.starts_with("mote/");
    return {.drawing = drawing, .center = isMote ? model.center * width / longest : Point(0), .scale = width / stored};
}

void Emitter::emit(const Mote& mote) {
    const std::string name = fmt::format("mote{}", m_skeleton.bones.size());
    m_skeleton.bones.push_back({.name = name, .parent = m_bone});
    m_skeleton.slots.push_back({.name = name, .bone = name, .additive = mote.additive, .hidden = true});
    m_skeleton.parts[{name, name}] = paint(mote);

    const double time = m_to - m_from;
    // Outside a loop a late mote lives faster instead of being cut off: begin 0.7 and span 0.5
    // leave 0.3, in which the age still runs from 0 to 1.
    const double span = time * (m_loops ? mote.span : std::min(mote.span, 1 - mote.begin));
    BoneTracks& bone = m_animation.bones[name];
    SlotTracks& slot = m_animation.slots[name];
    const std::vector<Sample> samples = samplesOf(m_from + time * mote.begin, span, m_animation.length);
    for (double lastAge = 0; const Sample sample : samples) {
        const Moment moment = mote.moment(sample.age);
        // Where a wrapped life starts anew, the age falls from 1 to 0; a Step there keeps the mote
        // from gliding back.
        const Easing easing = sample.age < std::exchange(lastAge, sample.age) ? Easing::Step : Easing::Linear;
        bone.move.push_back({sample.time, moment.at * m_size, easing});
        bone.scale.push_back({sample.time, moment.scale, easing});
        bone.rotate.push_back({sample.time, moment.rotation, easing});
        slot.color.push_back({sample.time, colors::kWhite.withAlpha(std::clamp(moment.alpha, 0.0, 1.0)), easing});
    }
    slot.show.push_back({samples.front().time, name});
    if (samples.back().time < m_animation.length - kShortestGap) slot.show.push_back({samples.back().time, ""});
}

}  // namespace baker
