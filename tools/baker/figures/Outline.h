// The shorthand in which the wardrobe's shapes are written: SVG's M, L, Q, C and Z, and O (an ellipse), R (a rectangle)
// and S (a smooth closed shape).
#pragma once

#include <string_view>

#include "baker/art/Path.h"

namespace baker {

struct Outline {
    Path path;
    Box bounds;

    static Outline parse(std::string_view text);
};

// A closed curve that touches the middle of each side of the polygon.
Path smoothShape(const std::vector<Point>& corners);

Box united(Box first, Box second);

}  // namespace baker
