// Light, which fades to nothing at the edge of its box.
#include "baker/art/styles/Style.h"

namespace baker {
namespace {

using namespace colors;

// Shared by glow, rays and sparkle. The last stop has no alpha, so the rim of the ellipse cannot
// show as a hard edge.
void drawGlow(Drawing& drawing, Box box, Color color) {
    drawing.fill(Path::ellipse(box), drawing.radial(box, {{0, color.lit(0.6)},
                                                          {0.25, color.withAlpha(0.8)},
                                                          {0.55, color.withAlpha(0.33)},
                                                          {0.8, color.withAlpha(0.08)},
                                                          {1, color.withAlpha(0)}}));
}

void glow(const Layer& layer) {
    drawGlow(layer.drawing, layer.box, layer.color(kGold));
}

void rays(const Layer& layer) {
    const Box box = layer.box;
    const Color color = layer.color(kGold);
    // A fraction is cut off. With a count of 0 the loop does not run, so nothing is divided by
    // zero and only the central glow remains.
    const int count = static_cast<int>(layer.words.takeNumber("count", 14));
    Path beams;
    for (int i = 0; i < count; ++i) {
        const double angle = 360.0 * i / count;
        // Wide and narrow beams alternate. With 14 beams they stand 25.7 degrees apart and are
        // 14.3 or 7.9 degrees wide, so gaps remain. An odd count puts two wide beams side by side
        // where the circle closes.
        const double half = (i % 2 ? 55.0 : 100.0) / count;
        beams += Path::polygon(box, {Point(0.5), 0.5 + heading(angle - half) / 2.0, 0.5 + heading(angle + half) / 2.0});
    }
    layer.drawing.fill(
        beams,
        layer.drawing.radial(box, {{0, color.lit(0.7)}, {0.45, color.withAlpha(0.6)}, {0.97, color.withAlpha(0)}}));
    drawGlow(layer.drawing, box.inset(box.width * 0.18, box.height * 0.18), color);
}

void ring(const Layer& layer) {
    const Box box = layer.box;
    const Color color = layer.color(kGold);
    const double radius = box.shortSide() / 2;
    // Turns a width in drawing units into a fraction of the radius. A radius of 50 has a default
    // width of 15, hence 0.3, and stops at 0.7, 0.835, 0.88, 0.925 and 1. The clamp keeps the
    // stops apart and the first one from falling below 0.
    const double band = std::clamp(layer.words.takeNumber("width", radius * 0.3) / radius, 0.01, 1.0);
    layer.drawing.fill(Path::ellipse(box), layer.drawing.radial(box, {{1 - band, color.withAlpha(0)},
                                                                      {1 - band * 0.55, color.withAlpha(0.8)},
                                                                      {1 - band * 0.4, color.lit(0.7)},
                                                                      {1 - band * 0.25, color.withAlpha(0.8)},
                                                                      {1, color.withAlpha(0)}}));
}

void sparkle(const Layer& layer) {
    const Box box = layer.box;
    const Color color = layer.color(kGold);
    // The glow is smaller than the star and lies under it, so the tips reach out beyond the light.
    drawGlow(layer.drawing, box.inset(box.width * 0.12, box.height * 0.12), color);
    layer.drawing.fill(Path::star(box, 4, 0.17), layer.drawing.radial(box, {{0.2, kWhite}, {1, color.lit(0.4)}}));
}

}  // namespace

Styles lightStyles() {
    return {{"glow", glow}, {"rays", rays}, {"ring", ring}, {"sparkle", sparkle}};
}

}  // namespace baker
