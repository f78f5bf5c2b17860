// Small signs that must stay crisp where an icon would blur.
#include "baker/art/Brushes.h"
#include "baker/art/styles/Style.h"

namespace baker {
namespace {

using namespace colors;

// Signs are drawn in this smaller box, so that the ink around them still fits in the layer.
Box withinOutline(const Layer& layer) {
    return layer.box.inset(outlineFor(layer.box));
}

// Corners are fractions of the box, running in order around the sign. The outline is stroked at
// twice its width because the embossed face then covers the inner half.
void drawSign(const Layer& layer, Color otherwise, const std::vector<Point>& corners) {
    const Color color = layer.color(otherwise);
    const Box box = withinOutline(layer);
    const Path path = Path::polygon(box, corners);
    layer.drawing.stroke(path, kInk, outlineFor(layer.box) * 2);
    emboss(layer.drawing, path, metal(layer.drawing, box, color), color, box.shortSide() / 22);
}

// The corners, and the same turned by each quarter about the middle.
std::vector<Point> fourfold(std::vector<Point> corners) {
    // A quarter turn about the middle takes (x, y) to (1 - y, x), so (0, 0.18) leads to (0.82, 0),
    // (1, 0.82) and (0.18, 1). Each new corner is made from one added a quarter earlier. The count
    // is fixed before the loop, because the list grows while it runs.
    for (size_t i = 0, count = corners.size() * 3; i < count; ++i) corners.push_back({1 - corners[i].y, corners[i].x});
    return corners;
}

void check(const Layer& layer) {
    drawSign(layer, kGreen.lit(0.2), {{0, 0.56}, {0.17, 0.38}, {0.38, 0.6}, {0.83, 0.04}, {1, 0.2}, {0.39, 0.97}});
}

void cross(const Layer& layer) {
    drawSign(layer, kRed, fourfold({{0, 0.18}, {0.18, 0}, {0.5, 0.32}}));
}
void plus(const Layer& layer) {
    drawSign(layer, kGold, fourfold({{0.36, 0.36}, {0.36, 0}, {0.64, 0}}));
}
void minus(const Layer& layer) {
    drawSign(layer, kGold, {{0, 0.36}, {1, 0.36}, {1, 0.64}, {0, 0.64}});
}

void arrow(const Layer& layer) {
    std::vector<Point> corners{{0, 0.3}, {0.46, 0.3}, {0.46, 0}, {1, 0.5}, {0.46, 1}, {0.46, 0.7}, {0, 0.7}};
    if (layer.words.takeFlag("head")) corners = {{0, 0}, {1, 0.5}, {0, 1}, {0.16, 0.5}};
    const bool up = layer.words.takeFlag("up");
    const bool upright = up || layer.words.takeFlag("down");
    const bool backwards = up || layer.words.takeFlag("left");
    // Right is how the corners are written, so the flag changes nothing, but it must still be
    // taken from the words.
    layer.words.takeFlag("right");
    for (Point& corner : corners) {
        // Mirroring has to come before the swap. For "up" the tip goes from (1, 0.5) to (0, 0.5)
        // and then to (0.5, 0), the top. For "down" only the swap applies and the tip ends at
        // (0.5, 1).
        if (backwards) corner.x = 1 - corner.x;
        if (upright) std::swap(corner.x, corner.y);
    }
    drawSign(layer, kGold, corners);
}

void star(const Layer& layer) {
    constexpr int kPoints = 5;
    constexpr double kWaist = 0.52;
    const Color color = layer.color(kGold);
    // Five points leave the bottom of their circle empty.
    const Box room = withinOutline(layer);
    // The star is made 2.5 percent of the width larger on each side and moved down a little, to
    // fill that empty space.
    const Box box = room.inset(-room.width * 0.025).moved(0, room.height * 0.045);
    layer.drawing.inked(Path::star(box, kPoints, kWaist), color.lit(0.3), outlineFor(layer.box));
    for (int i = 0; i < kPoints; ++i) {
        const double angle = 360.0 * i / kPoints;
        // The hollow lies half a step after the point, 36 degrees on. It uses the same waist as
        // the outline, so the shaded facets end exactly on the star's edge.
        const Point hollow = 0.5 + heading(angle + 180.0 / kPoints) * kWaist / 2.0;
        // Only one half of each point is shaded, which makes it look folded. The points at 144 and
        // 216 degrees get the darker tone.
        layer.drawing.fill(Path::polygon(box, {Point(0.5), 0.5 + heading(angle) / 2.0, hollow}),
                           color.shaded(i == 2 || i == 3 ? 0.25 : 0.1));
    }
}

void gem(const Layer& layer) {
    const Color color = layer.color(Color::parse("cyan"));
    const Box box = withinOutline(layer);
    const auto facet = [&](const std::vector<Point>& corners, Color tone) {
        layer.drawing.fill(Path::polygon(box, corners), tone);
    };
    layer.drawing.inked(Path::polygon(box, {{0.22, 0.08}, {0.78, 0.08}, {1, 0.38}, {0.5, 0.97}, {0, 0.38}}), color,
                        outlineFor(layer.box));
    // The facets overlap, so their order counts: the whole crown comes first and the lighter
    // triangles go over it. The middle of the lower part gets no facet and keeps the base colour.
    facet({{0.22, 0.08}, {0.78, 0.08}, {1, 0.38}, {0, 0.38}}, color.lit(0.35));
    facet({{0.5, 0.08}, {0.7, 0.38}, {0.3, 0.38}}, color.lit(0.75));
    facet({{0.22, 0.08}, {0.3, 0.38}, {0, 0.38}}, color.lit(0.6));
    facet({{0, 0.38}, {0.3, 0.38}, {0.5, 0.97}}, color.shaded(0.14));
    facet({{0.7, 0.38}, {1, 0.38}, {0.5, 0.97}}, color.shaded(0.35));
}

void coin(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Color color = layer.color(kGold);
    const Box box = withinOutline(layer);
    const double side = box.shortSide();
    drawing.stroke(Path::ellipse(box), kInk, outlineFor(layer.box) * 2);
    emboss(drawing, Path::ellipse(box), metal(drawing, box, color), color, side / 16);
    // The sunken middle is dark at the top and light at the bottom, so it reads as pressed into
    // the coin.
    drawing.fill(Path::ellipse(box.inset(side * 0.16)),
                 drawing.vertical(box, {{0, color.shaded(0.35)}, {1, color.shaded(0.05)}}));
    drawing.fill(Path::star(box.inset(side * 0.22), 4, 0.45), color.lit(0.55));
}

}  // namespace

Styles symbolStyles() {
    return {{"check", check}, {"cross", cross}, {"plus", plus}, {"minus", minus},
            {"arrow", arrow}, {"star", star},   {"gem", gem},   {"coin", coin}};
}

}  // namespace baker
