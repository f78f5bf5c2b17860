/*
 * Reads strokes from text and paints a list of them as one part. Stroke::parse splits a text into
 * the words for the manner and the outline. paintStrokes then measures the strokes, sizes the
 * drawing to them and paints them in order, each according to its manner. Measuring has to allow
 * for the ink and widths that painting uses, so a change to one needs the other checked.
 */
#include "baker/figures/Strokes.h"

#include "baker/source/Text.h"

namespace baker {
namespace {

using namespace colors;
using Manner = Stroke::Manner;

constexpr double kToneStep = 0.26;
constexpr double kThinInk = 0.5;
constexpr double kRodInk = 0.8;

// A count of 3 with an offset of (10, 0) gives copies at (0, 0), (10, 0) and (20, 0). Without such
// a word there is one copy, in place, since a stroke with no copies would not be painted.
std::vector<Point> takeCopies(Words& manner) {
    const auto word = manner.takeIf([](const std::string& w) { return w.starts_with('x') && w.find('=') != w.npos; });
    if (!word) return {Point(0)};
    const auto sides = split(word->substr(1), "=");
    std::vector<Point> copies;
    for (double i = 0; i < std::max(1.0, toNumber(sides[0])); ++i) copies.push_back(toPair(sides[1]) * i);
    return copies;
}

double inkWidth(const Stroke& stroke) {
    switch (stroke.manner) {
        // The ink grows with the shape: a short side of 30 gets 1.2, while 48 or more stays at
        // 1.5.
        case Manner::Solid: return std::clamp(0.7 + stroke.outline.bounds.shortSide() / 60, 0.75, 1.5);
        case Manner::Inked: return kThinInk;
        case Manner::Rod: return kRodInk;
        default: return 0;
    }
}

// Needs at least one stroke, for the box is read unconditionally at the end.
Box boundsOf(const Strokes& strokes) {
    std::optional<Box> all;
    for (const Stroke& stroke : strokes) {
        if (stroke.onLastSolid && all) continue;
        const Box box = stroke.outline.bounds.inset(-inkWidth(stroke) - stroke.width / 2 - 0.3);
        for (const Point copy : stroke.copies) {
            const Box placed = box.moved(copy.x, copy.y);
            all = united(all.value_or(placed), placed);
        }
    }
    // Rounding the size up about the same centre gives the drawing whole dimensions and cuts
    // nothing off.
    return Box::around(all->center(), glm::ceil(all->size()));
}

void shifted(Drawing& drawing, Point offset, const std::function<void()>& content) {
    if (offset == Point(0)) return content();
    drawing.transformed(fmt::format("translate({:g} {:g})", offset.x, offset.y), content);
}

// Paints whatever the shape no longer covers once it is moved: a crescent along its far edge.
void paintCrescent(Drawing& drawing, const Outline& outline, Point offset, Color color) {
    // The margin must exceed the offset, so that the moved rectangle still covers the shape: for
    // (3, 4) it is 10 against a move of 5. The rectangle also spills outside the shape, so the
    // caller has to clip.
    const Path beyond = Path::rectangle(outline.bounds.inset(-2 * glm::length(offset))) + outline.path;
    shifted(drawing, offset, [&] { drawing.fill(beyond, color); });
}

void paintSolid(Drawing& drawing, const Stroke& stroke, const Palette& palette) {
    const Outline& outline = stroke.outline;
    const Color color = palette[stroke.color];
    const double depth = std::clamp(outline.bounds.shortSide() * 0.15, 0.5, 5.0);
    const Paint lit = drawing.vertical(
        outline.bounds,
        {{0, palette.veiled(color.shaded(0.1))}, {0.55, palette.veiled(color)}, {1, palette.veiled(color.lit(0.14))}});
    // Half of the doubled width lies inside the path and is covered by the fill that follows,
    // which leaves the ink outside.
    drawing.stroke(outline.path, palette.veiled(kInk), 2 * inkWidth(stroke));
    drawing.fill(outline.path, lit);
    drawing.clipped(outline.path, [&] {
        // With y pointing up, moving the shape down bares its upper edge for the light, and moving
        // it up and right bares the lower left for the shade.
        paintCrescent(drawing, outline, Point(-0.15, -0.4) * depth, palette.veiled(color.lit(0.5)).withAlpha(0.85));
        paintCrescent(drawing, outline, Point(0.6, 0.9) * depth, palette.veiled(color.shaded(0.36)).withAlpha(0.85));
    });
}

// Lays four strokes on top of each other, each narrower. At width 10 the main colour is 6.8 wide
// and moved by (1, 1), which keeps it within the darker 10 beneath.
void paintRod(Drawing& drawing, const Stroke& stroke, const Palette& palette) {
    const Path& path = stroke.outline.path;
    const Color color = palette[stroke.color];
    const double width = stroke.width;
    drawing.stroke(path, palette.veiled(kInk), width + 2 * kRodInk);
    drawing.stroke(path, palette.veiled(color.shaded(0.3)), width);
    shifted(drawing, Point(0.1, 0.1) * width, [&] { drawing.stroke(path, palette.veiled(color), width * 0.68); });
    shifted(drawing, Point(0.17, 0.2) * width,
            [&] { drawing.stroke(path, palette.veiled(color.lit(0.3)), width * 0.2); });
}

void paintOnce(Drawing& drawing, const Stroke& stroke, const Palette& palette) {
    const Path& path = stroke.outline.path;
    const Color color = palette.veiled(palette[stroke.color]);
    switch (stroke.manner) {
        case Manner::Solid: return paintSolid(drawing, stroke, palette);
        case Manner::Flat: return drawing.fill(path, color);
        case Manner::Inked: drawing.stroke(path, palette.veiled(kInk), 2 * kThinInk); return drawing.fill(path, color);
        case Manner::Line: return drawing.stroke(path, color, stroke.width);
        case Manner::Rod: return paintRod(drawing, stroke, palette);
        case Manner::Glow:
            return drawing.fill(path, drawing.radial(stroke.outline.bounds, {{0, color.withAlpha(0.9)},
                                                                             {0.45, color.withAlpha(0.4)},
                                                                             {1, color.withAlpha(0)}}));
    }
}

void paintStroke(Drawing& drawing, const Stroke& stroke, const Palette& palette) {
    const auto paintCopies = [&] {
        for (const Point copy : stroke.copies) shifted(drawing, copy, [&] { paintOnce(drawing, stroke, palette); });
    };
    if (stroke.alpha >= 1) return paintCopies();
    // One group holds all the copies, so that overlapping paint fades as a whole and does not show
    // through itself.
    drawing.grouped(fmt::format("opacity='{}'", stroke.alpha), paintCopies);
}

}  // namespace

Palette::Palette()
    : m_colors{
          {"skin", Color::rgb(0xf2b98c)},   {"hair", Color::rgb(0xc9772b)}, {"cloth", Color::rgb(0x3179c4)},
          {"metal", Color::rgb(0xa3b0bf)},  {"trim", Color::rgb(0xe0a63a)}, {"leather", Color::rgb(0x85532f)},
          {"timber", Color::rgb(0x96633a)}, {"rock", Color::rgb(0x8b8e96)}, {"hide", Color::rgb(0x7d8494)},
          {"belly", Color::rgb(0xe2d9c6)},  {"bone", Color::rgb(0xefe5c8)}, {"magic", Color::rgb(0x5fe0ff)},
          {"eye", Color::rgb(0x2f6fb0)},
      } {}

bool Palette::set(const std::string& role, const std::string& color) {
    if (!m_colors.contains(role)) return false;
    m_colors[role] = Color::parse(color);
    return true;
}

void Palette::take(Words& words) {
    if (const auto bare = words.takeIf([](const std::string& word) { return Color::find(word).has_value(); })) {
        set("magic", *bare);
    }
    // These come after the bare colour, so an explicit magic=colour wins over it.
    for (auto& [role, color] : m_colors) {
        if (const auto given = words.takeOption(role)) color = Color::parse(*given);
    }
}

Color Palette::operator[](std::string word) const {
    if (word.ends_with('+') || word.ends_with('-')) {
        // Signs are peeled off from the end, so "cloth++" is lit twice by 0.26.
        const Color plain = (*this)[word.substr(0, word.size() - 1)];
        return word.back() == '+' ? plain.lit(kToneStep) : plain.shaded(kToneStep);
    }
    const auto role = m_colors.find(word);
    return role != m_colors.end() ? role->second : Color::parse(word);
}

Stroke Stroke::parse(const std::string& text) {
    // The outline starts at the first of these capitals, so none may appear in the words before
    // it. Without one the outline is empty, and parsing it throws.
    const size_t shape = std::min(text.size(), text.find_first_of("MORS"));
    Words manner(words(text.substr(0, shape)));
    Stroke stroke{.color = manner.takeFirst("the colour"), .outline = Outline::parse(text.substr(shape))};
    stroke.onLastSolid = manner.takeFlag("on");
    // Later checks win: "on inked" is still clipped to the last solid shape, but gets ink.
    if (manner.takeFlag("flat") || stroke.onLastSolid) stroke.manner = Manner::Flat;
    if (manner.takeFlag("inked")) stroke.manner = Manner::Inked;
    if (manner.takeFlag("glow")) stroke.manner = Manner::Glow;
    for (const auto& [key, drawn] : {std::pair("line", Manner::Line), std::pair("rod", Manner::Rod)}) {
        if (const auto width = manner.takeOption(key)) {
            stroke.manner = drawn;
            stroke.width = toNumber(*width);
        }
    }
    stroke.alpha = manner.takeNumber("alpha", 1);
    stroke.copies = takeCopies(manner);
    manner.expectEnd();
    return stroke;
}

Part paintStrokes(const Strokes& strokes, const Palette& palette) {
    const Box bounds = boundsOf(strokes);
    Drawing drawing(bounds.size());
    // Flips y, which points up in the strokes, and brings the corner of the bounds to the origin:
    // with x from -5 to 5 and y from 0 to 20, (-5, 20) lands on (0, 0).
    drawing.transformed(fmt::format("matrix(1 0 0 -1 {:g} {:g})", -bounds.x, bounds.bottom()), [&] {
        const Stroke* lastSolid = nullptr;
        for (const Stroke& stroke : strokes) {
            const auto paint = [&] { paintStroke(drawing, stroke, palette); };
            stroke.onLastSolid&& lastSolid ? drawing.clipped(lastSolid->outline.path, paint) : paint();
            if (stroke.manner == Manner::Solid) lastSolid = &stroke;
        }
    });
    return {.drawing = std::move(drawing), .center = bounds.center()};
}

}  // namespace baker
