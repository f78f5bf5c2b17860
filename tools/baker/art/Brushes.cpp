/*
 * Paints the materials and ornaments that larger drawings are made of: metal rims, wood, masonry,
 * stained paper, rivets, braids and corner mounts. Shapes are functions from an inset to a path,
 * so a rim can ask for the same outline at several depths. Irregular textures take their numbers
 * from a Scatter seeded by the box, and most pieces get their colors by lightening or darkening
 * one base color. Light comes from above throughout, with y pointing down.
 */
#include "baker/art/Brushes.h"

#include "baker/source/Scatter.h"

namespace baker {
namespace {

using namespace colors;

// A target rather than an exact height: the planks are stretched or squeezed to fill their box
// evenly.
constexpr double kPlankHeight = 21;
constexpr double kCourseHeight = 17;

Scatter scatterFor(Box box) {
    // The seed depends only on the box, so the same box gets the same texture in each bake. A box
    // of 100 × 20 at y = 5 gives 3100 + 140 + 5 = 3245. The x is not part of it, so boxes that
    // differ only in x share a pattern.
    return Scatter(static_cast<uint32_t>(std::lround(box.width * 31 + box.height * 7 + box.y)));
}

// A long thin leaf, as a brush leaves when it is set down and lifted.
Path streak(Point start, double length, double thickness, double sway) {
    const Point end = start + Point(length, 0);
    const Point first = start + Point(length * 0.35, sway);
    const Point second = start + Point(length * 0.65, -sway);
    const Point belly(0, thickness);
    // The way back uses the same control points lowered by the thickness, while both tips stay
    // shared. The leaf is therefore pointed at its ends and about three quarters of the thickness
    // at its middle.
    return Path().moveTo(start).curveTo(first, second, end).curveTo(second + belly, first + belly, start);
}

void drawWoodKnot(Drawing& drawing, Point center, Color wood) {
    drawing.stroke(Path::ellipse(Box::around(center, {13, 5})), wood.shaded(0.45).withAlpha(0.3), 0.6);
    drawing.fill(Path::ellipse(Box::around(center, {6, 2.2})), wood.shaded(0.5).withAlpha(0.45));
}

void drawHorizontalBraid(Drawing& drawing, Box box, Color strand, Color gap) {
    const double width = box.height * 0.24;
    const double edged = width * 1.9;
    // The end loops have a radius of half the run's height. With half the edged stroke added they
    // reach exactly half the box's height past the run, so the braid just fits its box.
    const Box run = box.inset(box.height / 2, edged / 2);
    // Crossings are about as long as the braid is high. A box of 230 × 20 leaves a run of 210, and
    // 210 / 21 gives 10 crossings; a very short box still gets one.
    const int crossings = std::max(1, static_cast<int>(std::lround(run.width / (box.height * 1.05))));
    const Point radii(run.height / 2);

    Path under = Path().moveTo(run.at(0, 1)).arcTo(radii, run.at(0, 0)).moveTo(run.at(1, 0)).arcTo(radii, run.at(1, 1));
    Path over;
    for (int i = 0; i < crossings; ++i) {
        const Box step{run.x + run.width * i / crossings, run.y, run.width / crossings, run.height};
        // In each step one strand falls and the other rises. The falling one ends at the bottom,
        // where the next rising one begins, so the strands change places at every crossing.
        under.moveTo(step.at(0, 0)).curveTo(step.at(0.5, 0), step.at(0.5, 1), step.at(1, 1));
        over.moveTo(step.at(0, 1)).curveTo(step.at(0.5, 1), step.at(0.5, 0), step.at(1, 0));
    }
    const Paint paint = drawing.vertical(box, {{0, strand.lit(0.35)}, {1, strand.shaded(0.2)}});
    // The order makes the weave: the lower strand is finished first, then the upper one's wide gap
    // stroke cuts through it before its own color is laid on.
    drawing.stroke(under, gap, edged);
    drawing.stroke(under, paint, width);
    // Flat ends, or the upper strand's edge would cut the lower one where they join.
    drawing.markup(
        fmt::format("<path d='{}' fill='none' stroke='{}' stroke-width='{}'/>", over.data(), gap.css(), edged));
    drawing.stroke(over, paint, width);
}

// Three arcs that weave through each other, one loop pointing along `degrees`.
void drawTrefoil(Drawing& drawing, Point center, double radius, double degrees, Color color) {
    Path knot;
    knot.moveTo(center + heading(degrees) * radius);
    for (int loop = 1; loop <= 3; ++loop) {
        // Three turns of 120 degrees lead back to the starting point. The points are 1.73 radii
        // apart, so an arc needs at least 0.866 of the radius to span them; 0.9 stays just above
        // that.
        knot.arcTo(Point(radius * 0.9), center + heading(degrees - 120 * loop) * radius);
    }
    drawing.stroke(knot, color, radius * 0.2);
}

}  // namespace

Shape roundedShape(Box box, double radius) {
    // Reducing the radius by the inset keeps nested outlines evenly spaced. It never drops below a
    // quarter: a radius of 8 gives 5 at inset 3, but 2 at inset 7.
    return [=](double inset) { return Path::rectangle(box.inset(inset), std::max(radius - inset, radius / 4)); };
}

Shape chamferedShape(Box box, double cut) {
    // Moving a 45 degree cut inwards by the same distance as the sides shortens it by 2 − √2,
    // about 0.58, for each point of inset.
    return [=](double inset) { return Path::chamfered(box.inset(inset), cut - inset * 0.58); };
}

double outlineFor(Box box) {
    return box.shortSide() < 14 ? 0.7 : box.shortSide() < 70 ? 1.0 : 1.5;
}

Paint metal(Drawing& drawing, Box box, Color color) {
    // The two middle stops lie close together, so the brightness drops quickly there and the
    // surface looks ridged rather than evenly shaded.
    return drawing.vertical(
        box, {{0, color.lit(0.4)}, {0.42, color.lit(0.08)}, {0.58, color.shaded(0.06)}, {1, color.shaded(0.26)}});
}

Paint softlyLit(Drawing& drawing, Box box, Color color) {
    return drawing.vertical(box, {{0, color.lit(0.12)}, {1, color.shaded(0.14)}});
}

void emboss(Drawing& drawing, const Path& path, const Paint& paint, Color color, double depth) {
    drawing.fill(path, paint);
    // Reaches beyond the drawing so that the shifted copies below still cover it to the edge.
    const Path everything = Path::rectangle(drawing.bounds().inset(-4 * depth));
    const auto edge = [&](double offset, Color tone) {
        drawing.transformed(fmt::format("translate({} {})", offset * 0.35, offset),
                            [&] { drawing.fill(everything + path, tone); });
    };
    drawing.clipped(path, [&] {
        edge(-depth, color.shaded(0.5).withAlpha(0.7));
        edge(depth, color.lit(0.65).withAlpha(0.75));
    });
}

double drawRim(Drawing& drawing, const Shape& shape, Box box, Color color, double width) {
    const double outline = outlineFor(box);
    // Outer ink, metal and a thinner inner ink line add up to the inset at which the content may
    // begin, which is returned. With an outline of 1 and a width of 4 that is 5.6; the ink itself
    // runs 0.3 further so that no gap shows beside the content.
    const double inner = outline + width + outline * 0.6;
    drawing.fill(shape(0) + shape(inner + 0.3), kInk);
    emboss(drawing, shape(outline) + shape(outline + width), metal(drawing, box, color), color,
           std::min(0.9, width * 0.3));
    return inner;
}

void drawInnerShadow(Drawing& drawing, const Path& path, Color color, double depth) {
    constexpr int kSteps = 5;
    // The clip stays outside the shift, so the shape's edge holds still while the shadow moves
    // down and falls more heavily at the top.
    drawing.clipped(path, [&] {
        drawing.transformed(fmt::format("translate(0 {})", depth * 0.2), [&] {
            for (int step = 1; step <= kSteps; ++step) {
                // Only the inner half of a stroke survives the clip. For a depth of 5 the strokes
                // reach 1, 2, 3, 4 and 5 inwards; all overlap at the edge and only the last
                // reaches the full depth, which gives the fade.
                drawing.stroke(path, color.withAlpha(color.a / kSteps), 2 * depth * step / kSteps);
            }
        });
    });
}

void drawGrain(Drawing& drawing, Box box, Color wood) {
    Scatter scatter = scatterFor(box);
    Path dark;
    Path light;
    // One streak for every 170 square points, with 40 added to the width for those that begin left
    // of the box. A plank of 200 × 21 gets 29.
    const int count = static_cast<int>((box.width + 40) * box.height / 170);
    for (int i = 0; i < count; ++i) {
        // The numbers come from one running sequence, so adding, removing or reordering a draw
        // changes the rest of the texture.
        const double length = scatter.between(18, 70);
        const double x = scatter.between(box.x - length * 0.7, box.right());
        const double y = scatter.between(box.y + 1, box.bottom() - 1);
        const double thickness = scatter.between(0.6, 1.5);
        (i % 3 == 2 ? light : dark) += streak({x, y}, length, thickness, scatter.between(-2, 2));
    }
    drawing.fill(dark, wood.shaded(0.5).withAlpha(0.26));
    drawing.fill(light, wood.lit(0.45).withAlpha(0.2));
}

void drawPlanks(Drawing& drawing, Box box, Color wood) {
    Scatter scatter = scatterFor(box);
    // A height of 50 gives two planks of 25, and a box lower than half a plank still gets one.
    const int count = std::max(1, static_cast<int>(std::lround(box.height / kPlankHeight)));
    for (int i = 0; i < count; ++i) {
        const Box plank{box.x, box.y + box.height * i / count, box.width, box.height / count};
        const Color tone = wood.shaded(scatter.between(0, 0.13));
        drawing.fill(Path::rectangle(plank), drawing.vertical(plank, {{0, tone.lit(0.05)}, {1, tone.shaded(0.07)}}));
        drawGrain(drawing, plank, tone);
        // Drawn into a variable first because C++ does not fix the order in which arguments are
        // evaluated. Values outside 0 to 1 put the knot's center beyond the plank, so many planks
        // show none.
        const double along = scatter.between(-0.6, 1.6);
        drawWoodKnot(drawing, plank.at(along, scatter.between(0.3, 0.7)), tone);
        // The seam straddles the plank's upper edge and so covers the end of the plank above,
        // which is already painted.
        drawing.fill(Path::rectangle({plank.x, plank.y - 0.5, plank.width, 1}), wood.shaded(0.7).withAlpha(0.6));
        drawing.fill(Path::rectangle({plank.x, plank.y + 0.5, plank.width, 0.5}), wood.lit(0.5).withAlpha(0.25));
    }
}

void drawMasonry(Drawing& drawing, Box box, Color stone) {
    Scatter scatter = scatterFor(box);
    // This dark ground stays visible between the blocks as mortar.
    drawing.fill(Path::rectangle(box), stone.shaded(0.55));
    for (double y = box.y; y < box.bottom(); y += kCourseHeight) {
        // Each course starts up to 24 points left of the box, so that the upright joints do not
        // line up from one course to the next.
        for (double x = box.x - scatter.between(0, 24); x < box.right();) {
            const Box block = Box{x, y, scatter.between(24, 44), kCourseHeight}.inset(0.5);
            const Color tone = stone.shaded(scatter.between(0.08, 0.28));
            drawing.fill(Path::rectangle(block, 2), tone.lit(0.22));
            // The face starts one point below the lighter block beneath it but ends level with it,
            // which leaves a lit upper edge.
            drawing.fill(Path::rectangle(block.inset(0, 0.5).moved(0, 0.5), 2), tone);
            // Adding the 0.5 back undoes the inset, so the next block begins exactly where this
            // one's full width ended.
            x = block.right() + 0.5;
        }
    }
}

void drawStains(Drawing& drawing, Box box, Color paper) {
    Scatter scatter = scatterFor(box);
    const Color stain = paper.mixed(kBronze, 0.7).shaded(0.1);
    const int count = 2 + static_cast<int>(box.width * box.height / 5000);
    Path fibres;
    for (int i = 0; i < count * 8; ++i) {
        const double across = scatter.between(0, 1);
        const Point place = box.at(across, scatter.between(0, 1));
        const double size = scatter.between(30, 80);
        fibres += streak(place, size / 6, 0.6, 0.8);
        // Every pass adds a fibre, but only the first ones add a blot as well: paper of 200 × 100
        // gets 6 blots and 48 fibres.
        if (i >= count) continue;
        const Box blot = Box::around(place, {size * 1.4, size});
        drawing.fill(Path::ellipse(blot), drawing.radial(blot, {{0, stain.withAlpha(0.12)}, {1, stain.withAlpha(0)}}));
    }
    drawing.fill(fibres, stain.withAlpha(0.16));
}

void drawRivet(Drawing& drawing, Point center, double radius, Color color) {
    drawing.fill(Path::circle(center + Point(0, radius * 0.2), radius * 1.4), kInk.withAlpha(0.85));
    drawing.fill(Path::circle(center, radius), color.shaded(0.12));
    drawing.fill(Path::circle(center - Point(0.2, 0.3) * radius, radius * 0.5), color.lit(0.7));
}

void drawBraid(Drawing& drawing, Box box, Color strand, Color gap) {
    if (box.width >= box.height) return drawHorizontalBraid(drawing, box, strand, gap);
    const Point center = box.center();
    // An upright braid is drawn lying down with its sides swapped, then turned about the shared
    // center: 10 × 80 is drawn as 80 × 10.
    drawing.transformed(fmt::format("rotate(-90 {} {})", center.x, center.y), [&] {
        drawHorizontalBraid(drawing, Box::around(center, {box.height, box.width}), strand, gap);
    });
}

void drawCornerMounts(Drawing& drawing, Box box, double size, Color color) {
    const double outline = size < 14 ? 0.8 : 1.1;
    for (const Point corner : {Point(0, 0), Point(1, 0), Point(0, 1), Point(1, 1)}) {
        const Point origin = box.inset(outline).at(corner.x, corner.y);
        // The signs point from the corner into the box: the right upper corner gives (-size,
        // size). The one outline below, written in fractions of the size, is mirrored into all
        // four corners this way.
        const Point inward = (1.0 - 2.0 * corner) * size;
        const auto at = [&](double x, double y) { return origin + inward * Point(x, y); };

        Path mount;
        mount.moveTo(at(0.12, 0)).lineTo(at(0.86, 0)).lineTo(at(1.04, 0.17)).lineTo(at(0.86, 0.34));
        mount.curveTo(at(0.6, 0.3), at(0.6, 0.6)).curveTo(at(0.3, 0.6), at(0.34, 0.86));
        mount.lineTo(at(0.17, 1.04)).lineTo(at(0, 0.86)).lineTo(at(0, 0.12)).close();
        // Half of this stroke is covered by the mount painted next, so the visible ink is one
        // outline wide, which the inset of the origin leaves room for.
        drawing.stroke(mount, kInk, outline * 2);
        emboss(drawing, mount, metal(drawing, Box::around(at(0.5, 0.5), Point(size)), color), color, size * 0.04);

        // Below 14 points the knot and its two small rivets give way to a single rivet.
        if (size < 14) {
            drawRivet(drawing, at(0.28, 0.28), size * 0.1, color);
            continue;
        }
        // Headings count clockwise from straight up, hence the swapped arguments and the minus
        // sign. In the left upper corner this gives 135 degrees, down and to the right.
        const double towardsMiddle = glm::degrees(std::atan2(inward.x, -inward.y));
        drawTrefoil(drawing, at(0.29, 0.29), size * 0.25, towardsMiddle, color.shaded(0.62));
        drawRivet(drawing, at(0.8, 0.17), size * 0.05, color);
        drawRivet(drawing, at(0.17, 0.8), size * 0.05, color);
    }
}

}  // namespace baker
