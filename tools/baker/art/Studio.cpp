/*
 * Reads a recipe as a size followed by layers and paints the layers in order into a new drawing.
 * For each layer it takes the words common to all styles, which settle the box, opacity, turn and
 * recolouring, and leaves the rest to the style named first. A "like" layer paints the layers of a
 * remembered recipe in its own box, so that recipe must be remembered before drawing starts. A
 * depth count passes through parsing and painting to stop recipes that refer to each other in a
 * circle.
 */
#include "baker/art/Studio.h"

#include <regex>

#include "baker/art/styles/Style.h"
#include "baker/source/Files.h"
#include "baker/source/Problems.h"
#include "baker/source/Text.h"

namespace baker {
namespace {

constexpr int kDeepestLikeness = 8;
constexpr double kLargestSide = 2048;
constexpr Color kDimmed{0.55, 0.55, 0.55};

// An explicit size overrides the one left by the inset. The position is that of the layer's
// centre, measured from the left and from the bottom: 20 and 10 in a 100 by 50 area at the origin
// put the centre at (20, 40).
Box takeBox(Words& words, Box area) {
    const Point inset = words.takePair("inset").value_or(Point(0));
    const Point size = words.takePair("size").value_or(area.inset(inset.x, inset.y).size());
    if (size.x <= 0 || size.y <= 0) throw Mistake("a layer has no room left");
    const auto at = words.takePair("at");
    return Box::around(at ? Point(area.x + at->x, area.bottom() - at->y) : area.center(), size);
}

std::string takeGroupAttributes(Words& words, Point center) {
    const double opacity = words.takeNumber("opacity", 1);
    const double angle = words.takeNumber("rotate", 0);
    const int mirror = words.takeFlag("flip") ? -1 : 1;
    // SVG applies the list from right to left: the centre moves to the origin, is mirrored, then
    // turned, then moved back. Without the two moves the layer would swing around the drawing's
    // corner.
    return fmt::format("opacity='{}' transform='translate({} {}) rotate({}) scale({} 1) translate({} {})'", opacity,
                       center.x, center.y, angle, mirror, -center.x, -center.y);
}

}  // namespace

Studio::Studio(std::filesystem::path artFolder, const std::filesystem::path& icons, const std::filesystem::path& font)
    : m_artFolder(std::move(artFolder)), m_icons(icons), m_typeface(font) {}

void Studio::remember(const std::string& name, const std::string& recipe) {
    // A name that is already known keeps its first recipe.
    m_recipes.emplace(name, recipe);
}

const FigureKit& Studio::kit() const {
    if (!m_kit) throw Mistake("there is no figure kit");
    return *m_kit;
}

Drawing Studio::draw(std::string_view recipe) const {
    const Recipe parsed = parse(recipe, 0);
    Drawing drawing(parsed.size);
    paint(drawing, drawing.bounds(), parsed.layers);
    return drawing;
}

void Studio::paint(Drawing& drawing, Box box, std::string_view layers) const {
    paintLayers(drawing, box, layers, 0);
}

Drawing Studio::loadSvg(const std::string& name, const std::map<std::string, std::string>& values) const {
    static const std::regex kVariable(R"(\$(\w+))");
    std::string rest = readFile(m_artFolder / (name + ".svg"));
    std::string svg;
    // Finished text moves to `svg` and only the remainder is searched, so a "$" inside a value is
    // not replaced again. A given value wins over a palette colour of the same name, and a name
    // found in neither is an error.
    for (std::smatch match; rest.find('$') != rest.npos && std::regex_search(rest, match, kVariable);) {
        const auto value = values.find(match[1]);
        const auto color = Color::find(match.str(1));
        if (value == values.end() && !color) throw Mistake("{}.svg needs a value for {}", name, match.str());
        svg += match.prefix().str() + (value != values.end() ? value->second : color->css());
        rest = match.suffix();
    }
    return Drawing::fromSvg(svg + rest);
}

Studio::Recipe Studio::parse(std::string_view recipe, int depth) const {
    Words head(words(recipe));
    const std::string first = head.takeFirst("the size");
    // Only the size is borrowed here. The whole recipe is kept as layers, so its opening "like" is
    // painted as the first layer and further layers can follow it.
    if (first == "like") return {recall(head.takeFirst("the image's name"), depth).size, std::string(recipe)};

    if (!std::isdigit(static_cast<unsigned char>(first[0])))
        throw Mistake("a recipe starts with its size, as in 40x20");
    const Point size = toPair(first);
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > kLargestSide) {
        throw Mistake("the size {} is out of bounds", first);
    }
    return {size, std::string(recipe.substr(recipe.find(first) + first.size()))};
}

Studio::Recipe Studio::recall(const std::string& name, int depth) const {
    // Each step through another recipe adds one to the depth, so a recipe that leads back to
    // itself ends here instead of recursing without end.
    if (depth > kDeepestLikeness) throw Mistake("\"like\" leads in a circle");
    const auto recipe = m_recipes.find(name);
    if (recipe == m_recipes.end()) throw Mistake("there is no image {}", name);
    return parse(recipe->second, depth + 1);
}

void Studio::paintLayers(Drawing& drawing, Box box, std::string_view layers, int depth) const {
    for (Words& layer : Words::layersOf(layers)) paintLayer(drawing, box, layer, depth);
}

void Studio::paintLayer(Drawing& drawing, Box area, Words& words, int depth) const {
    // The style's name has to come off first, and the common options before the style runs, so
    // that it finds only its own words.
    const std::string style = words.takeFirst("a style");
    const Box box = takeBox(words, area);
    const bool grey = words.takeFlag("grey");
    const bool dim = words.takeFlag("dim");
    const std::string attributes = takeGroupAttributes(words, box.center());

    const auto content = [&] {
        if (style == "like") {
            paintLayers(drawing, box, recall(words.takeFirst("the image's name"), depth).layers, depth + 1);
        } else {
            findStyle(style)(Layer{drawing, box, words, *this});
        }
    };
    drawing.grouped(attributes, [&] {
        // Either flag sends the content through recolouring; the one not given passes 1 or white.
        if (grey || dim) return drawing.recolored(grey ? 0 : 1, dim ? kDimmed : colors::kWhite, content);
        content();
    });
    // Checked last because styles take their own words while they draw. Whatever is left is a word
    // that nobody understood.
    words.expectEnd();
}

}  // namespace baker
