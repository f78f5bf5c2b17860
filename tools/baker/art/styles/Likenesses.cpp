// Pictures of what the figure kit has made: portraits, whole skeletons, single pieces and landscapes.
#include "baker/art/Studio.h"
#include "baker/art/styles/Style.h"
#include "baker/figures/Landscape.h"
#include "baker/skeletons/Pose.h"

namespace baker {
namespace {

// The number of steps, not of poses: the loop that uses it includes both ends and so looks at 13
// poses.
constexpr int kWindowSamples = 12;

// Falls back to the usual skin, which is checked like a named one, so a skeleton without it is
// refused here too.
std::string takeSkin(const Layer& layer, const Skeleton& skeleton) {
    const std::string skin = layer.words.takeOption("skin").value_or(Skeleton::kUsualSkin);
    if (!skeleton.skins.contains(skin)) throw Mistake("{} has no skin \"{}\"", skeleton.name, skin);
    return skin;
}

// A plan frames its portrait with two bones: the middle, and the edge that the figure looks towards.
void portrait(const Layer& layer) {
    constexpr double kCornerRadius = 0.08;
    const Skeleton& skeleton = layer.studio.kit().sitter(layer.words.takeFirst("the skeleton's name"));
    const Pose pose(skeleton, takeSkin(layer, skeleton));
    const Point middle = pose.bonePosition("portrait");
    // Both its length and its direction matter: the length is half the shorter side of the window,
    // and the sign of x tells which way the sitter looks.
    const Point gaze = pose.bonePosition("portrait_edge") - middle;
    const Box box = layer.box;
    // The window has the proportions of the box, so nothing is distorted. A box of 200 by 100 and
    // a gaze of length 30 give a window of 120 by 60.
    const Box window = Box::around(middle, box.size() / box.shortSide() * 2.0 * glm::length(gaze));
    const double radius = box.shortSide() * (layer.words.takeFlag("round") ? 0.5 : kCornerRadius);
    layer.drawing.clipped(Path::rectangle(box, radius), [&] {
        // A box that starts at its right edge and has a negative width mirrors the picture, so
        // that portraits look to the right. A gaze with an x of 0 is mirrored too.
        layer.drawing.place(pose.draw(window), gaze.x > 0 ? box : Box{box.right(), box.y, -box.width, box.height});
    });
}

void figure(const Layer& layer) {
    const Skeleton& skeleton = layer.studio.kit().sitter(layer.words.takeFirst("the skeleton's name"));
    const std::string skin = takeSkin(layer, skeleton);
    const std::string animation = layer.words.takeOption("play").value_or("");
    if (!animation.empty() && !skeleton.animations.contains(animation)) {
        throw Mistake("{} has no animation \"{}\"", skeleton.name, animation);
    }
    const double length = animation.empty() ? 0 : skeleton.animations.at(animation).duration();
    // The time is a fraction of the animation: 0.5 of a duration of 2 shows the pose at 1. Without
    // an animation the length is 0 and so is the time.
    const Pose pose(skeleton, skin, animation, length * layer.words.takeNumber("time", 0));
    Box window = pose.bounds();
    // Widens the window to hold poses from the whole animation, so that pictures taken at
    // different times come out at about the same scale. A still figure skips this and keeps the
    // bounds of its one pose.
    for (int i = 0; length > 0 && i <= kWindowSamples; ++i) {
        window = united(window, Pose(skeleton, skin, animation, length * i / kWindowSamples).bounds());
    }
    layer.drawing.place(pose.draw(window), layer.box.fitted(window.size()));
}

void piece(const Layer& layer) {
    const std::string name = layer.words.takeFirst("the piece's name");
    Palette palette;
    palette.take(layer.words);
    const Part part = layer.studio.kit().wardrobe().paint(name, palette, layer.words.takeOption("slot").value_or(""));
    // Keeps the piece's proportions unless "stretch" asks for it to fill the box.
    layer.drawing.place(part.drawing,
                        layer.words.takeFlag("stretch") ? layer.box : layer.box.fitted(part.drawing.size()));
}

void landscape(const Layer& layer) {
    // The two names are told apart only by their order, so the landscape must be taken before its
    // layer.
    const std::string name = layer.words.takeFirst("the landscape");
    const std::string depth = layer.words.takeFirst("the landscape's layer");
    const Drawing picture = drawLandscape(layer.studio.kit(), name, depth, layer.box.size());
    layer.drawing.clipped(Path::rectangle(layer.box), [&] { layer.drawing.place(picture, layer.box); });
}

}  // namespace

Styles likenessStyles() {
    return {{"portrait", portrait}, {"figure", figure}, {"piece", piece}, {"landscape", landscape}};
}

}  // namespace baker
