// Lays pictures out side by side under their names, for a person to look at.
#pragma once

#include <string>
#include <vector>

#include "baker/art/Drawing.h"
#include "baker/art/Typeface.h"

namespace baker {

struct Exhibit {
    std::string caption;
    Drawing drawing;
};

// Answers a PNG file.
std::string drawContactSheet(const std::vector<Exhibit>& exhibits, const Typeface& typeface, double pixelsPerPoint);

}  // namespace baker
