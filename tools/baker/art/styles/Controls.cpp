// What a player presses or reads a value from: buttons, tabs, slots and gauges.
#include "baker/art/Brushes.h"
#include "baker/art/styles/Style.h"

namespace baker {
namespace {

using namespace colors;

constexpr Color kAmber = Color::rgb(0xffa53a);

// A button and its pressed overlay must agree on this.
Shape buttonShape(const Layer& layer) {
    // The cut grows with the button up to a limit: a short side of 20 gives 3.6, and one of 34
    // gives 5.5 rather than 6.12.
    const double side = layer.box.shortSide();
    if (layer.words.takeFlag("round")) return roundedShape(layer.box, side / 2);
    return chamferedShape(layer.box, std::min(5.5, side * 0.18));
}

bool isWooden(Color color) {
    return color == kWood || color == kDarkWood;
}

// The narrow step between 0.48 and 0.52 makes a crease across the middle of a plain face. Wood
// gets a soft light instead, and its grain is drawn last, clipped to the face so that it stays off
// the rim.
void drawFace(Drawing& drawing, const Path& face, Box box, Color color) {
    const Paint paint = drawing.vertical(
        box, {{0, color.lit(0.3)}, {0.48, color.lit(0.04)}, {0.52, color.shaded(0.05)}, {1, color.shaded(0.2)}});
    emboss(drawing, face, isWooden(color) ? softlyLit(drawing, box, color) : paint, color,
           std::clamp(box.shortSide() / 22, 0.6, 1.5));
    if (isWooden(color)) drawing.clipped(face, [&] { drawGrain(drawing, box, color); });
}

void button(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Box box = layer.box;
    const Color color = layer.color(kWood);
    // Gold and wooden buttons get bronze by default, all others a lighter iron.
    const Color trim = layer.color("trim", color == kGold || isWooden(color) ? kBronze : kIron.lit(0.2));
    const Shape shape = buttonShape(layer);
    const double rim = std::clamp(box.shortSide() / 17, 0.9, 2.4);

    // The face starts inside the rim and its outline, so it needs the same inset that the rivets
    // below are placed by.
    const double inner = rim + outlineFor(box) * 1.6;
    drawFace(drawing, shape(inner), box, color);
    drawRim(drawing, shape, box, trim, rim);
    // Rivets need a button at least 20 high and 1.9 times as wide as high. One of 78x34 has them,
    // while one of 60x34 does not, as it would need a width of 64.6.
    if (box.width < box.height * 1.9 || box.height < 20) return;
    for (const double side : {0.0, 1.0}) drawRivet(drawing, box.inset(inner - 0.6).at(side, 0.5), 1.5, trim.lit(0.2));
}

// Drawn to lie over a button, so the fill is faint and the glow gathers at the edge. It reads
// "round" through buttonShape just as the button does, and a recipe must give both the same word.
void pressed(const Layer& layer) {
    const Color color = layer.color(kAmber);
    const Path face = buttonShape(layer)(0.5);
    layer.drawing.fill(face, color.withAlpha(0.14));
    drawInnerShadow(layer.drawing, face, color.withAlpha(0.7), std::min(4.0, layer.box.shortSide() / 6));
    layer.drawing.stroke(face, color.lit(0.65), 1);
}

void tab(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const bool selected = layer.words.takeFlag("selected");
    const bool left = layer.words.takeFlag("left");
    const Color base = layer.color(kWood);
    const Color color = selected ? base.lit(0.18) : base.shaded(0.38);

    // The edge that it stands on lies outside the picture; a resting tab stands back a little.
    constexpr double kHidden = 12;
    const double back = selected ? 0 : 2;
    const Box box = layer.box;
    // The shape is 12 longer than the picture, to the right for a left tab and downwards
    // otherwise. Clipping to the box then cuts off the far edge with its corners and rim, and the
    // tab seems to run on into what it stands against.
    const Box whole = left ? Box{box.x + back, box.y, box.width + kHidden, box.height}
                           : Box{box.x, box.y + back, box.width, box.height + kHidden};
    const Shape shape = chamferedShape(whole, std::min(6.0, box.shortSide() / 4));
    drawing.clipped(Path::rectangle(box), [&] {
        const Path face = shape(2.5);
        drawing.fill(face, softlyLit(drawing, box, color));
        if (isWooden(base)) drawing.clipped(face, [&] { drawGrain(drawing, box, color); });
        drawInnerShadow(drawing, face, selected ? kGold.withAlpha(0.4) : kInk.withAlpha(0.5), 4);
        drawRim(drawing, shape, box, selected ? kGold : kIron, 1.6);
    });
}

void slot(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Box box = layer.box;
    const Color color = layer.color(kIron);
    const bool round = layer.words.takeFlag("round");
    // Round slots use half the short side, which makes a square box a circle.
    const Shape shape = roundedShape(box, round ? box.shortSide() / 2 : std::min(5.0, box.shortSide() / 7));
    const double rim = std::clamp(box.shortSide() / 22, 1.0, 2.8);

    const Path middle = shape(rim);
    drawing.fill(middle,
                 drawing.radial(box.inset(-box.width * 0.15).moved(0, box.height * 0.1),
                                {{0, color.shaded(0.22)}, {0.55, color.shaded(0.55)}, {1, color.shaded(0.78)}}));
    drawing.clipped(middle, [&] {
        // Faint rays from a star that reaches beyond the slot on all sides, so its tips are
        // clipped away.
        drawing.fill(Path::star(box.inset(-box.shortSide() * 0.4), 12, 0.25), color.lit(0.4).withAlpha(0.09));
    });
    drawInnerShadow(drawing, middle, kInk.withAlpha(0.6), rim * 2.5);
    drawRim(drawing, shape, box, color.shaded(0.1), rim);
    // Corner caps would not fit a round slot and would crowd one under 30.
    if (round || box.shortSide() < 30) return;

    const double reach = box.shortSide() * 0.17;
    for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
        const Point origin = box.inset(0.9).at(corner.x, corner.y);
        // Points from the corner to the middle: (0, 0) gives (1, 1) and (1, 0) gives (-1, 1), so
        // one set of offsets serves all four corners.
        const Point inward = 1.0 - 2.0 * corner;
        // A triangle with its tip cut off. At a short side of 50 it runs from 1.5 to 8.5 along
        // both edges.
        const Path cap = Path::polygon({origin + inward * Point(1.5, 0), origin + inward * Point(reach, 0),
                                        origin + inward * Point(0, reach), origin + inward * Point(0, 1.5)});
        // The upper caps are lighter than the lower ones, as if lit from above.
        drawing.inked(cap, corner.y == 0 ? color.lit(0.35) : color.shaded(0.12), 0.8);
    }
}

// The same all along its length, since the game shows a gauge by cutting it short.
void gauge(const Layer& layer) {
    const Box box = layer.box;
    const Color color = layer.color(kGreen);
    const double radius = std::min(2.0, box.shortSide() / 3);
    // The colours change only from top to bottom, which leaves no mark along the length that a cut
    // could reveal.
    layer.drawing.fill(
        Path::rectangle(box, radius),
        layer.drawing.vertical(box,
                               {{0, color.lit(0.35)}, {0.45, color.lit(0.1)}, {0.55, color}, {1, color.shaded(0.35)}}));
    // A streak from 14 to 34 percent of the height. On a 100x10 gauge it is 98 long and 2 high,
    // starting 1 from the left and 1.4 from the top.
    const Box shine{box.x + radius / 2, box.y + box.height * 0.14, box.width - radius, box.height * 0.2};
    layer.drawing.fill(Path::rectangle(shine, radius), kWhite.withAlpha(0.35));
}

}  // namespace

// Each key is the word that opens a layer in a recipe, so renaming one breaks the recipes that use
// it.
Styles controlStyles() {
    return {{"button", button}, {"pressed", pressed}, {"tab", tab}, {"slot", slot}, {"gauge", gauge}};
}

}  // namespace baker
