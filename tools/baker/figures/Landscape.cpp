/*
 * Paints landscapes from lines of text, one feature to a line, either as a still drawing or as
 * tiles on bones. Both ways go through drawLayers, which turns y upwards, gives each line its own
 * words, random numbers and palette, and picks the painter from kFeatures. A painter draws its
 * random numbers in sequence, so an extra draw in the middle changes everything that follows in
 * that line. Shapes are repeated or made periodic across the width, so that tiles join without a
 * seam.
 */
#include "baker/figures/Landscape.h"

#include <numbers>

#include "baker/source/Scatter.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

constexpr double kScreenHeight = 320;
constexpr double kHorizon = 100;
constexpr double kTileWidth = 768;  // counts are given for this width
constexpr double kDriftSeconds = 150;
constexpr auto kSky = "sky";
constexpr auto kDrift = "drift";  // clouds, which cross the sky

// The keys also serve as the list of layer names that a scenery recipe accepts.
const std::map<std::string, double> kLayerHeights{
    {kSky, kScreenHeight},     {kDrift, kScreenHeight}, {"far", kScreenHeight},
    {"middle", kScreenHeight}, {"ground", 160},         {"front", 60},
};

// One line of a layer being painted, with y up.
struct Feature {
    Drawing& drawing;
    Words& words;
    Scatter& scatter;
    const Wardrobe& wardrobe;
    // A copy for this line, so that the colours and veil that scatter applies do not reach the
    // lines after it.
    Palette palette;
    Color haze;

    double width() const { return drawing.size().x; }
    Color takeColor() { return palette[words.takeFirst("a colour")]; }
    int takeCount(double usual) {
        // Keeps the density the same at other widths: count=6 gives 3 on a width of 384. There is
        // at least one, however narrow the drawing.
        return std::max(1L, std::lround(words.takeNumber("count", usual) * width() / kTileWidth));
    }
    double within(Point range) { return scatter.between(range.x, range.y); }
    // Reaches one unit past both sides, so that no soft edge shows where tiles meet.
    Path band(double low, double high) const { return Path::rectangle({-1, low, width() + 2, high - low}); }
    Paint upwards(double low, double high, const std::vector<Stop>& stops) {
        return drawing.linear({0, low}, {0, high}, stops);
    }

    // Spreads things along the layer; one that reaches over an edge shows at the other edge too.
    void spread(int count, double reach, const std::function<std::function<void()>()>& prepare) {
        for (int i = 0; i < count; ++i) {
            // Each thing gets a cell of its own, which prevents large gaps: with 4 on a width of
            // 768, the second lands between 201.6 and 374.4.
            const double x = (i + scatter.between(0.05, 0.95)) * width() / count;
            // Called once for each thing, so that the random choices are made before the copies
            // are painted. Both halves of a thing cut by the edge then match.
            const auto paint = prepare();
            for (const double place : {x - width(), x, x + width()}) {
                // On a width of 768, a thing at 10 with a reach of 40 is painted at 10 and at 778,
                // while the copy at -758 is skipped.
                if (place + reach < 0 || place - reach > width()) continue;
                drawing.transformed(fmt::format("translate({:g} 0)", place), paint);
            }
        }
    }
};

// Three colours, from the horizon to the zenith.
void air(Feature& f) {
    // Braces evaluate their items from left to right, so the colours are taken in the order they
    // are written.
    const std::vector<Stop> stops{{0, f.takeColor()}, {0.45, f.takeColor()}, {1, f.takeColor()}};
    f.drawing.fill(f.band(-1, f.drawing.size().y + 1), f.upwards(kHorizon, kScreenHeight, stops));
}

void sun(Feature& f) {
    const Color color = f.takeColor();
    // Here x is a fraction of the width and y is a height: the default on a width of 768 is (384,
    // 240).
    const Point at = f.words.takePair("at").value_or(Point(0.5, 240)) * Point(f.width(), 1);
    const double radius = f.words.takeNumber("size", 40) / 2;
    const Box glow = Box::around(at, Point(radius * 14));
    f.drawing.fill(
        Path::ellipse(glow),
        f.drawing.radial(glow, {{0, color.withAlpha(0.75)}, {0.35, color.withAlpha(0.25)}, {1, color.withAlpha(0)}}));
    f.drawing.fill(Path::circle(at, radius * 1.4), color.withAlpha(0.25));
    f.drawing.fill(Path::circle(at, radius), color.lit(0.5));
}

void mist(Feature& f) {
    const Color color = f.takeColor();
    const Point y = f.words.takePair("y").value_or(Point(kHorizon, 160));
    f.drawing.fill(f.band(0, y.y), f.upwards(y.x, y.y, {{0, color}, {1, color.withAlpha(0)}}));
}

// A ragged line from a summit down to `foot`.
std::vector<Point> slope(Feature& f, Point summit, Point foot, double roughness) {
    constexpr int kSteps = 6;
    std::vector<Point> line{summit};
    for (double i = 1; i < kSteps; ++i) {
        // Moves the inner points sideways only. The summit and the foot stay exact, so that two
        // slopes from one summit meet there.
        line.push_back(glm::mix(summit, foot, i / kSteps) + Point(f.scatter.between(-roughness, roughness), 0));
    }
    line.push_back(foot);
    return line;
}

Path between(std::vector<Point> first, const std::vector<Point>& second) {
    // The second line is added backwards, so that the outline runs down one side and back up the
    // other without crossing itself.
    first.insert(first.end(), second.rbegin(), second.rend());
    return Path::polygon(first);
}

Path snowline(Feature& f, double height, double reach) {
    std::vector<Point> corners{{reach, height + 1}, {-reach, height + 1}};
    for (int i = 0; i * 9 < 2 * reach; ++i) {
        // Makes a zigzag with a corner every 9 units. At a height of 200 it swings around 166:
        // even corners lie 1 to 11 below that, odd ones 0.4 to 4.4 above.
        corners.emplace_back(i * 9 - reach, height * 0.83 - f.scatter.between(1, 11) * (i % 2 == 0 ? 1 : -0.4));
    }
    return Path::polygon(corners);
}

void peaks(Feature& f) {
    const Color color = f.takeColor();
    const auto cap = f.words.takeOption("cap");
    const Point heights = f.words.takePair("y").value_or(Point(170, 240));
    const double breadth = f.words.takeNumber("breadth", 1);
    f.spread(f.takeCount(5), heights.y * breadth * 1.2, [&]() -> std::function<void()> {
        const Point summit(0, f.within(heights));
        const double reach = summit.y * breadth;
        const auto left = slope(f, summit, {-reach, 0}, reach * 0.07);
        const Path whole = between(left, slope(f, summit, {reach, 0}, reach * 0.07));
        // Shares its left edge with the whole peak and ends just right of the summit's foot, so
        // the shade covers one flank and never sticks out on the left.
        const Path shaded = between(left, slope(f, summit, {reach * 0.1, 0}, reach * 0.1));
        const Path snow = snowline(f, summit.y, reach * 0.4);
        // Captures the shapes by value, because they are gone by the time spread calls this; f
        // outlives the whole spread.
        return [=, &f] {
            f.drawing.fill(whole, f.upwards(kHorizon * 0.8, summit.y, {{0, color.mixed(f.haze, 0.6)}, {1, color}}));
            // The snow is a wide strip that reaches above the summit, so it has to be clipped to
            // the peak.
            if (cap) f.drawing.clipped(whole, [&] { f.drawing.fill(snow, f.palette[*cap]); });
            const Color shade = color.shaded(0.45);
            f.drawing.fill(
                shaded, f.upwards(kHorizon * 0.8, summit.y, {{0, shade.withAlpha(0.05)}, {1, shade.withAlpha(0.42)}}));
        };
    });
}

// The land below a rolling line that swings between two heights, or the roof above it.
Path rolling(Feature& f, Point heights, int waves, double closingAt = -4) {
    const double phase = f.scatter.between(0, 6);
    const int steps = waves * 24;
    // These two corners close the shape outside the drawing: below it for land, above it for a
    // roof.
    std::vector<Point> corners{{f.width() + 8, closingAt}, {-8, closingAt}};
    for (double i = -1; i <= steps + 1; ++i) {
        const double angle = i / steps * 2 * std::numbers::pi;
        const double swing =
            0.65 * std::sin(angle * waves + phase) + 0.35 * std::sin(angle * (2 * waves + 1) + 3 * phase);
        corners.emplace_back(f.width() * i / steps, std::lerp(heights.x, heights.y, 0.5 + swing / 2));
    }
    return Path::polygon(corners);
}

void hills(Feature& f) {
    constexpr double kShadeDepth = 45;
    const Color color = f.takeColor();
    const Point heights = f.words.takePair("y").value_or(Point(110, 140));
    const Path land = rolling(f, heights, f.takeCount(3));
    // The strokes come before the fill, which hides their inner halves: of 3.6 about 1.8 is left,
    // and the lighter stroke covers half of that.
    if (f.words.takeFlag("inked")) f.drawing.stroke(land, color.shaded(0.6), 3.6);
    f.drawing.stroke(land, color.lit(0.22), 1.8);
    f.drawing.fill(land, f.upwards(heights.x - kShadeDepth, heights.y, {{0, color.shaded(0.2)}, {1, color}}));
}

void roof(Feature& f) {
    const Color color = f.takeColor();
    const Point tips = f.words.takePair("y").value_or(Point(230, 280));
    // A drawing taller than the screen is still filled to its top.
    const double top = std::max(kScreenHeight, f.drawing.size().y) + 4;
    f.spread(f.takeCount(16), 30, [&]() -> std::function<void()> {
        const Point tip(0, f.within(tips));
        // A longer tip is also wider at its root: one that hangs down to 230 gets 90 * 0.2 + 4 =
        // 22 on each side.
        const double half = (kScreenHeight - tip.y) * 0.2 + 4;
        const auto right = slope(f, tip, {half, kScreenHeight}, 2);
        const Path whole = between(slope(f, tip, {-half, kScreenHeight}, 2), right);
        const Path lit = between(slope(f, tip, {half * 0.3, kScreenHeight}, 2), right);
        return [=, &f] {
            f.drawing.fill(whole, color);
            f.drawing.fill(lit, color.lit(0.2));
        };
    });
    // Painted after the tips, so that it covers their roots.
    f.drawing.fill(rolling(f, {tips.y + 8, tips.y + 26}, 5, top), color.shaded(0.12));
}

// A piece of the wardrobe, many times over. haze= pushes it into the distance, and shade= into the dark.
void scatter(Feature& f) {
    const std::string name = f.words.takeFirst("the piece");
    f.palette.take(f.words);
    const Point heights = f.words.takePair("y").value_or(Point(kHorizon));
    const Point sizes = f.words.takePair("size").value_or(Point(0.8, 1.2));
    const double shade = f.words.takeNumber("shade", 0);
    // The veil must be set before the piece is painted below. With shade=0.4 alone, the darkened
    // haze is laid on at 0.4; with haze=0.2 as well, the same dark colour is laid on at 0.2.
    f.palette.veil(shade > 0 ? f.haze.shaded(0.85) : f.haze, f.words.takeNumber("haze", shade));

    const Part part = f.wardrobe.paint(name, f.palette);
    const Point size = part.drawing.size();
    // The picture is defined once and stamped by reference. Its negative height turns it upright
    // again, as the layer has y up.
    const std::string stamp =
        f.drawing.define(part.drawing, {part.center.x - size.x / 2, part.center.y + size.y / 2, size.x, -size.y});
    // The reach uses the upper size, so that even the largest copy is repeated at the other edge.
    f.spread(f.takeCount(6), (size.x / 2 + std::abs(part.center.x)) * sizes.y, [&]() -> std::function<void()> {
        const double y = f.within(heights);
        const double scale = f.within(sizes);
        // About three in ten are mirrored.
        const double side = f.scatter.between(0, 1) < 0.7 ? 1 : -1;
        return [=, &f] {
            f.drawing.transformed(fmt::format("matrix({:g} 0 0 {:g} 0 {:g})", scale * side, scale, y),
                                  [&] { f.drawing.markup(stamp); });
        };
    });
}

const std::map<std::string, void (*)(Feature&)> kFeatures{
    {"air", air},     {"sun", sun},   {"mist", mist},       {"peaks", peaks},
    {"hills", hills}, {"roof", roof}, {"scatter", scatter},
};

Drawing drawLayers(const FigureKit& kit, const std::string& landscape, const std::vector<std::string>& layers,
                   Point size) {
    const Entry& source = kit.landscape(landscape);
    Outfit colors;
    colors.change(source.at("palette").text());
    const Color haze = Color::parse(source.at("haze").text());

    Drawing drawing(size);
    // Maps height 0 to the bottom of the drawing and size.y to its top.
    drawing.transformed(fmt::format("matrix(1 0 0 -1 0 {})", size.y), [&] {
        for (const std::string& layer : layers) {
            for (const Entry& line : source.at(layer).elements()) {
                // Each line has its own seed, so that changing one leaves the others as they were.
                const std::string text = line.text();
                // The seed is the sum of the characters, so the same line gives the same picture
                // on every run, and two equal lines paint the same shapes in the same places.
                Scatter random(std::accumulate(text.begin(), text.end(), 0U));
                Words recipe(words(text));
                const std::string kind = recipe.takeFirst("a feature");
                if (!kFeatures.contains(kind)) throw Mistake("{}: unknown feature \"{}\"", line.origin().place(), kind);
                Feature feature{drawing, recipe, random, kit.wardrobe(), colors.palette, haze};
                kFeatures.at(kind)(feature);
                // A word that the painter did not take is a mistake in the recipe.
                recipe.expectEnd();
            }
        }
    });
    return drawing;
}

// Answers the bone that carries the tiles.
std::string addTiles(Skeleton& skeleton, const Drawing& tile, double width) {
    const std::string bone = fmt::format("layer{}", skeleton.bones.size());
    skeleton.bones.push_back({.name = bone, .parent = Skeleton::kRoot});
    // Rounds up to whole tiles: a width of 1000 gets tiles at 0 and 768.
    for (double left = 0; left < width; left += tile.size().x) {
        const std::string slot = fmt::format("tile{}", skeleton.slots.size());
        skeleton.slots.push_back({.name = slot, .bone = bone});
        // Each slot needs its own key, though the drawing is the same. Adding half a tile puts the
        // lower left corner of the first tile at the bone.
        skeleton.parts[{slot, slot}] = {.drawing = tile, .center = Point(left, 0) + tile.size() / 2.0};
    }
    return bone;
}

}  // namespace

Drawing drawLandscape(const FigureKit& kit, const std::string& landscape, const std::string& layer, Point size) {
    std::vector layers{layer};
    // A still picture has no moving clouds, so they are painted straight onto the sky.
    if (layer == kSky && kit.landscape(landscape).find(kDrift)) layers.push_back(kDrift);
    return drawLayers(kit, landscape, layers, size);
}

void addScenery(Skeleton& skeleton, const std::string& recipe, const FigureKit& kit) {
    Words line(words(recipe));
    const std::string landscape = line.takeFirst("the landscape");
    const double width = line.takeNumber("width", kTileWidth);
    Animation& animation = skeleton.animations["background"];
    animation.length = kDriftSeconds;

    const auto tileOf = [&](const std::string& layer) {
        // The sky is one tile across the whole width, so its sun shows once; other layers repeat
        // every 768.
        return drawLayers(kit, landscape, {layer}, {layer == kSky ? width : kTileWidth, kLayerHeights.at(layer)});
    };
    // Layers are added in the order in which the recipe names them, and the clouds come right
    // after the sky.
    while (const auto layer = line.takeIf([](const std::string& word) { return kLayerHeights.contains(word); })) {
        addTiles(skeleton, tileOf(*layer), width);
        if (*layer != kSky || !kit.landscape(landscape).find(kDrift)) continue;
        // The clouds move left by one tile during the animation. The extra tile fills the space
        // that opens on the right, and at the end the picture is the same as at the start, so the
        // loop does not jump.
        const std::string clouds = addTiles(skeleton, tileOf(kDrift), width + kTileWidth);
        animation.bones[clouds].move = {{0, Point(0)}, {kDriftSeconds, Point(-kTileWidth, 0)}};
    }
    line.expectEnd();
}

}  // namespace baker
