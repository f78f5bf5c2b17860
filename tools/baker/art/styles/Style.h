// A style paints one layer of an image. To add one, write its function, list it in the table at the end of its file,
// and describe it in docs/content.md.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "baker/art/Drawing.h"
#include "baker/source/Words.h"

namespace baker {

class Studio;

struct Layer {
    Drawing& drawing;
    Box box;
    Words& words;
    const Studio& studio;

    // The layer's bare colour word, and the colour of key=colour.
    Color color(Color otherwise) const;
    Color color(std::string_view key, Color otherwise) const;
};

using Style = void (*)(const Layer&);
using Styles = std::map<std::string, Style>;

Styles surfaceStyles();
Styles controlStyles();
Styles heraldryStyles();
Styles lightStyles();
Styles symbolStyles();
Styles figurativeStyles();
Styles likenessStyles();

Style findStyle(const std::string& name);

}  // namespace baker
