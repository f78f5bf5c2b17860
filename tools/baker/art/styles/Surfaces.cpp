// What other things stand on: windows, sheets, rows, hollows, borders and dividers.
#include "baker/art/Brushes.h"
#include "baker/art/styles/Style.h"
#include "baker/source/Problems.h"
#include "baker/source/Scatter.h"

namespace baker {
namespace {

using namespace colors;

// Both limits are compared with the shorter side of the box. From the first a panel has corner
// mounts and rivets, and from the second a braid in place of the rivets.
constexpr double kSmallestOrnatePanel = 56;
constexpr double kSmallestBraidedPanel = 110;

Path deckledEdge(Box box) {
    constexpr double kStep = 11;
    // The seed comes from the size alone, so sheets of equal size have the same edge each time
    // they are drawn.
    Scatter scatter(static_cast<uint32_t>(box.width + box.height * 3));
    // The first corner is repeated at the end, so that each pair of neighbours is a side and the
    // four sides close the loop.
    const std::array corners{box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1), box.at(0, 0)};
    std::vector<Point> points;
    for (size_t side = 0; side + 1 < corners.size(); ++side) {
        const double length = glm::distance(corners[side], corners[side + 1]);
        const Point along = (corners[side + 1] - corners[side]) / length;
        // The corners run from the top left to the top right and on around, so this turn always
        // points into the sheet: along (1, 0) gives inward (0, 1).
        const Point inward(-along.y, along.x);
        for (double distance = 1.5; distance < length - 4; distance += scatter.between(0.5, 1.5) * kStep) {
            const Point point = corners[side] + along * distance + inward * scatter.between(0, 0.9);
            points.push_back(point);
            // The random draw stands first in the condition, so it happens for every point, near a
            // corner or not. Tears keep one step away from both corners.
            const bool torn = scatter.between(0, 1) > 0.9 && distance > kStep && distance < length - kStep;
            // A tear adds a dent 2.6 deep that ends 2.6 further along. The next point is at least
            // 5.5 away, so the outline never runs backwards.
            if (torn) points.insert(points.end(), {point + along * 1.2 + inward * 2.6, point + along * 2.6});
        }
        points.push_back(corners[side + 1] - along * 1.5);
    }
    return Path::polygon(points);
}

void parchmentSheet(Drawing& drawing, Box box, bool ornate) {
    const Path edge = deckledEdge(box.inset(1));
    drawing.stroke(edge, kParchment.shaded(0.8), 2);
    drawing.fill(edge, drawing.vertical(box, {{0, kParchment.lit(0.05)}, {1, kParchment.mixed(kBronze, 0.1)}}));
    drawing.clipped(edge, [&] { drawStains(drawing, box, kParchment); });
    drawInnerShadow(drawing, edge, kBronze.withAlpha(0.42), std::min(9.0, box.shortSide() / 7));
    if (!ornate) return;

    const Color penLine = kBronze.shaded(0.25).withAlpha(0.45);
    const Box border = box.inset(6);
    drawing.stroke(Path::rectangle(border), penLine, 0.6);
    for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
        const Point center = border.at(corner.x, corner.y);
        // The factor turns the corner's 0 or 1 into +1 or -1, which moves the circle inwards: by
        // (1.5, 1.5) at the top left and by (-1.5, -1.5) at the bottom right.
        drawing.stroke(Path::circle(center + (1.0 - 2.0 * corner) * 1.5, 3.4), penLine, 0.6);
        drawing.fill(Path::star(Box::around(center, Point(4)), 4, 0.6), penLine);
    }
}

void rivetRim(Drawing& drawing, Box line, double radius) {
    constexpr double kSpacing = 44;
    // Whole gaps of about 44 units. A line box of 220 by 100 has 5 gaps across and 2 down, so 4
    // rivets on each long side and 1 on each short one. The loops leave out the corners, where the
    // mounts go.
    const Point gaps = glm::round(line.size() / kSpacing);
    for (const double side : {0.0, 1.0}) {
        for (int i = 1; i < gaps.x; ++i) drawRivet(drawing, line.at(i / gaps.x, side), radius, kSteel);
        for (int i = 1; i < gaps.y; ++i) drawRivet(drawing, line.at(side, i / gaps.y), radius, kSteel);
    }
}

// The margin shortens each strip at both ends, so that the strips do not meet in the corners and
// the mounts can cover the space between them.
void braidRim(Drawing& drawing, Box outer, double width, double margin, Color color) {
    const Box across = outer.inset(margin, 0);
    const Box down = outer.inset(0, margin);
    for (const Box band :
         {Box{across.x, outer.y, across.width, width}, Box{across.x, outer.bottom() - width, across.width, width},
          Box{outer.x, down.y, width, down.height}, Box{outer.right() - width, down.y, width, down.height}}) {
        drawBraid(drawing, band.inset(0.5), color.lit(0.3), color.shaded(0.65));
    }
}

void panel(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Box box = layer.box;
    const Color color = layer.color(kWood);
    // The flag is tested before the size, so "plain" is taken from the words even on a panel too
    // small for ornaments.
    const bool ornate = !layer.words.takeFlag("plain") && box.shortSide() >= kSmallestOrnatePanel;
    // Parchment leaves before the trim is read, so a "trim" option has no effect on it and stays
    // among the words.
    if (color == kParchment) return parchmentSheet(drawing, box, ornate);

    const Color trim = layer.color("trim", kIron);
    const bool braided = ornate && box.shortSide() >= kSmallestBraidedPanel;
    // A shorter side of 66 gives a rim of 3. A braided panel needs the full 6, as the braid is
    // drawn at the rim's width.
    const double rim = braided ? 6 : std::clamp(box.shortSide() / 22, 1.5, 3.5);
    const Shape shape = roundedShape(box, 5);
    const Path middle = shape(rim + outlineFor(box));
    drawing.clipped(middle, [&] { (color == kStone ? drawMasonry : drawPlanks)(drawing, box.inset(rim), color); });
    drawing.fill(middle, drawing.vertical(box, {{0, kInk.withAlpha(0)}, {1, kInk.withAlpha(0.3)}}));
    drawInnerShadow(drawing, middle, kInk.withAlpha(0.65), rim * 2);
    drawRim(drawing, shape, box, trim, rim);
    if (!ornate) return;

    const double mount = braided ? 22 : 12;
    if (braided) {
        // The braid stops 1 unit beyond the mounts' size. The mounts come last, on top of the rim
        // and its ornament.
        braidRim(drawing, box.inset(outlineFor(box)), rim, mount + 1, trim);
    } else {
        // Adding half the rim puts the rivets on its middle line.
        rivetRim(drawing, box.inset(outlineFor(box) + rim / 2), 0.9);
    }
    drawCornerMounts(drawing, box, mount, trim == kIron ? kBronze.lit(0.1) : trim);
}

void card(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Box box = layer.box;
    const Color color = layer.color(kParchment);
    const Shape shape = roundedShape(box, std::min(4.5, box.shortSide() / 4));
    const Path face = shape(1);
    // The full shape in a dark tone goes first. The face on top is 1 smaller all round, which
    // leaves a dark edge.
    drawing.fill(shape(0), color.shaded(0.82));
    // Paper browns in the shade, where plain darkening would turn it olive.
    const Color low = color == kParchment ? color.mixed(kBronze, 0.2) : color.shaded(0.08);
    emboss(drawing, face, drawing.vertical(box, {{0, color.lit(0.05)}, {1, low}}), low, 1);
    drawing.clipped(face,
                    [&] { (color == kWood || color == kDarkWood ? drawGrain : drawStains)(drawing, box, color); });
    if (const auto trim = layer.words.takeOption("trim")) {
        drawRim(drawing, shape, box, Color::parse(*trim), 1.6);
    } else if (box.shortSide() >= 28) {
        drawing.stroke(shape(3.25), color.shaded(0.45).withAlpha(0.3), 0.5);
    }
}

void well(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Color color = layer.color(kDarkWood).shaded(0.15);
    const double side = layer.box.shortSide();
    const double radius = layer.words.takeFlag("round") ? side / 2 : std::min(4.0, side / 4);
    // The lip is a light strip along the bottom. The hollow is made shorter by it and moved up, so
    // it still meets the top of the box and uncovers 0.5 below. Wells under 8 units have none.
    const double lip = side < 8 ? 0 : 0.5;
    const Path hollow = Path::rectangle(layer.box.inset(0, lip / 2).moved(0, -lip / 2), radius);
    // The light's alpha follows that of the colour, so a translucent well does not get a solid
    // highlight.
    drawing.fill(Path::rectangle(layer.box, radius), color.lit(0.7).withAlpha(0.4 * color.a));
    drawing.fill(hollow, color);
    drawInnerShadow(drawing, hollow, color.shaded(0.7).withAlpha(0.55), std::min(3.5, side / 4));
    // The clip removes the outer half of the stroke, so 0.6 of its 1.2 shows, all of it inside.
    drawing.clipped(hollow, [&] { drawing.stroke(hollow, color.shaded(0.75), 1.2); });
}

void frame(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Box box = layer.box;
    const Color color = layer.color(kGold);
    const bool knots = layer.words.takeFlag("knots");
    const bool round = layer.words.takeFlag("round");
    const double width = layer.words.takeNumber("width", knots ? 6 : std::clamp(box.shortSide() / 22, 1.4, 3.5));
    const Shape shape = roundedShape(box, round ? box.shortSide() / 2 : 5);
    if (layer.words.takeFlag("glowing")) {
        constexpr int kSteps = 6;
        // The line lies 1.5 widths inside the box, so the widest stroke of the glow, at 3 widths,
        // just reaches the edge.
        const Path line = roundedShape(box.inset(width * 1.5), round ? box.shortSide() / 2 : 4)(0);
        // The strokes share a centre, so their light adds up there: six layers at 0.2 cover about
        // 74 percent in the middle and a single one 20 percent at the outside.
        for (int step = 1; step <= kSteps; ++step)
            drawing.stroke(line, color.withAlpha(0.2), width * 3 * step / kSteps);
        return drawing.stroke(line, color.lit(0.75), width * 0.55);
    }
    drawRim(drawing, shape, box, color, width);
    // A round frame has no corners for the mounts, so there "knots" changes only the default
    // width.
    if (!knots || round) return;
    const double mount = std::min(width * 3.4, box.shortSide() / 3);
    braidRim(drawing, box.inset(outlineFor(box)), width, mount + 1, color);
    drawCornerMounts(drawing, box, mount, color);
}

void bubble(const Layer& layer) {
    static const std::map<std::string, Point> kTails{
        {"none", {0, 0}}, {"down", {0, 1}}, {"up", {0, -1}}, {"left", {-1, 0}}, {"right", {1, 0}}};
    Drawing& drawing = layer.drawing;
    const Color color = layer.color(kParchment);
    const std::string side = layer.words.takeOption("tail").value_or("none");
    if (!kTails.contains(side)) throw Mistake("a tail cannot point \"{}\"", side);

    const Point direction = kTails.at(side);
    const double length = std::min(7.0, layer.box.shortSide() / 4);
    const Box outer = layer.box.inset(1.8);
    // Gives up the tail's length on the side it points to, so body and tail together fill the
    // outer box. With an outer box of 100 by 40 and a tail of 7 pointing down, the body is 100 by
    // 33 and its centre moves up by 3.5.
    const Box body =
        Box::around(outer.center() - direction * length / 2.0, outer.size() - glm::abs(direction) * length);
    // The root lies 1 unit inside the body so that the two parts overlap, and the tail is 1 longer
    // to make up for it. The tip then lands on the edge of the outer box.
    const Point root = body.center() + direction * (body.size() / 2.0 - 1.0);
    // Swapping x and y gives the direction across the tail. For "none" it is zero, and the tail
    // shrinks to a point within the body.
    const Point spread = Point(direction.y, direction.x) * length * 0.9;
    const std::array parts{Path::rectangle(body, 4),
                           Path::polygon({root - spread, root + direction * (length + 1), root + spread})};
    const Paint paint = drawing.vertical(layer.box, {{0, color.lit(0.08)}, {1, color.shaded(0.08)}});
    // Each pass covers both parts before the next one starts. Drawing one part complete and then
    // the other would leave an outline across the joint. The inset of 1.8 above is half of this
    // stroke.
    for (const Path& part : parts) drawing.stroke(part, kInk, 3.6);
    for (const Path& part : parts) drawing.stroke(part, kBronze, 1.8);
    for (const Path& part : parts) drawing.fill(part, paint);
}

void line(const Layer& layer) {
    const Box box = layer.box;
    const Color color = layer.color(kBronze);
    const Color clear = color.withAlpha(0);
    const Point end = box.width >= box.height ? box.at(1, 0) : box.at(0, 1);
    const Paint paint = layer.drawing.linear(box.at(0, 0), end, {{0, clear}, {0.15, color}, {0.85, color}, {1, clear}});
    if (box.shortSide() < 5) return layer.drawing.fill(Path::rectangle(box), paint);

    const double margin = box.shortSide() / 2 - 0.5;
    layer.drawing.fill(Path::rectangle(box.inset(margin)), paint);
    layer.drawing.fill(Path::star(box.fitted({1, 1}), 4, 0.55), color);
}

void knots(const Layer& layer) {
    drawBraid(layer.drawing, layer.box, layer.color(kGold), kInk);
}

void fill(const Layer& layer) {
    const Box box = layer.box;
    const Color from = layer.color(kBlack);
    const auto toWord = layer.words.takeOption("to");
    // "clear" keeps the hue of the first colour and drops only its alpha, so the fade does not
    // pass through another tint.
    const Color to = !toWord ? from : *toWord == "clear" ? from.withAlpha(0) : Color::parse(*toWord);
    const Point end = layer.words.takeFlag("across") ? box.at(1, 0) : box.at(0, 1);
    // A radius is read only for a rectangle, so together with "round" it stays among the words.
    const Path path =
        layer.words.takeFlag("round") ? Path::ellipse(box) : Path::rectangle(box, layer.words.takeNumber("radius", 0));
    layer.drawing.fill(path, toWord ? layer.drawing.linear(box.at(0, 0), end, {{0, from}, {1, to}}) : Paint(from));
}

}  // namespace

Styles surfaceStyles() {
    return {{"panel", panel},   {"card", card}, {"well", well},   {"frame", frame},
            {"bubble", bubble}, {"line", line}, {"knots", knots}, {"fill", fill}};
}

}  // namespace baker
