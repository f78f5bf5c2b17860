// Reads the sources of content/skeletons.
#pragma once

#include <filesystem>
#include <vector>

#include "baker/art/Studio.h"
#include "baker/skeletons/Skeleton.h"
#include "baker/source/Entry.h"
#include "baker/source/Family.h"

namespace baker {

// Lays a source's "sheet", "bones", "slots", "parts", "skins" and "animations" over what the skeleton has already.
// `member` fills in the placeholders if the source is a family.
void amendSkeleton(Skeleton& skeleton, const Entry& source, const FamilyMember& member, const Studio& studio);

// Only valid skeletons are answered.
std::vector<Skeleton> readSkeletons(const std::filesystem::path& content, const Studio& studio, Problems& problems);

}  // namespace baker
