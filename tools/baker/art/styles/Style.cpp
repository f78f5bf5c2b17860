/*
 * Reads a layer's colour words and finds the function that paints a named style. Both colour
 * readers take their word from the layer and fall back to the caller's colour when there is none.
 */
#include "baker/art/styles/Style.h"

#include "baker/source/Problems.h"

namespace baker {
namespace {

Styles allStyles() {
    Styles styles;
    for (const auto group :
         {surfaceStyles, controlStyles, heraldryStyles, lightStyles, symbolStyles, figurativeStyles, likenessStyles}) {
        // merge keeps the entry that is already there, so for a name in two groups the earlier
        // group wins.
        styles.merge(group());
    }
    return styles;
}

}  // namespace

Color Layer::color(Color otherwise) const {
    const auto word = words.takeIf([](const std::string& candidate) { return Color::find(candidate).has_value(); });
    return word ? Color::parse(*word) : otherwise;
}

Color Layer::color(std::string_view key, Color otherwise) const {
    const auto word = words.takeOption(key);
    return word ? Color::parse(*word) : otherwise;
}

Style findStyle(const std::string& name) {
    static const Styles styles = allStyles();
    const auto style = styles.find(name);
    if (style == styles.end()) throw Mistake("unknown style \"{}\"", name);
    return style->second;
}

}  // namespace baker
