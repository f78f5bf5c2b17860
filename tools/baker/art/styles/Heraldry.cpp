// What carries a title or a rank: plates, badges, ribbons and flags.
#include "baker/art/Brushes.h"
#include "baker/art/styles/Style.h"

namespace baker {
namespace {

using namespace colors;

// Returns an outline that can be asked for at several insets, so the face and the rim of a plate
// come from the same curve. The box is captured by value, because the function is called after
// this one has returned. The ends slope, so the inset is 1.3 times larger sideways to keep the
// border about even.
Shape pointedShape(Box box) {
    return [=](double inset) {
        const Box b = box.inset(inset * 1.3, inset);
        // The length of each pointed end as a fraction of the width. A box of 200 by 40 gives
        // min(18, 50) / 200 = 0.09. The cap of a quarter of the width leaves at least half of a
        // short plate flat.
        const double point = std::min(b.height * 0.45, b.width / 4) / b.width;
        return Path()
            .moveTo(b.at(point, 0))
            .lineTo(b.at(1 - point, 0))
            .curveTo(b.at(1 - point * 0.75, 0.36), b.at(1, 0.5))
            .curveTo(b.at(1 - point * 0.75, 0.64), b.at(1 - point, 1))
            .lineTo(b.at(point, 1))
            .curveTo(b.at(point * 0.75, 0.64), b.at(0, 0.5))
            .curveTo(b.at(point * 0.75, 0.36), b.at(point, 0))
            .close();
    };
}

void plate(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Box box = layer.box;
    const Color color = layer.color(kDarkWood);
    const Color trim = layer.color("trim", kGold.shaded(0.08));
    const Shape shape = pointedShape(box);
    // A height of 32 gives a rim of 2. Heights below 16 stay at 1, and those above 38.4 stay at
    // 2.4.
    const double rim = std::clamp(box.height / 16, 1.0, 2.4);

    const Path face = shape(rim);
    drawing.fill(face, softlyLit(drawing, box, color));
    drawing.clipped(face, [&] { drawGrain(drawing, box, color); });
    drawInnerShadow(drawing, face, kInk.withAlpha(0.5), rim * 2.5);
    drawRim(drawing, shape, box, trim, rim);
    // Studs need a height of at least 18 and a width of at least three heights, so 60 by 20 just
    // passes.
    if (box.height < 18 || box.width < box.height * 3) return;
    for (const double side : {0.0, 1.0}) {
        // The sideways inset sets how far the studs stand from the tips. On a plate of 120 by 20
        // their centres lie 11.2 from either end and each is 5.2 across.
        const Box stud = Box::around(box.inset(box.height * 0.56, 0).at(side, 0.5), Point(box.height * 0.26));
        drawing.inked(Path::star(stud, 4, 0.55), metal(drawing, stud, trim), 0.6);
    }
}

// Two control points lie just outside the box, at 1.02 and -0.02, but the curve itself stays
// within it.
Path shieldOutline(Box box) {
    return Path()
        .moveTo(box.at(0.5, 0))
        .curveTo(box.at(0.74, 0.12), box.at(0.98, 0.1))
        .curveTo(box.at(1.02, 0.55), box.at(0.88, 0.82), box.at(0.5, 1))
        .curveTo(box.at(0.12, 0.82), box.at(-0.02, 0.55), box.at(0.02, 0.1))
        .curveTo(box.at(0.26, 0.12), box.at(0.5, 0))
        .close();
}

// The flags are tried in order and the first one found decides, so with both "shield" and "hex"
// the result is a shield and "hex" stays untaken. Without a flag the corner radius is half the
// shorter side, which makes a circle of a square box and a pill of a longer one.
Shape badgeShape(const Layer& layer) {
    const Box box = layer.box;
    if (layer.words.takeFlag("shield"))
        return [=](double inset) { return shieldOutline(box.inset(inset, inset * 1.15)); };
    if (layer.words.takeFlag("diamond")) {
        return [=](double inset) {
            // In a square box the edges run at 45 degrees, so a corner must move by the root of
            // two for its edges to move by one. An inset of 2 shifts the corners by 2.82 and the
            // edges by about 2.
            return Path::polygon(box.inset(inset * 1.41), {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}});
        };
    }
    if (layer.words.takeFlag("hex")) {
        return [=](double inset) {
            return Path::polygon(box.inset(inset, inset * 1.15),
                                 {{0.5, 0}, {1, 0.25}, {1, 0.75}, {0.5, 1}, {0, 0.75}, {0, 0.25}});
        };
    }
    if (layer.words.takeFlag("seal")) return [=](double inset) { return Path::star(box.inset(inset * 1.2), 14, 0.85); };
    return roundedShape(box, box.shortSide() / 2);
}

void badge(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Box box = layer.box;
    const Color color = layer.color(kRed);
    // Only these exact colours count as metal. They get a lighter tone of themselves as trim where
    // other badges get gold, unless the layer names a trim.
    const bool isMetal = color == kBronze || color == kSteel || color == kIron || color == Color::parse("silver");
    const Color trim = layer.color("trim", isMetal ? color.lit(0.15) : kGold);
    const Shape shape = badgeShape(layer);
    const double rim = std::clamp(box.shortSide() / 15, 0.7, 4.0);

    const Path face = shape(rim);
    drawing.fill(face, drawing.vertical(box, {{0, color.lit(0.25)}, {1, color.shaded(0.35)}}));
    drawing.clipped(face, [&] {
        // A gloss over the upper part. At a height of 100 the ellipse spans -52 to 48, and it is
        // wider than the box, so the clip to the face is needed.
        drawing.fill(Path::ellipse(box.inset(-box.width * 0.2, 0).moved(0, -box.height * 0.52)),
                     kWhite.withAlpha(0.13));
    });
    drawInnerShadow(drawing, face, color.shaded(0.7).withAlpha(0.5), rim * 2.2);
    drawRim(drawing, shape, box, trim, rim);
}

// Paints from back to front: the tails, their dark folds, then the band that covers their inner
// ends, and last its shading and trim.
void ribbon(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Color color = layer.color(kRed);
    const Color trim = layer.color("trim", kGold);
    const double outline = outlineFor(layer.box);
    const Box box = layer.box.inset(outline);
    const double tail = std::min(box.height * 0.95, box.width / 5) / box.width;

    for (const bool right : {false, true}) {
        // Measures x in tail lengths from the outer end and mirrors it for the right side, so one
        // set of corners serves both tails.
        const auto at = [&](double x, double y) { return box.at(right ? 1 - x * tail : x * tail, y); };
        drawing.inked(Path::polygon({at(0, 0.26), at(1.2, 0.26), at(1.2, 1), at(0, 1), at(0.34, 0.63)}),
                      softlyLit(drawing, box, color.shaded(0.25)), outline);
        drawing.inked(Path::polygon({at(0.72, 0.8), at(1.2, 0.8), at(1.2, 1)}), color.shaded(0.65), outline * 0.6);
    }
    // The band starts 0.72 of a tail in, while the tails reach 1.2, so they overlap beneath it and
    // leave no gap. It ends at 0.8 of the height, which keeps the folds visible below it.
    const Box band{box.at(tail * 0.72, 0).x, box.y, box.width * (1 - tail * 1.44), box.height * 0.8};
    const Path cloth = Path::rectangle(band, 1);
    drawing.inked(cloth, drawing.vertical(band, {{0, color.lit(0.22)}, {1, color.shaded(0.18)}}), outline);
    const Color fold = color.shaded(0.6);
    drawing.fill(cloth, drawing.linear(band.at(0, 0), band.at(1, 0),
                                       {{0, fold.withAlpha(0.5)},
                                        {0.12, fold.withAlpha(0)},
                                        {0.88, fold.withAlpha(0)},
                                        {1, fold.withAlpha(0.5)}}));
    for (const double y : {0.11, 0.89}) {
        drawing.fill(Path::rectangle(Box::around(band.at(0.5, y), {band.width, band.height * 0.045})), trim);
    }
}

void flag(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    const Color color = layer.color(kRed);
    const Color trim = layer.color("trim", kGold);
    const double outline = outlineFor(layer.box);
    const Box box = layer.box.inset(outline);
    const auto pennant = [](Box b) {
        // The point is 0.35 of the width deep, but at most 0.3 of the height. A cloth of 40 by 100
        // has its shoulders at 0.86, a square one at 0.7.
        const double shoulder = 1 - std::min(0.3, b.width * 0.35 / b.height);
        return Path::polygon(b, {{0, 0}, {1, 0}, {1, shoulder}, {0.5, 1}, {0, shoulder}});
    };
    // The cloth is narrower than the rod, which therefore sticks out on both sides. The rod is
    // drawn last to cover the cloth's top edge.
    const Box cloth = box.inset(box.width * 0.07, 0);
    drawing.inked(pennant(cloth),
                  drawing.vertical(box, {{0, color.shaded(0.3)}, {0.25, color.lit(0.15)}, {1, color.shaded(0.2)}}),
                  outline);
    drawing.stroke(pennant(cloth.inset(box.shortSide() * 0.08)), trim, box.shortSide() * 0.035);
    const Box rod{box.x, box.y, box.width, std::clamp(box.height * 0.09, 1.2, 5.0)};
    drawing.inked(Path::rectangle(rod, rod.height / 2), metal(drawing, rod, kBronze), outline * 0.8);
}

}  // namespace

Styles heraldryStyles() {
    return {{"plate", plate}, {"badge", badge}, {"ribbon", ribbon}, {"flag", flag}};
}

}  // namespace baker
