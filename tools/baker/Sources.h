// The whole content folder, read, checked and planned.
#pragma once

#include <vector>

#include "baker/Baker.h"
#include "baker/art/Gallery.h"
#include "baker/art/Studio.h"
#include "baker/figures/FigureKit.h"
#include "baker/skeletons/Skeleton.h"

namespace baker {

struct Sources {
    explicit Sources(const Settings& settings);

    Problems problems;
    FigureKit kit;
    Studio studio;
    Gallery gallery;
    std::vector<Skeleton> skeletons;
    Plan plan;
};

}  // namespace baker
