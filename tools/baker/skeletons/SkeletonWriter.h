// Writes a skeleton in the binary form that the game reads, and names the frames that it expects in its sheet.
#pragma once

#include <map>
#include <string>

#include "baker/skeletons/Skeleton.h"

namespace baker {

struct WrittenSkeleton {
    std::string bytes;
    std::map<std::string, const Drawing*> frames;  // by frame name; they point into the skeleton
};

// The skeleton must be valid.
WrittenSkeleton writeSkeleton(const Skeleton& skeleton);

}  // namespace baker
