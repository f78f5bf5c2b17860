// Makes a skeleton out of a body plan, pieces of the wardrobe and a palette.
#pragma once

#include "baker/skeletons/SkeletonSources.h"

namespace baker {

// `lineage` is the figure's source after those that it comes from. One of them names a plan.
void buildFigure(Skeleton& skeleton, const std::vector<SkeletonSource>& lineage, const Studio& studio);

}  // namespace baker
