// Finds the rows that name a row, text, image, file, skin or animation that nobody made.
#pragma once

#include <map>
#include <set>
#include <string>

#include "baker/output/Plan.h"
#include "baker/tables/Table.h"

namespace baker {

struct SkeletonContents {
    std::set<std::string> skins;
    std::map<std::string, double> animationLengths;
};

// What can be named besides the plan's files.
struct Assets {
    std::set<std::string> frames;
    std::map<std::string, SkeletonContents> skeletons;  // by file name, "rig/<name>.skel"
};

void checkReferences(const Tables& tables, const Plan& plan, const Assets& assets, Problems& problems);

}  // namespace baker
