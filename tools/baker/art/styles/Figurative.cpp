// Shapes that come from elsewhere: icons, lettering and SVG files.
#include "baker/art/Brushes.h"
#include "baker/art/Studio.h"
#include "baker/art/styles/Style.h"
#include "baker/source/Problems.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

using namespace colors;

std::string unquoted(std::string_view word) {
    // Removes every single quote, not just the outer pair, so lettering cannot contain an
    // apostrophe.
    return replaceAll(word, "'", "");
}

void icon(const Layer& layer) {
    Drawing& drawing = layer.drawing;
    // Defined once because the passes below repeat the same shapes up to three times.
    const std::string shapes = drawing.define(layer.studio.icons().shapes(layer.words.takeFirst("the icon's name")));
    const Color color = layer.color(kParchment);
    const bool flat = layer.words.takeFlag("flat");

    const double outline = flat ? 0 : std::clamp(layer.box.shortSide() / 26, 0.6, 2.0);
    const Box box = layer.box.inset(outline * 0.7).fitted({1, 1});
    // A box 64 wide gives a unit of 0.125. Strokes and shifts inside the scaled group are divided
    // by it, so they come out in the drawing's own points. The stroke is doubled because half of
    // its width falls inside the shape.
    const double unit = box.width / IconSet::kSide;
    const auto pass = [&](const Paint& paint, double drop, double spread) {
        drawing.grouped(fmt::format("fill='{0}' stroke='{0}' stroke-width='{1}' stroke-linejoin='round' "
                                    "transform='translate(0 {2})'",
                                    paint.css, 2 * spread / unit, drop / unit),
                        [&] { drawing.markup(shapes); });
    };
    drawing.transformed(fmt::format("translate({} {}) scale({})", box.x, box.y, unit), [&] {
        if (flat) return pass(color, 0, 0);
        // The order makes the relief: ink spreads out at the back, a light copy sits slightly
        // higher, and the metal face covers all of that copy but a thin upper edge.
        pass(kInk, outline * 0.15, outline);
        pass(color.lit(0.75), -outline * 0.2, 0);
        pass(metal(drawing, {0, 0, IconSet::kSide, IconSet::kSide}, color), outline * 0.1, 0);
    });
}

// Glyphs may overlap themselves, which the even-odd rule of Drawing::fill would show as holes.
void drawLetters(Drawing& drawing, const Path& letters, Box box, Color color, double outline) {
    // Stroked before the fill so that the inner half disappears under the letters. The outer half
    // is 1.25 times the outline, the margin that text leaves around its ink.
    if (outline > 0) drawing.stroke(letters, kInk, outline * 2.5);
    const Paint paint = outline > 0
                            ? drawing.vertical(box, {{0.1, color.lit(0.55)}, {0.5, color}, {1, color.shaded(0.16)}})
                            : Paint(color);
    // SVG's default nonzero rule applies to this path. The stroke in the same paint thickens the
    // letters by 1.5 percent of the box height on each side.
    drawing.markup(fmt::format("<path d='{0}' fill='{1}' stroke='{1}' stroke-width='{2}' stroke-linejoin='round'/>",
                               letters.data(), paint.css, box.height * 0.03));
}

double takeLetterOutline(const Layer& layer) {
    return layer.words.takeFlag("flat") ? 0 : std::clamp(layer.box.height / 15, 0.7, 2.6);
}

void text(const Layer& layer) {
    const Typeface& typeface = layer.studio.typeface();
    const std::string words = unquoted(layer.words.takeFirst("the text"));
    const double outline = takeLetterOutline(layer);
    const Box ink = typeface.measure(words);
    // The box takes the proportions of the ink, so a single scale fits both directions.
    const Box box = layer.box.inset(outline * 1.25 + 0.2).fitted(ink.size());
    const double size = box.width / ink.width;
    // Moves the baseline's start so that the ink, not the pen, meets the box's corner. Ink from
    // (0.05, -0.7) at size 20 starts 1 left of the box and 14 below its top.
    drawLetters(layer.drawing, typeface.outline(words, box.at(0, 0) - ink.at(0, 0) * size, Point(size)), box,
                layer.color(kGold), outline);
}

void digits(const Layer& layer) {
    const Typeface& typeface = layer.studio.typeface();
    const auto given = layer.words.takeOption("chars");
    const std::string cells = given ? unquoted(*given) : ".,0123456789";
    if (cells.empty()) throw Mistake("there are no characters");
    const double outline = takeLetterOutline(layer);

    // All share the size at which a nought fills its cell, narrowed if need be and with room below for a comma.
    const Box nought = typeface.measure("0");
    // One equal cell for each character: the default twelve make cells 10 wide in a layer of 120.
    const Box first{layer.box.x, layer.box.y, layer.box.width / cells.size(), layer.box.height};
    const Box room = first.inset(outline * 1.1 + 0.35, std::max(outline * 1.25 + 0.3, first.height * 0.14));
    Point size = room.size() / nought.size();
    // Both limits read the size from before this line. A size of (20, 10) becomes (11, 10), and
    // (10, 20) becomes (10, 13.5), so digits are never stretched far either way.
    size = {std::min(size.x, size.y * 1.1), std::min(size.y, size.x * 1.35)};
    const double baseline = room.center().y - nought.center().y * size.y;

    Path letters;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string glyph(1, cells[i]);
        const Box ink = typeface.measure(glyph);
        // Only the width gives way for a wide character; height and baseline stay common to all.
        // The ink, not the advance, is then centred in its cell.
        const double width = std::min(size.x, room.width * 1.08 / ink.width);
        const double x = room.center().x + first.width * i - ink.center().x * width;
        letters += typeface.outline(glyph, {x, baseline}, {width, size.y});
    }
    drawLetters(layer.drawing, letters, room, layer.color(kWhite), outline);
}

void svg(const Layer& layer) {
    const std::string name = layer.words.takeFirst("the drawing's name");
    std::map<std::string, std::string> values;
    // The studio has already taken common options such as inset, so the remaining words with "="
    // are values for the drawing.
    while (const auto word = layer.words.takeIf([](const std::string& w) { return w.find('=') != w.npos; })) {
        const auto parts = split(*word, "=");
        const auto color = Color::find(parts[1]);
        values[parts[0]] = color ? color->css() : parts[1];
        if (!color) continue;
        // One colour supplies three variables: with trim=gold the file can use $trim, $trim_light
        // and $trim_dark.
        values[parts[0] + "_light"] = color->lit(0.35).css();
        values[parts[0] + "_dark"] = color->shaded(0.35).css();
    }
    const Drawing picture = layer.studio.loadSvg(name, values);
    // Keeps the picture's proportions and centres it, unless the recipe asks to fill the box.
    layer.drawing.place(picture, layer.words.takeFlag("stretch") ? layer.box : layer.box.fitted(picture.size()));
}

}  // namespace

Styles figurativeStyles() {
    return {{"icon", icon}, {"text", text}, {"digits", digits}, {"svg", svg}};
}

}  // namespace baker
