// Paints the parallax layers of a landscape, as images or as a skeleton of tiles.
#pragma once

#include "baker/figures/FigureKit.h"

namespace baker {

// Laid out from the bottom edge. What leaves at one side comes in at the other, so the picture can be repeated.
Drawing drawLandscape(const FigureKit& kit, const std::string& landscape, const std::string& layer, Point size);

// From a recipe such as "midgard far middle width=1024".
void addScenery(Skeleton& skeleton, const std::string& recipe, const FigureKit& kit);

}  // namespace baker
