// Fits an animation of a body plan to the length and the impact times that a figure's table rows give it.
#pragma once

#include "baker/skeletons/Skeleton.h"

namespace baker {

// A plan's strike lands halfway through. It is played once for each impact; without any it is stretched evenly.
Animation retimed(const Animation& animation, double length, std::vector<double> impacts);

}  // namespace baker
